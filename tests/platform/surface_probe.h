#pragma once
// Pixel probes for surface tests: where a colour landed, not a golden bitmap.

#include "platform/picture_surface.h"

#include <QRect>

#include <string>

namespace tf::probe {

// Where two surfaces differ, pixels or drawing state ("" when they do not).
inline std::string surfaceDifference(const PictureSurface& a, const PictureSurface& b) {
    if (!(a.image() == b.image())) {
        return "pixels";
    }
    if (a.currentX() != b.currentX() || a.currentY() != b.currentY()) {
        return "current position";
    }
    if (a.foreColor() != b.foreColor() || a.fillColor() != b.fillColor()) {
        return "colours";
    }
    if (a.fillStyle() != b.fillStyle()) {
        return "fill style";
    }
    if (a.drawWidth() != b.drawWidth() || a.drawStyle() != b.drawStyle()) {
        return "pen";
    }
    if (a.backColor() != b.backColor()) {
        return "background colour";
    }
    if (!(a.picture() == b.picture())) {
        return "background picture";
    }
    if (!(a.font() == b.font())) {
        return "font";
    }
    if (a.scaleMode() != b.scaleMode()) {
        return "scale";
    }
    return {};
}

inline bool is(const PictureSurface& s, int x, int y, Rgb c) {
    return s.image().rect().contains(x, y) && s.image().pixel(x, y) == toPixel(c);
}

inline int count(const PictureSurface& s, Rgb c, QRect area = {}) {
    const QRect r = area.isNull() ? s.image().rect() : area & s.image().rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += is(s, x, y, c) ? 1 : 0;
        }
    }
    return n;
}

// The smallest rectangle holding every pixel of the colour (null when none).
inline QRect bounds(const PictureSurface& s, Rgb c) {
    QRect b;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (is(s, x, y, c)) {
                b |= QRect(x, y, 1, 1);
            }
        }
    }
    return b;
}

// The mean of the pixel centres of the colour.
inline QPointF centroid(const PictureSurface& s, Rgb c) {
    double sx = 0;
    double sy = 0;
    int n = 0;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if (is(s, x, y, c)) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    return n == 0 ? QPointF() : QPointF(sx / n, sy / n);
}

} // namespace tf::probe
