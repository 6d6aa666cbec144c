#pragma once
// The playfield page window. Its handlers live in PlayfieldPage; the window
// shows the court preview and the options and forwards the user's clicks.

#include "dialogs/startup_playfield_page.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tf {

class StartupRoad;

class frmConfig1 : public QDialog {
    Q_OBJECT
public:
    frmConfig1(StartupRoad& road, const QString& drawingFile, QWidget* parent = nullptr);

    PlayfieldPage& page() { return m_page; }
    // Next, as the button does: on success opens the main window on the new
    // drawing and closes this page.
    void Command5_Click();

    QPushButton* cmdc(int n) const { return m_cmdc[static_cast<std::size_t>(n - 1)]; }
    QRadioButton* optBG(int i) const { return m_optBG[i == 1 ? 1 : 0]; }
    QRadioButton* optcourtColor(int i) const { return m_optcourtColor[i == 1 ? 1 : 0]; }
    QLabel* Picture1() const { return m_picture1; }
    QPushButton* Command9() const { return m_command9; }
    QPushButton* Command5() const { return m_command5; }

private:
    void showState();

    StartupRoad& m_road;
    QString m_drawingFile;
    PlayfieldPage m_page;
    QGroupBox* m_frame1 = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QGroupBox* m_frame4 = nullptr;
    QGroupBox* m_frame5 = nullptr;
    std::array<QPushButton*, 4> m_cmdc{};
    std::array<QRadioButton*, 2> m_optBG{};
    std::array<QRadioButton*, 2> m_optcourtColor{};
    QLabel* m_picture1 = nullptr;
    QPushButton* m_command9 = nullptr;
    QPushButton* m_command5 = nullptr;
};

} // namespace tf
