#include "editor/canvas_widget.h"

#include <QContextMenuEvent>
#include <QPainter>

namespace tf {

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    if (onContextMenu) {
        onContextMenu(event->globalPos());
    }
}

} // namespace tf
