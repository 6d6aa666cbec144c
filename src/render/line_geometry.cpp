#include "render/line_geometry.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

bool finite(float a, float b, float c, float d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

// Both differences positive or both negative: the segment runs down-right or up-left.
bool sameSigns(double dx, double dy) {
    return (dx > 0 && dy > 0) || (dx < 0 && dy < 0);
}

QPoint devicePoint(float x, float y) {
    return QPoint(roundHalfEven(x), roundHalfEven(y));
}

} // namespace

void splitSegment(std::vector<Point>& points, float x1, float y1, float x2, float y2, int mode) {
    if (mode != 1) {
        return;
    }
    if (!finite(x1, y1, x2, y2)) {
        points.assign(1, Point{0, 0});
        return;
    }
    enum class Axis { Horizontal, Vertical, Oblique };
    Axis axis = Axis::Oblique;
    long long count = 0;
    long long rest = 0;
    double a = 0;
    if (y1 == y2 || x1 == x2) {
        axis = y1 == y2 ? Axis::Horizontal : Axis::Vertical;
        const float diff = axis == Axis::Horizontal ? std::fabs(x2 - x1) : std::fabs(y2 - y1);
        const long long length = roundHalfEven(diff);
        count = length / kSplitStep;
        rest = length % kSplitStep;
    } else {
        const double dx = std::fabs(static_cast<double>(x2) - x1);
        const double dy = std::fabs(static_cast<double>(y2) - y1);
        a = std::atan(dy / dx);
        const float len = static_cast<float>(std::sqrt(dx * dx + dy * dy));
        const double pieces = std::isfinite(len) ? std::trunc(len / kSplitStep) : kMaxSplitPieces;
        count = static_cast<long long>(std::min<double>(pieces, kMaxSplitPieces));
        rest = roundHalfEven(len) % kSplitStep;
    }
    if (count == 0) {
        points.assign(1, Point{0, 0});
        return;
    }
    // A capped split ends where it stopped: its rest would be one huge piece.
    const bool capped = count >= kMaxSplitPieces;
    count = std::min<long long>(count, kMaxSplitPieces);

    points.clear();
    points.reserve(static_cast<std::size_t>(count) + 2);
    points.push_back(Point{x1, y1});
    for (long long k = 1; k <= count; ++k) {
        const float step = static_cast<float>(kSplitStep * k);
        Point q;
        switch (axis) {
        case Axis::Horizontal:
            q = Point{x2 > x1 ? x1 + step : x1 - step, y1};
            break;
        case Axis::Vertical:
            q = Point{x1, y2 > y1 ? y1 + step : y1 - step};
            break;
        case Axis::Oblique: {
            const float sx = static_cast<float>(kSplitStep * k * std::cos(a));
            const float sy = static_cast<float>(sx * std::tan(a));
            q = Point{x1 < x2 ? x1 + sx : x1 - sx, y1 < y2 ? y1 + sy : y1 - sy};
            break;
        }
        }
        points.push_back(q);
    }
    if (rest != 0 && !capped) {
        points.push_back(Point{x2, y2});
    }
}

ArcSpec waveArc(const Point& p, const Point& q, bool side) {
    const double ddx = static_cast<double>(q.x) - p.x;
    const double ddy = static_cast<double>(q.y) - p.y;
    const double dx = std::fabs(ddx);
    const double dy = std::fabs(ddy);
    const double a = dx != 0 ? std::atan(dy / dx) : 0.0;
    const double len = std::sqrt(dx * dx + dy * dy);

    ArcSpec arc;
    arc.cx = (static_cast<double>(p.x) + q.x) / 2;
    arc.cy = (static_cast<double>(p.y) + q.y) / 2;
    arc.r = len / 2;
    double first = 0;
    double second = 0;
    if (q.x == p.x) {
        first = kWaveThreePi / 2;
        second = kWavePi / 2;
    } else if (q.y == p.y) {
        first = 0;
        second = kWavePi;
    } else if (sameSigns(ddx, ddy)) {
        first = kWaveTwoPi - a;
        second = kWavePi - a;
    } else {
        first = kWavePi + a;
        second = a;
    }
    arc.start = side ? second : first;
    arc.end = side ? first : second;
    return arc;
}

