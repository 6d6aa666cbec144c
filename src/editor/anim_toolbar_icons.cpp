#include "editor/anim_toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace tf {

namespace {

void triangle(QPainter& p, double left, double right, double top, double bottom, bool pointsRight) {
    const double mid = (top + bottom) / 2;
    const QPolygonF t =
        pointsRight ? QPolygonF({QPointF(left, top), QPointF(right, mid), QPointF(left, bottom)})
                    : QPolygonF({QPointF(right, top), QPointF(left, mid), QPointF(right, bottom)});
    p.drawPolygon(t);
}

} // namespace

QIcon animToolbarIcon(AnimIcon kind, const QColor& ink) {
    const bool arrow = kind == AnimIcon::Up || kind == AnimIcon::Down;
    const int side = arrow ? 11 : 16;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    switch (kind) {
    case AnimIcon::First:
        p.drawRect(QRectF(3, 3, 2, 10));
        triangle(p, 5, 13, 3, 13, false);
        break;
    case AnimIcon::Prev:
        triangle(p, 1, 8, 3.5, 12.5, false);
        triangle(p, 8, 15, 3.5, 12.5, false);
        break;
    case AnimIcon::Play:
        triangle(p, 4, 13, 2.5, 13.5, true);
        break;
    case AnimIcon::Pause:
        p.drawRect(QRectF(4, 3, 3, 10));
        p.drawRect(QRectF(9, 3, 3, 10));
        break;
    case AnimIcon::Stop:
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    case AnimIcon::Next:
        triangle(p, 1, 8, 3.5, 12.5, true);
        triangle(p, 8, 15, 3.5, 12.5, true);
        break;
    case AnimIcon::Last:
        triangle(p, 3, 11, 3, 13, true);
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case AnimIcon::Loop: {
        QPen pen(ink, 1.8);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(2.5, 3.5, 11, 9), 100 * 16, 250 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({QPointF(6.5, 0.8), QPointF(10.5, 3.8), QPointF(6.5, 6.8)}));
        break;
    }
    case AnimIcon::Up:
        p.drawPolygon(QPolygonF({QPointF(1.5, 8), QPointF(9.5, 8), QPointF(5.5, 3)}));
        break;
    case AnimIcon::Down:
        p.drawPolygon(QPolygonF({QPointF(1.5, 3), QPointF(9.5, 3), QPointF(5.5, 8)}));
        break;
    }
    p.end();
    return QIcon(pixmap);
}

} // namespace tf
