#pragma once
// The splash window: the program's picture for a moment, then the start
// dialog. Its timer fires once.

#include <QTimer>
#include <QWidget>

namespace tf {

class StartupRoad;

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 200;

    frmSplash(StartupRoad& road, int intervalMs, QWidget* parent = nullptr);

    // The timer's tick: stops the timer, shows the start dialog and closes
    // the splash.
    void Timer1_Timer();

    QTimer& Timer1() { return m_timer1; }

private:
    StartupRoad& m_road;
    QTimer m_timer1;
};

} // namespace tf
