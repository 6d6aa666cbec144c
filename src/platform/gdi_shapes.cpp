// Ellipse, Polygon and PolyBezier on a picture surface, with its pen and brush.

#include "platform/raster_ops.h"

#include "platform/round_pen_raster.h"
#include "platform/surface_pen.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>

namespace tf {

namespace {

struct ShapePainter {
    explicit ShapePainter(PictureSurface& dst) : painter(&dst.pixels()) {
        detail::setAliased(painter);
        painter.setPen(detail::surfacePen(dst, dst.foreColor()));
    }
    QPainter painter;
};

} // namespace

bool Ellipse(PictureSurface& dst, int left, int top, int right, int bottom) {
    if (dst.pixels().isNull()) {
        return false;
    }
    const double l = std::min(left, right);
    const double r = std::max(left, right);
    const double t = std::min(top, bottom);
    const double b = std::max(top, bottom);
    if (r - l < 1 || b - t < 1) {
        return true; // an empty box draws nothing
    }
    // The box's right and bottom edges are outside, as for every device-context
    // rectangle: a one-pixel outline of the box (0, 0, 10, 6) spans pixels 0 to 9
    // and 0 to 5. Qt's aliased outline of a rectangle includes its far edges, so
    // the rectangle given to it is one pixel smaller.
    ShapePainter shape(dst);
    shape.painter.setBrush(detail::surfaceBrush(dst));
    shape.painter.drawEllipse(QRectF(l, t, r - l - 1, b - t - 1));
    return true;
}

bool Polygon(PictureSurface& dst, const std::vector<QPoint>& points) {
    if (points.size() < 2 || dst.pixels().isNull()) {
        return false;
    }
    if (detail::hasWideRoundPen(dst)) {
        // Filled first, then outlined over the fill, as a painter does it.
        const std::vector<QPointF> corners(points.begin(), points.end());
        const detail::RoundPenRaster raster(dst.pixels(), dst.drawWidth());
        if (dst.fillStyle() == FillStyle::Solid) {
            raster.polygonInside(corners, toPixel(dst.fillColor()));
        }
        raster.polygonOutline(corners, toPixel(dst.foreColor()));
        return true;
    }
    ShapePainter shape(dst);
    shape.painter.setBrush(detail::surfaceBrush(dst));
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    shape.painter.drawPolygon(polygon, Qt::OddEvenFill);
    return true;
}

bool PolyBezier(PictureSurface& dst, const std::vector<QPoint>& points) {
    if (points.size() < 4 || (points.size() - 1) % 3 != 0 || dst.pixels().isNull()) {
        return false;
    }
    if (detail::hasWideRoundPen(dst)) {
        detail::RoundPenRaster(dst.pixels(), dst.drawWidth())
            .bezierChain({points.begin(), points.end()}, toPixel(dst.foreColor()));
        return true;
    }
    QPainterPath path(points[0]);
    for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
        path.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    ShapePainter shape(dst);
    shape.painter.setBrush(Qt::NoBrush);
    shape.painter.drawPath(path);
    return true;
}

} // namespace tf
