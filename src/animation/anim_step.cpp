#include "animation/anim_step.h"

#include <cmath>

namespace tf {

namespace {

float stored(double v) {
    return static_cast<float>(v);
}

} // namespace

void straightStep(const PlayerRecord& a, const PlayerRecord& b, PlayerRecord& c, double d) {
    const double ax = a.x;
    const double ay = a.y;
    if (a.y == b.y) {
        // Both parts run when a = b, which leaves the item on b.
        if (b.x >= a.x) {
            c.y = a.y;
            c.x = stored(ax + d);
            if (c.x >= b.x) {
                c.x = b.x;
            }
        }
        if (a.x >= b.x) {
            c.y = a.y;
            c.x = stored(ax - d);
            if (c.x <= b.x) {
                c.x = b.x;
            }
        }
        return;
    }
    if (a.x == b.x) {
        if (b.y >= a.y) {
            c.x = a.x;
            c.y = stored(ay + d);
            if (c.y >= b.y) {
                c.y = b.y;
            }
        }
        if (a.y >= b.y) {
            c.x = a.x;
            c.y = stored(ay - d);
            if (c.y <= b.y) {
                c.y = b.y;
            }
        }
        return;
    }
    // Oblique: x advances by d cos(arctan(slope)) and y follows the line from
    // the stored (clamped) x, so the item stops on b where both clamps hold.
    const double slope = (static_cast<double>(b.y) - ay) / (static_cast<double>(b.x) - ax);
    const double dx = d * std::cos(std::atan(slope));
    const bool right = b.x >= a.x;
    const bool down = b.y >= a.y;
    if (right) {
        c.x = stored(ax + dx);
        if (c.x >= b.x) {
            c.x = b.x;
        }
    } else {
        c.x = stored(ax - dx);
        if (c.x <= b.x) {
            c.x = b.x;
        }
    }
    c.y = stored(ay + (static_cast<double>(c.x) - ax) * slope);
    if (down) {
        if (c.y >= b.y) {
            c.y = b.y;
        }
    } else {
        if (c.y <= b.y) {
            c.y = b.y;
        }
    }
}

namespace {

// One kind of item: straight step, path override, arrival test. `count` is
// the number of items taking part; an item beyond the To list ends where it
// starts.
void stepKind(const PlayerList& from, const PlayerList& to, PlayerList& cur, const CurveList& paths,
              std::size_t count, std::int32_t step, int stepLength, bool& arrived) {
    count = std::min({count, from.size(), cur.size()});
    auto endOf = [&](std::size_t i) -> const PlayerRecord& {
        return i < to.size() ? to[i] : from[i];
    };
    const double d = static_cast<double>(static_cast<std::int32_t>(stepLength * step));
    for (std::size_t i = 0; i < count; ++i) {
        straightStep(from[i], endOf(i), cur[i], d);
    }
    if (hasCurves(paths)) {
        for (const CurvePath& path : paths) {
            const std::size_t p = path.owner;
            if (p >= count) {
                continue;
            }
            if (step < 0 || static_cast<std::size_t>(step) >= path.pts.size()) {
                cur[p].x = endOf(p).x;
                cur[p].y = endOf(p).y;
            } else {
                cur[p].x = path.pts[static_cast<std::size_t>(step)].x;
                cur[p].y = path.pts[static_cast<std::size_t>(step)].y;
            }
        }
    }
    std::size_t onEnd = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (cur[i].x == endOf(i).x && cur[i].y == endOf(i).y) {
            ++onEnd;
        }
    }
    if (onEnd == count) {
        arrived = true;
    }
}

} // namespace

void animBallsStep(AnimationLists& a, AnimationState& s) {
    if (!hasPlayers(a.animBallFrom)) {
        s.ballsArrived = true;
        return;
    }
    // The set-up makes the ball lists equally long; the step stops at the
    // shorter one all the same.
    stepKind(a.animBallFrom, a.animBallTo, a.animBallCur, a.animBallCurves,
             std::min(a.animBallFrom.size(), a.animBallTo.size()), s.animStep, s.animStepLength,
             s.ballsArrived);
}

void animPlayersStep(AnimationLists& a, AnimationState& s) {
    animBallsStep(a, s);
    stepKind(a.animOffFrom, a.animOffTo, a.animOffCur, a.animOffCurves, a.animOffFrom.size(),
             s.animStep, s.animStepLength, s.offArrived);
    stepKind(a.animDefFrom, a.animDefTo, a.animDefCur, a.animDefCurves, a.animDefFrom.size(),
             s.animStep, s.animStepLength, s.defArrived);
}

} // namespace tf
