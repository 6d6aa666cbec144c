#pragma once
// The box test of the canvas tools: true when x <= px <= x + w and
// y <= py <= y + h, edges included. The arguments are the 16-bit values the
// tools round their coordinates to; the sums are taken in 32 bits, so a box
// near the end of the 16-bit range does not wrap around.

#include <cstdint>

namespace tf {

inline bool ptInRect(std::int16_t x, std::int16_t y, std::int16_t w, std::int16_t h,
                     std::int16_t px, std::int16_t py) {
    const std::int32_t right = std::int32_t{x} + w;
    const std::int32_t bottom = std::int32_t{y} + h;
    return x <= px && px <= right && y <= py && py <= bottom;
}

} // namespace tf
