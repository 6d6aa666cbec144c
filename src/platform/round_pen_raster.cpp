#include "platform/round_pen_raster.h"

#include "platform/vector_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tf::detail {

namespace {

// How far a sample point sits up and left of its pixel's centre: less than
// the spacing of Single coordinates across a canvas, so that it decides only
// exact ties.
constexpr double kNudge = 1.0 / (1 << 20);
constexpr double kInf = std::numeric_limits<double>::infinity();

// The part of a row line inside a convex shape, open at both ends.
struct Interval {
    double lo = kInf;
    double hi = -kInf;

    void add(double a, double b) {
        lo = std::min(lo, a);
        hi = std::max(hi, b);
    }
    bool empty() const { return !(lo < hi); }
};

// Where the row line y crosses the open disc of radius h around c.
Interval discCrossing(QPointF c, double h, double y) {
    Interval in;
    const double dy = y - c.y();
    const double rest = h * h - dy * dy;
    if (rest > 0) {
        const double half = std::sqrt(rest);
        in.add(c.x() - half, c.x() + half);
    }
    return in;
}

// The band of a segment: the points nearer than the pen's half width to the
// segment's line whose foot on it lies between the ends.
struct Band {
    Band(QPointF from, QPointF to, double half)
        : a(from), dx(to.x() - from.x()), dy(to.y() - from.y()), length2(dx * dx + dy * dy),
          reach(half * std::sqrt(length2)) {}

    // Where the row line y crosses the band.
    Interval crossing(double y) const {
        Interval in;
        if (length2 == 0) {
            return in;
        }
        // In u = x - a.x along the row, with v = y - a.y: the distance from the
        // line times the length is dx v - dy u, the foot's position times the
        // squared length is dx u + dy v.
        const double v = y - a.y();
        double lo = -kInf;
        double hi = kInf;
        const double across = dx * v;
        if (dy == 0) {
            if (!(std::abs(across) < reach)) {
                return in;
            }
        } else {
            const double u1 = (across - reach) / dy;
            const double u2 = (across + reach) / dy;
            lo = std::min(u1, u2);
            hi = std::max(u1, u2);
        }
        const double along = dy * v;
        if (dx == 0) {
            if (along < 0 || along > length2) {
                return in;
            }
        } else {
            const double u1 = -along / dx;
            const double u2 = (length2 - along) / dx;
            lo = std::max(lo, std::min(u1, u2));
            hi = std::min(hi, std::max(u1, u2));
        }
        if (lo < hi) {
            in.add(a.x() + lo, a.x() + hi);
        }
        return in;
    }

    QPointF a;
    double dx, dy, length2, reach;
};

double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// The pixels first to last whose sample (index + 0.5 - kNudge) lies strictly
// between lo and hi: from floor(lo - 0.5 + kNudge) + 1 to
// ceil(hi - 0.5 + kNudge) - 1, kept within first to last. Worked out in
// integers: the library's floor and ceil cost more than the rest of a short
// span.
struct PixelRange {
    int first = 0;
    int last = -1;
};

PixelRange pixelsBetween(double lo, double hi, int first, int last) {
    if (!(lo < hi)) {
        return {};
    }
    // Bounds further out than one pixel beyond the range give the same range.
    const double from = std::clamp(lo - 0.5 + kNudge, first - 2.0, last + 2.0);
    const double to = std::clamp(hi - 0.5 + kNudge, first - 2.0, last + 2.0);
    const int fromWhole = static_cast<int>(from); // toward zero
    const int toWhole = static_cast<int>(to);
    const int floorFrom = fromWhole - (from < fromWhole ? 1 : 0);
    const int ceilTo = toWhole + (to > toWhole ? 1 : 0);
    return {std::max(floorFrom + 1, first), std::min(ceilTo - 1, last)};
}

} // namespace

bool hasWideRoundPen(const PictureSurface& surface) {
    return surface.drawWidth() > 1 && surface.drawStyle() != PenStyle::Invisible;
}

RoundPenRaster::RoundPenRaster(QImage& image, int penWidth, const QRect& clip)
    : m_half(penWidth / 2.0) {
    m_clip = clip.isNull() ? image.rect() : clip & image.rect();
    if (image.isNull() || m_clip.isEmpty()) {
        return;
    }
    if (image.format() != QImage::Format_RGB32) {
        image = image.convertToFormat(QImage::Format_RGB32);
    }
    m_bits = reinterpret_cast<std::uint32_t*>(image.bits());
    m_stride = image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
    settleVectorState();
}

double RoundPenRaster::sampleOf(int index) {
    return index + 0.5 - kNudge;
}

RoundPenRaster::Rows RoundPenRaster::rowsBetween(double top, double bottom) const {
    const PixelRange rows = pixelsBetween(top, bottom, m_clip.top(), m_clip.bottom());
    if (m_bits == nullptr || rows.first > rows.last) {
        return {};
    }
    return {rows.first, rows.last};
}

void RoundPenRaster::span(int row, double lo, double hi, std::uint32_t pixel) const {
    const PixelRange columns = pixelsBetween(lo, hi, m_clip.left(), m_clip.right());
    if (columns.first > columns.last) {
        return;
    }
    std::uint32_t* line = m_bits + row * m_stride;
    std::fill(line + columns.first, line + columns.last + 1, pixel);
}

