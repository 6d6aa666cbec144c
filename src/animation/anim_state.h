#pragma once
// The counters and flags of playback. A segment is the move from sequence
// animCur to animCur + 1; animStep counts its ticks (1 on the first), and an
// item without a movement path advances animStepLength pixels a tick along the
// straight line from its start to its end.

#include <cstdint>

namespace tf {

struct AnimationState {
    int animCur = 0;  // 1-based sequence the segment starts from
    int animLast = 0; // number of the last sequence
    std::int32_t animStep = 0;
    int animStepLength = 3;
    bool offArrived = false;
    bool defArrived = false;
    bool ballsArrived = false;
    bool animLoop = false;
};

// The clock keeps animStep at or below this; the step after it is 1.
inline constexpr std::int32_t kMaxAnimStep = 32200;

} // namespace tf
