#pragma once
// How a body figure's angle selects its pictures. An angle (degrees, counter-
// clockwise on the screen, 0 and 360 to the right, 90 up) splits into a base
// quarter b, turned by the library, and a step k of 15 degrees inside the
// quarter, which selects the stencils. The hit test of a figure uses the same
// split.

#include <cstdint>

namespace tf::gx {

struct BodyOrientation {
    int base = 0; // 0, 90, 180 or 270
    int rest = 0; // the angle left after the base
    int step = 0; // 0 to 5: the stencil of the quarter
};

// 1..90 -> base 0, 91..180 -> 90, 181..270 -> 180, 271..360 -> 270; 0 -> base
// 270 with rest 90; anything else -> base 0 with the angle as rest. The step
// is 0 for rest 1..15, 1 for 16..30, ... 5 for 76..90, and 5 for any other.
constexpr BodyOrientation bodyOrientation(int angle) {
    BodyOrientation o;
    if (angle >= 1 && angle <= 90) {
        o = {0, angle, 0};
    } else if (angle >= 91 && angle <= 180) {
        o = {90, angle - 90, 0};
    } else if (angle >= 181 && angle <= 270) {
        o = {180, angle - 180, 0};
    } else if (angle >= 271 && angle <= 360) {
        o = {270, angle - 270, 0};
    } else if (angle == 0) {
        o = {270, 90, 0};
    } else {
        o = {0, angle, 0};
    }
    o.step = (o.rest >= 1 && o.rest <= 90) ? (o.rest - 1) / 15 : 5;
    return o;
}

// Skin stencil and mask image number (from 1) for a body type and step; a body
// type outside 0 to 3 uses the images of body type 0.
constexpr int bodyImageNumber(int bodyType, int step) {
    return (bodyType >= 0 && bodyType <= 3) ? step + 1 + 6 * bodyType : step + 1;
}

// Shirt stencil image number (from 1) for an image number n: n modulo 6, with
// 0 meaning 6.
constexpr int shirtImageNumber(int n) {
    int m = n % 6;
    if (m < 0) {
        m += 6;
    }
    return m == 0 ? 6 : m;
}

} // namespace tf::gx
