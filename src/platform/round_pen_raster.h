#pragma once
// Aliased strokes of a round pen wider than one pixel, written straight into a
// surface's 32-bit image without a QPainter.
//
// A stroke covers the points closer than half the pen width to its line, arc
// or polygon outline: round ends, round joins. A pixel is painted when its
// sample point, its centre moved a hair up and left, lies inside; so of two
// pixels whose centres lie exactly on the stroke's edges the one below or
// right is painted, as Qt's aliased fill does. Qt's own wide round pen covers
// the same pixels, except where it flattens a round end or a curve into
// straight pieces (a pixel now and then).

#include "platform/picture_surface.h"

#include <QImage>
#include <QPointF>
#include <QRect>

#include <cstdint>
#include <vector>

namespace tf::detail {

// Whether the surface's pen is painted by RoundPenRaster: wider than one
// pixel and not invisible (wide pens draw solid whatever the style).
bool hasWideRoundPen(const PictureSurface& surface);

class RoundPenRaster {
public:
    // Paints into `image`, which becomes Format_RGB32 when it is not, and
    // there only within `clip` when one is given.
    RoundPenRaster(QImage& image, int penWidth, const QRect& clip = {});

    // The segment from a to b; a single round dot when a equals b.
    void segment(QPointF a, QPointF b, std::uint32_t pixel) const;
    // The arc of the circle around `centre` from angle `start` counterclockwise
    // on the screen through `sweep` (radians, 0 to the right; a sweep of 2 pi or
    // more is the full circle).
    void arc(QPointF centre, double radius, double start, double sweep, std::uint32_t pixel) const;
    // A chain of cubic Bezier pieces: the start point, then three points a
    // piece (two control points and the end point). A chain whose points are
    // all one point paints nothing.
    void bezierChain(const std::vector<QPointF>& points, std::uint32_t pixel) const;
    // The outline of the closed polygon.
    void polygonOutline(const std::vector<QPointF>& points, std::uint32_t pixel) const;
    // The inside of the closed polygon by the odd-even rule, without outline.
    void polygonInside(const std::vector<QPointF>& points, std::uint32_t pixel) const;

private:
    struct Rows {
        int first = 0;
        int last = -1;
    };
    // Rows whose sample line lies strictly between top and bottom.
    Rows rowsBetween(double top, double bottom) const;
    static double sampleOf(int index);
    // Paints the pixels of `row` whose sample x lies strictly between lo and hi.
    void span(int row, double lo, double hi, std::uint32_t pixel) const;

    std::uint32_t* m_bits = nullptr;
    std::ptrdiff_t m_stride = 0;
    QRect m_clip;      // the pixels painted on, within the image
    double m_half = 0; // half the pen width
};

} // namespace tf::detail