SegmentF doubleLineCopy(const Point& p1, const Point& p2, int lineWidth) {
    const float d = static_cast<float>(lineWidth + 1);
    if (p1.y == p2.y) {
        return SegmentF{p1.x, p1.y + d, p2.x, p2.y + d};
    }
    float ox = d;
    float oy = 0;
    if (p1.x != p2.x) {
        const double a = std::atan(
            std::fabs((static_cast<double>(p2.y) - p1.y) / (static_cast<double>(p2.x) - p1.x)));
        ox = static_cast<float>(d * std::cos(kMarkerPi / 2 - a));
        oy = static_cast<float>(d * std::sin(kMarkerPi / 2 - a));
    }
    if ((p1.x < p2.x && p1.y < p2.y) || (p1.x > p2.x && p1.y > p2.y)) {
        return SegmentF{p1.x - ox, p1.y + oy, p2.x - ox, p2.y + oy};
    }
    return SegmentF{p1.x + ox, p1.y + oy, p2.x + ox, p2.y + oy};
}

LineEndShape lineEndShape(float x1, float y1, float x2, float y2, int kind, int lineWidth) {
    LineEndShape shape;
    const float len = static_cast<float>(kArrowLength);
    float w = static_cast<float>(kArrowHalfWidth);
    const float lw = static_cast<float>(lineWidth);
    const float kind4Width = lw + static_cast<float>(kArrowHalfWidth);
    const float shift = static_cast<float>(kKind4TipShift);

    auto triangle = [&](float ax, float ay, float bx, float by, float cx, float cy) {
        shape.triangle = {devicePoint(ax, ay), devicePoint(bx, by), devicePoint(cx, cy)};
    };

    if (y1 == y2) {
        if (kind == 3) {
            shape.isBar = true;
            shape.bar = SegmentF{x2, y2 - len, x2, y2 + len};
        } else if (x2 > x1) {
            if (kind == 4) {
                x2 += shift;
                y2 += lw;
                w = kind4Width;
            }
            triangle(x2, y2, x2 - len, y2 + w, x2 - len, y2 - w);
        } else {
            if (kind == 4) {
                x2 -= shift;
                y2 += lw;
                w = kind4Width;
            }
            triangle(x2, y2, x2 + len, y2 + w, x2 + len, y2 - w);
        }
        return shape;
    }
    if (x1 == x2) {
        if (kind == 3) {
            shape.isBar = true;
            shape.bar = SegmentF{x2 - len, y2, x2 + len, y2};
        } else if (y2 > y1) {
            if (kind == 4) {
                y2 += shift;
                x2 += lw;
                w = kind4Width;
            }
            triangle(x2, y2, x2 + w, y2 - len, x2 - w, y2 - len);
        } else {
            if (kind == 4) {
                y2 -= shift;
                x2 += lw;
                w = kind4Width;
            }
            triangle(x2, y2, x2 + w, y2 + len, x2 - w, y2 + len);
        }
        return shape;
    }

    const bool same = (x1 < x2 && y1 < y2) || (x1 > x2 && y1 > y2);
    const double b =
        std::atan(std::fabs((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1)));
    if (kind == 3) {
        const double across = kMarkerPi / 2 - b;
        const float cx = static_cast<float>(kArrowLength * std::cos(across));
        const float cy = static_cast<float>(kArrowLength * std::sin(across));
        shape.isBar = true;
        shape.bar = same ? SegmentF{x2 + cx, y2 - cy, x2 - cx, y2 + cy}
                         : SegmentF{x2 - cx, y2 - cy, x2 + cx, y2 + cy};
        return shape;
    }
    const float ax = static_cast<float>(kArrowLength * std::cos(b));
    const float ay = static_cast<float>(kArrowLength * std::sin(b));
    float bx = 0;
    float by = 0;
    if (kind == 4) {
        bx = x2;
        by = y2;
        x2 = x1 < x2 ? x2 + ax : x2 - ax;
        y2 = y1 < y2 ? y2 + ay : y2 - ay;
        w = kind4Width;
    } else {
        bx = x1 < x2 ? x2 - ax : x2 + ax;
        by = y1 < y2 ? y2 - ay : y2 + ay;
    }
    if (bx == x1) {
        bx = x1 + 1;
    }
    const double c =
        std::atan(std::fabs((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1)));
    const float px = static_cast<float>(w * std::cos(kMarkerPi / 2 - c));
    const float py = static_cast<float>(w * std::sin(kMarkerPi / 2 - c));
    if (same) {
        triangle(x2, y2, bx + px, by - py, bx - px, by + py);
    } else {
        triangle(x2, y2, bx - px, by - py, bx + px, by + py);
    }
    return shape;
}

} // namespace tf
