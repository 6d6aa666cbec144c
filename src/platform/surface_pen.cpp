/*
 * Turns a picture surface's pen width, pen style and fill setting into a QPen and a QBrush, and
 * switches a painter's smoothing off. Every drawing path here that paints through QPainter uses
 * these, so they all agree on which pixels are covered.
 */
#include "platform/surface_pen.h"

namespace tf::detail {

void setAliased(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

QPen surfacePen(const PictureSurface& surface, Rgb color) {
    const int width = surface.drawWidth();
    Qt::PenStyle style = Qt::SolidLine;
    switch (surface.drawStyle()) {
    case PenStyle::Solid:
        break;
    case PenStyle::Invisible:
        // Invisible gives no pen whatever the width, so outlines vanish while fills still draw.
        return QPen(Qt::NoPen);
    case PenStyle::Dash:
        style = Qt::DashLine;
        break;
    case PenStyle::Dot:
        style = Qt::DotLine;
        break;
    case PenStyle::DashDot:
        style = Qt::DashDotLine;
        break;
    case PenStyle::DashDotDot:
        style = Qt::DashDotDotLine;
        break;
    }
    // A width of 2 or more turns Dash, Dot, DashDot and DashDotDot into a solid line.
    if (width > 1) {
        style = Qt::SolidLine; // broken styles exist only for one-pixel pens
    }
    // Round caps and joins give a wide pen rounded ends and corners.
    return QPen(QBrush(toQColor(color)), width, style, Qt::RoundCap, Qt::RoundJoin);
}

QBrush surfaceBrush(const PictureSurface& surface) {
    if (surface.fillStyle() == FillStyle::Solid) {
        return QBrush(toQColor(surface.fillColor()));
    }
    return QBrush(Qt::NoBrush);
}

} // namespace tf::detail
