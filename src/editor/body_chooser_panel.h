#pragma once
// The body chooser's panel: shows what a BodyChooser holds (where it stands,
// whether it is open) and forwards clicks on its four buttons and on itself.

#include "editor/body_chooser.h"

#include <QFrame>

#include <array>
#include <functional>

class QToolButton;

namespace tf {

class BodyChooserPanel : public QFrame {
    Q_OBJECT
public:
    // The panel is a child of the window's client area, hidden at start.
    BodyChooserPanel(const BodyChooser& chooser, QWidget* parent);

    // Member 0 (the panel) or 1 to 4 (the buttons) was clicked.
    std::function<void(int index)> onClick;

    // Takes the chooser's place (kept inside the parent) and visibility.
    void follow();

    QToolButton* button(int n) const { return m_buttons[static_cast<std::size_t>(n - 1)]; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    const BodyChooser& m_chooser;
    std::array<QToolButton*, 4> m_buttons{};
};

} // namespace tf
