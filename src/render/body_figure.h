#pragma once
// Which stencils a body figure uses and how far the library turns them, from
// the player's angle and body type.

#include "gx/body_orientation.h"

namespace tf {

struct BodyFigureImages {
    int skin = 1;     // image of "ilpskin", from 1
    int shirt = 1;    // image of "ilptshirt", from 1
    int mask = 1;     // image of "ilpmask", from 1
    int rotation = 0; // minus the base rotation: 0, -90, -180 or -270
};

constexpr BodyFigureImages bodyFigureImages(int angle, int bodyType) {
    const gx::BodyOrientation o = gx::bodyOrientation(angle);
    const int n = gx::bodyImageNumber(bodyType, o.step);
    return BodyFigureImages{n, gx::shirtImageNumber(n), n, -o.base};
}

} // namespace tf