void RoundPenRaster::segment(QPointF a, QPointF b, std::uint32_t pixel) const {
    if (std::max(a.x(), b.x()) + m_half < m_clip.left() ||
        std::min(a.x(), b.x()) - m_half > m_clip.right() + 1) {
        return;
    }
    const Rows rows = rowsBetween(std::min(a.y(), b.y()) - m_half, std::max(a.y(), b.y()) + m_half);
    const Band band(a, b, m_half);
    for (int row = rows.first; row <= rows.last; ++row) {
        const double y = sampleOf(row);
        // The stroke is convex: its ends and its band together cross a row line
        // in one piece.
        Interval in = band.crossing(y);
        for (const QPointF& end : {a, b}) {
            const Interval d = discCrossing(end, m_half, y);
            if (!d.empty()) {
                in.add(d.lo, d.hi);
            }
        }
        if (!in.empty()) {
            span(row, in.lo, in.hi, pixel);
        }
    }
}

void RoundPenRaster::arc(QPointF centre, double radius, double start, double sweep,
                         std::uint32_t pixel) const {
    constexpr double kTurn = 2 * std::numbers::pi;
    const double r = std::abs(radius);
    const bool full = sweep >= kTurn - 1e-12;
    // Directions with y up, as the angles count.
    const double sx = std::cos(start), sy = std::sin(start);
    const double ex = std::cos(start + sweep), ey = std::sin(start + sweep);
    const QPointF from(centre.x() + r * sx, centre.y() - r * sy);
    const QPointF to(centre.x() + r * ex, centre.y() - r * ey);
    const auto onArc = [&](double vx, double vy) {
        if (full) {
            return true;
        }
        if (sweep <= std::numbers::pi) {
            return cross(sx, sy, vx, vy) >= 0 && cross(vx, vy, ex, ey) >= 0;
        }
        // Not strictly inside the missing part, which is less than half a turn.
        return !(cross(ex, ey, vx, vy) > 0 && cross(vx, vy, sx, sy) > 0);
    };

    // Points nearer than half the pen to the arc: the ring around the circle
    // within the arc's angles, and the round ends.
    const double outer = r + m_half;
    const double inner = r - m_half;
    const Rows rows = rowsBetween(centre.y() - outer, centre.y() + outer);
    for (int row = rows.first; row <= rows.last; ++row) {
        const double y = sampleOf(row);
        const double dy = y - centre.y();
        if (!full) {
            for (const QPointF& end : {from, to}) {
                const Interval d = discCrossing(end, m_half, y);
                if (!d.empty()) {
                    span(row, d.lo, d.hi, pixel);
                }
            }
        }
        const double outerRest = outer * outer - dy * dy;
        if (outerRest <= 0) {
            continue;
        }
        const double xo = std::sqrt(outerRest);
        const double innerRest = inner > 0 ? inner * inner - dy * dy : 0;
        const double xi = innerRest > 0 ? std::sqrt(innerRest) : -kInf;
        std::uint32_t* line = m_bits + row * m_stride;
        const auto ringPiece = [&](double lo, double hi) {
            const PixelRange columns = pixelsBetween(lo, hi, m_clip.left(), m_clip.right());
            for (int x = columns.first; x <= columns.last; ++x) {
                if (onArc(sampleOf(x) - centre.x(), -dy)) {
                    line[x] = pixel;
                }
            }
        };
        if (xi < 0) {
            ringPiece(centre.x() - xo, centre.x() + xo);
        } else {
            ringPiece(centre.x() - xo, centre.x() - xi);
            ringPiece(centre.x() + xi, centre.x() + xo);
        }
    }
}

void RoundPenRaster::bezierChain(const std::vector<QPointF>& points, std::uint32_t pixel) const {
    // Each piece becomes straight pieces that keep within kFlatness of it: with
    // n equal steps of t a cubic strays at most 6 M / (8 n^2) from its chords,
    // M being the larger second difference of its control points.
    constexpr double kFlatness = 0.1;
    constexpr int kMostSteps = 1024;
    // A chain that never leaves its start has no direction for its round ends
    // and paints nothing, as a painter's path of no length does.
    if (std::all_of(points.begin(), points.end(), [&](QPointF p) { return p == points.front(); })) {
        return;
    }
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        const QPointF p0 = points[i], p1 = points[i + 1], p2 = points[i + 2], p3 = points[i + 3];
        const QPointF d1 = p0 - 2 * p1 + p2;
        const QPointF d2 = p1 - 2 * p2 + p3;
        const double m = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
        const double wanted = std::ceil(std::sqrt(0.75 * m / kFlatness));
        const int steps = wanted >= kMostSteps ? kMostSteps : std::max(1, static_cast<int>(wanted));
        QPointF from = p0;
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double u = 1 - t;
            const QPointF to = k == steps ? p3
                                          : u * u * u * p0 + 3 * u * u * t * p1 +
                                                3 * u * t * t * p2 + t * t * t * p3;
            segment(from, to, pixel);
            from = to;
        }
    }
}

void RoundPenRaster::polygonOutline(const std::vector<QPointF>& points, std::uint32_t pixel) const {
    for (std::size_t i = 0; i < points.size(); ++i) {
        segment(points[i], points[(i + 1) % points.size()], pixel);
    }
}

void RoundPenRaster::polygonInside(const std::vector<QPointF>& points, std::uint32_t pixel) const {
    if (points.size() < 3) {
        return;
    }
    double top = kInf, bottom = -kInf;
    for (const QPointF& p : points) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    std::vector<double> crossings;
    crossings.reserve(points.size());
    const Rows rows = rowsBetween(top, bottom);
    for (int row = rows.first; row <= rows.last; ++row) {
        const double y = sampleOf(row);
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const QPointF& p = points[i];
            const QPointF& q = points[(i + 1) % points.size()];
            if ((p.y() <= y && y < q.y()) || (q.y() <= y && y < p.y())) {
                crossings.push_back(p.x() + (y - p.y()) * (q.x() - p.x()) / (q.y() - p.y()));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            span(row, crossings[i], crossings[i + 1], pixel);
        }
    }
}

} // namespace tf::detail
