#pragma once
// The floating toolbox's window: a strip with its close button and the eleven
// tool buttons, each a 20 x 20 picture that shows the icon the toolbox gives
// it. A click on a button goes to Toolbox::Picture1_Click.

#include <QFrame>
#include <QImage>

#include <array>
#include <functional>

class QLabel;
class QToolButton;

namespace tf {

class Toolbox;

class ToolboxPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kButtons = 11;

    ToolboxPanel(Toolbox& toolbox, QWidget* parent = nullptr);

    // Shows icon on button index (the toolbox's paint hook).
    void paintButton(int index, const QImage& icon);

    QLabel* Picture1(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }
    QToolButton* cmdToolBox1Close() const { return m_close; }

    // cmdToolBox1Close: hides the toolbox.
    void cmdToolBox1Close_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Toolbox& m_toolbox;
    std::array<QLabel*, kButtons> m_buttons{};
    QToolButton* m_close = nullptr;
    QPoint m_dragFrom;
    // A tool button had a double-click event: its coming release is no click.
    bool m_releaseEndsDoubleClick = false;
};

} // namespace tf
