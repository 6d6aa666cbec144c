// The picture surface's line, box, circle, arc and dot.

#include "platform/picture_surface.h"

#include "platform/round_pen_raster.h"
#include "platform/rounding.h"
#include "platform/surface_pen.h"
#include "platform/vector_state.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf {

namespace {

// Stops at the first NaN or infinity, so callers drop the whole shape rather than pass such
// coordinates on; an empty list counts as finite.
bool finite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// Arcs arrive in radians but QPainterPath arcs take degrees: a start of pi/2 becomes 90.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Bounds that hold every pixel a one-pixel pen can cover drawing inside `r`.
QRectF strokeBounds(const QRectF& r) {
    return r.normalized().adjusted(-2, -2, 2, 2);
}

} // namespace

void PictureSurface::line(double x1, double y1, double x2, double y2, std::optional<Rgb> color) {
    // The current position moves to the end point before any check, so a line that is dropped
    // below still moves it.
    m_curX = x2;
    m_curY = y2;
    if (m_image.isNull() || !finite({x1, y1, x2, y2})) {
        return;
    }
    const QPointF a = toPx(x1, y1);
    const QPointF b = toPx(x2, y2);
    // A wide round pen is rasterised by RoundPenRaster rather than QPainter.
    if (detail::hasWideRoundPen(*this)) {
        const std::uint32_t pixel = toPixel(color.value_or(m_fore));
        const auto raster = [&](QImage& image, std::uint32_t ink, const QRect& clip) {
            detail::RoundPenRaster(image, m_drawWidth, clip).segment(a, b, ink);
        };
        // Half the pen width plus the two-pixel margin of strokeBounds: width 5 reaches 4.5 pixels
        // beyond the segment's box on each side.
        const double reach = m_drawWidth / 2.0 + 2;
        const QRectF bounds = QRectF(a, b).normalized().adjusted(-reach, -reach, reach, reach);
        touch(bounds);
        // When the surface remembers, the cache is tried with key tag 6, the end points and the
        // width. If it does not paint, the segment is rasterised straight onto the image with an
        // empty clip.
        if (!m_remembers ||
            !m_strokes.paintRaster(m_image, {6, {a.x(), a.y(), b.x(), b.y(), double(m_drawWidth)}},
                                   bounds, pixel, raster)) {
            raster(m_image, pixel, {});
        }
        return;
    }
    // The area is touched before painting, whichever path paints.
    touch(strokeBounds(QRectF(a, b)));
    const QPen pen = detail::surfacePen(*this, color.value_or(m_fore));
    const auto draw = [&](QPainter& painter) {
        // Equal end points are drawn as a single point instead of a line.
        if (a == b) {
            painter.drawPoint(a);
        } else {
            painter.drawLine(a, b);
        }
    };
    // The cache key is tag 1 with the end points. The pen and ink go along so the cache can paint;
    // a false result leaves the drawing to the painter below.
    if (usesStrokeCache() &&
        m_strokes.paint(m_image, {1, {a.x(), a.y(), b.x(), b.y()}}, strokeBounds(QRectF(a, b)),
                        detail::StrokeCache::Spill::None, pen, false,
                        toPixel(color.value_or(m_fore)), 0, draw)) {
        return;
    }
    QPainter painter(&m_image);
    detail::setAliased(painter);
    painter.setPen(pen);
    draw(painter);
}

void PictureSurface::box(double x1, double y1, double x2, double y2, std::optional<Rgb> color,
                         bool filled) {
    m_curX = x2;
    m_curY = y2;
    if (m_image.isNull() || !finite({x1, y1, x2, y2})) {
        return;
    }
    // Boxes go through no cache, so a group being recorded when a box is drawn is spoiled and
    // cannot be replayed from runs.
    spoilRecording();
    const QColor c = toQColor(color.value_or(m_fore));
    QPainter painter(&m_image);
    detail::setAliased(painter);
    // Normalising lets either corner come first: (10,10)-(2,2) becomes a rectangle at (2,2) of
    // size 8 x 8.
    const QRectF rect = QRectF(toPx(x1, y1), toPx(x2, y2)).normalized();
    if (filled) {
        // An aliased one-pixel outline round the fill makes both corners inside.
        painter.setPen(QPen(c, 1));
        painter.setBrush(c);
        painter.drawRect(rect);
        return;
    }
    painter.setPen(detail::surfacePen(*this, color.value_or(m_fore)));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
}

void PictureSurface::circle(double cx, double cy, double r, std::optional<Rgb> color) {
    m_curX = cx;
    m_curY = cy;
    if (m_image.isNull() || !finite({cx, cy, r})) {
        return;
    }
    spoilRecording();
    // A negative radius draws the same circle as its magnitude.
    const double rp = std::abs(toPixels(r));
    QPainter painter(&m_image);
    detail::setAliased(painter);
    painter.setPen(detail::surfacePen(*this, color.value_or(m_fore)));
    // The inside is filled only when the fill style is solid; otherwise the brush is empty.
    painter.setBrush(detail::surfaceBrush(*this));
    painter.drawEllipse(toPx(cx, cy), rp, rp);
}

