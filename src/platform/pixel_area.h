#pragma once
// The pixels a rectangle in pixel coordinates covers, for the bounds that the
// drawing code declares. Pixel (i, j) covers [i, i + 1) x [j, j + 1).

#include <QRect>
#include <QRectF>

#include <algorithm>
#include <cmath>

namespace tf::detail {

// floor(v) and ceil(v) - 1 of a v first kept within [lo - 1, hi + 1], so that
// the result fits an int whatever v is. Worked out in integers: the library's
// floor and ceil cost more than the rest of a small shape's look-up.
inline int firstPixelFrom(double v, int lo, int hi) {
    const double c = std::clamp(v, lo - 1.0, hi + 1.0);
    const int whole = static_cast<int>(c); // toward zero
    return whole - (c < whole ? 1 : 0);
}
inline int lastPixelBefore(double v, int lo, int hi) {
    const double c = std::clamp(v, lo - 1.0, hi + 1.0);
    const int whole = static_cast<int>(c);
    return whole + (c > whole ? 1 : 0) - 1;
}

// The pixels of `limit` that `bounds` meets: from floor(left) to ceil(right) - 1
// and floor(top) to ceil(bottom) - 1, as QRectF::toAlignedRect() gives them,
// but kept within `limit` before they are made whole numbers, so that
// coordinates of any size give the right answer instead of overflowing. Empty
// when the two do not meet or a coordinate is not a number.
inline QRect pixelArea(const QRectF& bounds, const QRect& limit) {
    const QRectF r = bounds.normalized();
    if (std::isnan(r.left()) || std::isnan(r.right()) || std::isnan(r.top()) ||
        std::isnan(r.bottom()) || limit.isEmpty()) {
        return {};
    }
    const int left = std::max(firstPixelFrom(r.left(), limit.left(), limit.right()), limit.left());
    const int right =
        std::min(lastPixelBefore(r.right(), limit.left(), limit.right()), limit.right());
    const int top = std::max(firstPixelFrom(r.top(), limit.top(), limit.bottom()), limit.top());
    const int bottom =
        std::min(lastPixelBefore(r.bottom(), limit.top(), limit.bottom()), limit.bottom());
    if (left > right || top > bottom) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace tf::detail
