// Ellipse, Polygon and PolyBezier on a picture surface, with its pen and brush.

#include "platform/raster_ops.h"

#include "platform/round_pen_raster.h"
#include "platform/surface_pen.h"

#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <functional>

namespace tf {

namespace {

struct ShapePainter {
    ShapePainter(PictureSurface& dst, const QRectF& bounds) : painter(&dst.pixelsWithin(bounds)) {
        detail::setAliased(painter);
        painter.setPen(detail::surfacePen(dst, dst.foreColor()));
    }
    QPainter painter;
};

// Bounds that hold every pixel the surface's pen can cover drawing through
// the points (a Bezier piece stays inside its control points' hull).
QRectF pointBounds(const std::vector<QPoint>& points, int penWidth) {
    int left = points.front().x(), right = left;
    int top = points.front().y(), bottom = top;
    for (const QPoint& p : points) {
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    // A one-pixel pen keeps within 2 of its path (as 2 + 1 / 2 rounds out).
    const double reach = penWidth > 1 ? penWidth / 2.0 + 2 : 2;
    return QRectF(QPointF(left, top), QPointF(right, bottom))
        .adjusted(-reach, -reach, reach, reach);
}

// The same for the one-pixel pen.
QRectF thinBounds(const std::vector<QPoint>& points) {
    return pointBounds(points, 1);
}

detail::StrokeCache::Key pointsKey(int kind, bool filled, const std::vector<QPoint>& points) {
    detail::StrokeCache::Key key(kind);
    key.push(filled ? 1 : 0);
    for (const QPoint& p : points) {
        key.push(p.x());
        key.push(p.y());
    }
    return key;
}

// Draws through the surface's stroke cache when its pen is the one-pixel pen
// and the shape is small; false when the caller must paint it itself.
bool paintRemembered(PictureSurface& dst, const detail::StrokeCache::Key& key, const QRectF& bounds,
                     detail::StrokeCache::Spill spill, bool filled,
                     const std::function<void(QPainter&)>& draw) {
    if (!dst.usesStrokeCache()) {
        return false;
    }
    return dst.strokes().paint(dst.pixelsWithin(bounds), key, bounds, spill,
                               detail::surfacePen(dst, dst.foreColor()), filled,
                               toPixel(dst.foreColor()), toPixel(dst.fillColor()), draw);
}

} // namespace

bool Ellipse(PictureSurface& dst, int left, int top, int right, int bottom) {
    if (dst.image().isNull()) {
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
    const QRectF box(l, t, r - l - 1, b - t - 1);
    const bool filled = dst.fillStyle() == FillStyle::Solid;
    const auto draw = [&](QPainter& painter) { painter.drawEllipse(box); };
    // The painter's aliased ellipse keeps to the box's rows, but a flat one
    // can run along them well past the box's ends.
    if (paintRemembered(dst, {5, {filled ? 1.0 : 0.0, l, t, r, b}}, box.adjusted(-2, -2, 2, 2),
                        detail::StrokeCache::Spill::AlongRows, filled, draw)) {
        return true;
    }
    const double reach = dst.drawWidth() / 2.0 + 2;
    const QRectF rows(0, box.top() - reach, dst.width(), box.height() + 2 * reach);
    ShapePainter shape(dst, rows);
    shape.painter.setBrush(detail::surfaceBrush(dst));
    draw(shape.painter);
    return true;
}

bool Polygon(PictureSurface& dst, const std::vector<QPoint>& points) {
    if (points.size() < 2 || dst.image().isNull()) {
        return false;
    }
    const QRectF bounds = pointBounds(points, dst.drawWidth());
    if (detail::hasWideRoundPen(dst)) {
        // Filled first, then outlined over the fill, as a painter does it.
        const std::vector<QPointF> corners(points.begin(), points.end());
        const detail::RoundPenRaster raster(dst.pixelsWithin(bounds), dst.drawWidth());
        if (dst.fillStyle() == FillStyle::Solid) {
            raster.polygonInside(corners, toPixel(dst.fillColor()));
        }
        raster.polygonOutline(corners, toPixel(dst.foreColor()));
        return true;
    }
    const QPolygon polygon(QList<QPoint>(points.begin(), points.end()));
    const bool filled = dst.fillStyle() == FillStyle::Solid;
    const auto draw = [&](QPainter& painter) { painter.drawPolygon(polygon, Qt::OddEvenFill); };
    if (paintRemembered(dst, pointsKey(3, filled, points), thinBounds(points),
                        detail::StrokeCache::Spill::None, filled, draw)) {
        return true;
    }
    ShapePainter shape(dst, bounds);
    shape.painter.setBrush(detail::surfaceBrush(dst));
    draw(shape.painter);
    return true;
}

bool PolyBezier(PictureSurface& dst, const std::vector<QPoint>& points) {
    if (points.size() < 4 || (points.size() - 1) % 3 != 0 || dst.image().isNull()) {
        return false;
    }
    const QRectF bounds = pointBounds(points, dst.drawWidth());
    if (detail::hasWideRoundPen(dst)) {
        detail::RoundPenRaster(dst.pixelsWithin(bounds), dst.drawWidth())
            .bezierChain({points.begin(), points.end()}, toPixel(dst.foreColor()));
        return true;
    }
    const auto draw = [&](QPainter& painter) {
        QPainterPath path(points[0]);
        for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
            path.cubicTo(points[i], points[i + 1], points[i + 2]);
        }
        painter.drawPath(path);
    };
    if (paintRemembered(dst, pointsKey(4, false, points), thinBounds(points),
                        detail::StrokeCache::Spill::None, false, draw)) {
        return true;
    }
    ShapePainter shape(dst, bounds);
    shape.painter.setBrush(Qt::NoBrush);
    draw(shape.painter);
    return true;
}

} // namespace tf
