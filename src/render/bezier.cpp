#include "render/bezier.h"

#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tf {

namespace {

QPoint devicePoint(const Point& p) {
    return QPoint(roundHalfEven(p.x), roundHalfEven(p.y));
}

Point toPoint(const QPoint& p) {
    return Point{static_cast<float>(p.x()), static_cast<float>(p.y())};
}

double distance(const Point& a, const Point& b) {
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Offset of one leg of a piece: the sign of the leg's slope picks the side.
QPoint legOffset(const QPoint& from, const QPoint& to, int d) {
    const long long dx = static_cast<long long>(to.x()) - from.x();
    const long long dy = static_cast<long long>(to.y()) - from.y();
    if (dx == 0) {
        return QPoint(-d, 0);
    }
    const double a = std::atan(static_cast<double>(dy) / static_cast<double>(dx));
    if (a < 0) {
        return QPoint(-d, -d);
    }
    if (a == 0) {
        return QPoint(0, -d);
    }
    return QPoint(d, -d);
}

// p + offset, held inside the 32-bit range (only a damaged drawing gets there).
QPoint moved(const QPoint& p, const QPoint& offset) {
    const auto clamp = [](long long v) {
        return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    };
    return QPoint(clamp(static_cast<long long>(p.x()) + offset.x()),
                  clamp(static_cast<long long>(p.y()) + offset.y()));
}

} // namespace

Point bezierPoint(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double t) {
    const double s = 1.0 - t;
    const double b0 = s * s * s;
    const double b1 = 3.0 * t * s * s;
    const double b2 = 3.0 * t * t * s;
    const double b3 = t * t * t;
    const double x = p0.x * b0 + p1.x * b1 + p2.x * b2 + p3.x * b3;
    const double y = p0.y * b0 + p1.y * b1 + p2.y * b2 + p3.y * b3;
    return Point{static_cast<float>(x), static_cast<float>(y)};
}

BezierChain buildCurveChain(const std::vector<Point>& pts, bool isCurrent, float mouseX,
                            float mouseY) {
    BezierChain chain;
    if (pts.empty()) {
        return chain;
    }
    const std::size_t u = pts.size() - 1;
    const std::size_t k = u / 2;
    const QPoint m = devicePoint(Point{mouseX, mouseY});
    const QPoint last = devicePoint(pts[u]);
    if (k == 0) {
        const QPoint p0 = devicePoint(pts[0]);
        if (isCurrent && u == 0) {
            chain = {p0, m, m, m};
        } else if (isCurrent) {
            const QPoint p1 = devicePoint(pts[1]);
            chain = {p0, p1, p1, m};
        } else if (u == 1) {
            const QPoint p1 = devicePoint(pts[1]);
            chain = {p0, p1, p1, p1};
        }
        return chain;
    }
    chain.reserve(3 * k + 4);
    chain.push_back(devicePoint(pts[0]));
    for (std::size_t j = 1; j <= k; ++j) {
        const QPoint control = devicePoint(pts[2 * j - 1]);
        chain.push_back(control);
        chain.push_back(control);
        chain.push_back(devicePoint(pts[2 * j]));
    }
    const bool odd = u % 2 == 1;
    if (isCurrent && !odd) {
        chain.insert(chain.end(), {m, m, m});
    } else if (isCurrent) {
        chain.insert(chain.end(), {last, last, m});
    } else if (odd) {
        chain.insert(chain.end(), {last, last, last});
    }
    return chain;
}

std::vector<Point> sampleBezier(const BezierChain& chain) {
    std::vector<Point> s;
    if (chain.empty()) {
        return s;
    }
    s.push_back(toPoint(chain[0]));
    const double low = kSampleStep - kSampleTolerance;
    const double high = kSampleStep + kSampleTolerance;
    const std::size_t pieces = (chain.size() - 1) / 3;
    for (std::size_t j = 1; j <= pieces; ++j) {
        const Point p0 = toPoint(chain[3 * j - 3]);
        const Point c = toPoint(chain[3 * j - 2]);
        const Point p3 = toPoint(chain[3 * j]);
        s.push_back(s.back());
        double t0 = 0;
        double dt = kSampleFirstDt;
        int m = 1;
        for (;;) {
            if (s.size() - 1 > kSampleLimit) {
                return s;
            }
            const double t = m * dt + t0;
            if (t >= kSampleMaxT) {
                break;
            }
            Point& cursor = s.back();
            cursor = bezierPoint(p0, c, c, p3, t);
            const double dist = distance(s[s.size() - 2], cursor);
            if (dist < low) {
                ++m;
                continue;
            }
            if (dist >= high && dt / 10 >= kSampleMinDt) {
                t0 = (m - 1) * dt + t0;
                dt /= 10;
                m = 1;
                continue;
            }
            const double dEnd = distance(cursor, p3);
            if (dEnd < high) {
                s.push_back(p3);
                break;
            }
            const Point accepted = cursor;
            s.push_back(accepted);
            t0 = t;
            dt = kSampleFirstDt;
            m = 1;
        }
    }
    return s;
}

BezierChain offsetBezier(const BezierChain& chain, int lineWidth) {
    BezierChain r(chain.size());
    if (chain.empty()) {
        return r;
    }
    const int d = lineWidth + 1;
    const std::size_t pieces = (chain.size() - 1) / 3;
    for (std::size_t j = 1; j <= pieces; ++j) {
        const std::size_t b = 3 * j - 3;
        // Each leg's own offset, a leg of length 0 included: its dx is 0, so it
        // goes to the left like every vertical leg.
        const QPoint first = legOffset(chain[b], chain[b + 1], d);
        const QPoint second = legOffset(chain[b + 2], chain[b + 3], d);
        if (j == 1) {
            r[b] = moved(chain[b], first);
        }
        r[b + 1] = moved(chain[b + 1], first);
        r[b + 2] = moved(chain[b + 2], first);
        r[b + 3] = moved(chain[b + 3], second);
    }
    return r;
}

QPoint markerStart(const BezierChain& chain) {
    if (chain.empty()) {
        return QPoint();
    }
    const QPoint& last = chain.back();
    for (std::size_t k = chain.size() - 1; k-- > 0;) {
        if (chain[k] != last) {
            return chain[k];
        }
    }
    return last;
}

std::pair<QPoint, QPoint> doubleCurveMarker(const BezierChain& chain, const BezierChain& second,
                                            int lineWidth) {
    const std::size_t n = chain.size();
    if (n < 2 || second.size() != n) {
        return {markerStart(second), second.empty() ? QPoint() : second.back()};
    }
    if (chain[n - 2] != chain[n - 1]) {
        return {markerStart(second), second.back()};
    }
    const QPoint from = markerStart(chain);
    const QPoint shift = legOffset(from, chain.back(), lineWidth + 1);
    return {moved(from, shift), moved(chain.back(), shift)};
}

} // namespace tf
