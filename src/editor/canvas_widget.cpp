#include "editor/canvas_widget.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tf {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true); // moves without a button keep the status line current
    // A click on the canvas takes the keyboard focus from whatever control had
    // it, so that the window's shortcuts (Ctrl+C) and the canvas's own keys
    // (Esc of the line input) reach the canvas again.
    setFocusPolicy(Qt::ClickFocus);
}

void CanvasWidget::showImage(const QImage& image) {
    m_image = image;
    if (size() != image.size()) {
        setFixedSize(image.size());
    }
    update();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), m_image);
}

void CanvasWidget::contextMenuEvent(QContextMenuEvent* event) {
    // The right press itself opens the pop-up menu when it grabbed nothing.
    event->accept();
}

int CanvasWidget::buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

int CanvasWidget::buttonMaskOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int CanvasWidget::shiftMaskOf(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int CanvasWidget::keyCodeOf(int qtKey) {
    if (qtKey == Qt::Key_Escape) {
        return 27;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) ||
        qtKey == Qt::Key_Space) {
        return qtKey; // the same codes as the Windows virtual keys
    }
    return 0;
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const int button = buttonOf(event->button());
    if (button != 0 && onMouseDown) {
        onMouseDown(button, shiftMaskOf(event->modifiers()),
                    static_cast<float>(event->position().x()),
                    static_cast<float>(event->position().y()));
    }
    event->accept();
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    // A double click is two presses to the canvas tools.
    mousePressEvent(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    if (onMouseMove) {
        onMouseMove(buttonMaskOf(event->buttons()), shiftMaskOf(event->modifiers()),
                    static_cast<float>(event->position().x()),
                    static_cast<float>(event->position().y()));
    }
    event->accept();
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int button = buttonOf(event->button());
    if (button != 0 && onMouseUp) {
        onMouseUp(button, shiftMaskOf(event->modifiers()),
                  static_cast<float>(event->position().x()),
                  static_cast<float>(event->position().y()));
    }
    event->accept();
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    if (onKeyDown) {
        onKeyDown(keyCodeOf(event->key()), shiftMaskOf(event->modifiers()));
    }
    // The main window sees the key as well.
    event->ignore();
}

} // namespace tf
