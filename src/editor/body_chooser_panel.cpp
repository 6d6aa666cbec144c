#include "editor/body_chooser_panel.h"

#include "resources/art.h"

#include <QMouseEvent>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace tf {

BodyChooserPanel::BodyChooserPanel(const BodyChooser& chooser, QWidget* parent)
    : QFrame(parent), m_chooser(chooser) {
    setObjectName(QStringLiteral("pBodyTool"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    setFixedSize(BodyChooser::kWidth, BodyChooser::kHeight);
    for (int n = 1; n <= 4; ++n) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("pBodyTool%1").arg(n));
        b->setGeometry(BodyChooser::buttonLeft(n), BodyChooser::kButtonTop,
                       BodyChooser::kButtonSize, BodyChooser::kButtonSize);
        b->setIcon(QPixmap::fromImage(art::bodyTool(n)));
        b->setIconSize(QSize(BodyChooser::kButtonSize - 4, BodyChooser::kButtonSize - 4));
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, n] {
            if (onClick) {
                onClick(n);
            }
        });
        m_buttons[static_cast<std::size_t>(n - 1)] = b;
    }
    hide();
}

void BodyChooserPanel::follow() {
    // The chooser's corner is the press position taken in the client area; a
    // press near the canvas's right or bottom edge would put part of the
    // panel outside the window, so it is moved in just far enough to show whole.
    QPoint at = m_chooser.position();
    if (const QWidget* area = parentWidget()) {
        at.setX(std::max(0, std::min(at.x(), area->width() - width())));
        at.setY(std::max(0, std::min(at.y(), area->height() - height())));
    }
    move(at);
    if (m_chooser.visible()) {
        show();
        raise();
    } else {
        hide();
    }
}

void BodyChooserPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && onClick) {
        onClick(0);
    }
    QFrame::mousePressEvent(event);
}

} // namespace tf