void PictureSurface::arc(double cx, double cy, double r, double start, double end,
                         std::optional<Rgb> color) {
    m_curX = cx;
    m_curY = cy;
    if (m_image.isNull() || !finite({cx, cy, r, start, end})) {
        return;
    }
    constexpr double kTurn = 2 * std::numbers::pi;
    // Counterclockwise on the screen is Qt's positive direction as well.
    double span = std::fmod(end - start, kTurn);
    // fmod keeps the sign of end - start, so a non-positive span gains a turn and every span lies
    // in (0, 2 pi]. From 3 pi/2 to pi/2 gives -pi + 2 pi = pi, and equal angles give a full
    // circle.
    if (span <= 0) {
        span += kTurn;
    }
    const double rp = std::abs(toPixels(r));
    const QPointF c = toPx(cx, cy);
    if (detail::hasWideRoundPen(*this)) {
        const std::uint32_t pixel = toPixel(color.value_or(m_fore));
        const auto raster = [&](QImage& image, std::uint32_t ink, const QRect& clip) {
            detail::RoundPenRaster(image, m_drawWidth, clip).arc(c, rp, start, span, ink);
        };
        // The square reaches the whole circle plus half the pen and the two-pixel margin, since
        // the arc may run anywhere on it.
        const double reach = rp + m_drawWidth / 2.0 + 2;
        const QRectF bounds(c.x() - reach, c.y() - reach, 2 * reach, 2 * reach);
        touch(bounds);
        // Key tag 7 holds the centre, pixel radius, start, span and width.
        if (!m_remembers || !m_strokes.paintRaster(
                                m_image, {7, {c.x(), c.y(), rp, start, span, double(m_drawWidth)}},
                                bounds, pixel, raster)) {
            raster(m_image, pixel, {});
        }
        return;
    }
    // Qt places arcs on the ellipse inscribed in this rectangle, here a circle of radius rp.
    const QRectF rect(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp);
    touch(strokeBounds(rect));
    const double startDegrees = start * kDegreesPerRadian;
    const double spanDegrees = span * kDegreesPerRadian;
    const QPen pen = detail::surfacePen(*this, color.value_or(m_fore));
    const auto draw = [&](QPainter& painter) {
        QPainterPath path;
        // Moving to the arc's start first keeps the path from drawing a chord from the origin.
        path.arcMoveTo(rect, startDegrees);
        path.arcTo(rect, startDegrees, spanDegrees);
        painter.drawPath(path);
    };
    if (usesStrokeCache() &&
        m_strokes.paint(
            m_image,
            {2, {rect.x(), rect.y(), rect.width(), rect.height(), startDegrees, spanDegrees}},
            strokeBounds(rect), detail::StrokeCache::Spill::None, pen, false,
            toPixel(color.value_or(m_fore)), 0, draw)) {
        return;
    }
    QPainter painter(&m_image);
    detail::setAliased(painter);
    painter.setPen(pen);
    // With no brush, the open arc path is only stroked.
    painter.setBrush(Qt::NoBrush);
    draw(painter);
}

void PictureSurface::pset(double x, double y, std::optional<Rgb> color) {
    m_curX = x;
    m_curY = y;
    if (m_image.isNull() || !finite({x, y})) {
        return;
    }
    const QPointF p = toPx(x, y);
    // Ties round to even: 2.5 gives pixel 2 and 3.5 gives 4.
    const int px = roundHalfEven(p.x());
    const int py = roundHalfEven(p.y());
    const Rgb c = color.value_or(m_fore);
    // An invisible pen sets no pixel, although the position has already moved.
    if (m_drawStyle == PenStyle::Invisible) {
        return;
    }
    spoilRecording();
    // A round dot: the pixels whose centres lie within half the pen width of the
    // dot's centre, which is the point's pixel centre for odd widths and its
    // top-left corner for even ones (width 2 is a 2 x 2 block, 3 a 3 x 3 block).
    if (m_image.format() != QImage::Format_RGB32) {
        // Rows are written below as 32-bit pixels, which needs this format.
        m_image = m_image.convertToFormat(QImage::Format_RGB32);
    }
    const quint32 pixel = toPixel(c);
    const long long w = m_drawWidth;
    // Width 1 gives centre 0.5 and limit 0.25, so only the point's own pixel passes. Width 0 gives
    // limit 0, and no offset of ±0.5 passes.
    const double centre = (w % 2 == 1) ? 0.5 : 0.0;
    const double limit = (w / 2.0) * (w / 2.0);
    // One pixel beyond half the width is enough to hold the whole dot; the bounds are then clipped
    // to the image.
    const long long reach = w / 2 + 1;
    const long long x0 = std::max<long long>(0, px - reach);
    const long long x1 = std::min<long long>(m_image.width() - 1, px + reach);
    const long long y0 = std::max<long long>(0, py - reach);
    const long long y1 = std::min<long long>(m_image.height() - 1, py + reach);
    // The plain pixel loop follows, so the vector state is cleared first.
    settleVectorState();
    for (long long y = y0; y <= y1; ++y) {
        auto* row = reinterpret_cast<quint32*>(m_image.scanLine(static_cast<int>(y)));
        const double dy = static_cast<double>(y - py) + 0.5 - centre;
        for (long long x = x0; x <= x1; ++x) {
            const double dx = static_cast<double>(x - px) + 0.5 - centre;
            if (dx * dx + dy * dy <= limit) {
                row[x] = pixel;
            }
        }
    }
}

} // namespace tf
