#pragma once
// The pixels a rectangle in pixel coordinates covers, for the bounds that the
// drawing code declares. Pixel (i, j) covers [i, i + 1) x [j, j + 1).

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tf::detail {

// The pixels of `limit` that `bounds` meets: from floor(left) to ceil(right) - 1
// and floor(top) to ceil(bottom) - 1, as QRectF::toAlignedRect() gives them,
// but worked out in doubles and kept within `limit`, so that coordinates of
// any size give the right answer instead of overflowing. Empty when the two
// do not meet or a coordinate is not a number.
inline QRect pixelArea(const QRectF& bounds, const QRect& limit) {
    const QRectF r = bounds.normalized();
    const double left = std::max(std::floor(r.left()), double(limit.left()));
    const double top = std::max(std::floor(r.top()), double(limit.top()));
    const double right = std::min(std::ceil(r.right()) - 1, double(limit.right()));
    const double bottom = std::min(std::ceil(r.bottom()) - 1, double(limit.bottom()));
    if (!(left <= right && top <= bottom)) {
        return {};
    }
    return QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                 QPoint(static_cast<int>(right), static_cast<int>(bottom)));
}

} // namespace tf::detail
