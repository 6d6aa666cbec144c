#pragma once
// Coordinates are rounded to the nearest integer with ties to the even
// neighbour (10.5 -> 10, 11.5 -> 12) before hit tests, raster calls and writes.

#include <cmath>
#include <cstdint>

namespace tf {

inline std::int32_t roundHalfEven(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    double r = std::nearbyint(v); // default rounding mode: to nearest, ties to even
    if (r > 2147483647.0) {
        return 2147483647;
    }
    if (r < -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<std::int32_t>(r);
}

// The same into the 16-bit range that the earlier program's integers had.
inline std::int16_t roundHalfEven16(double v) {
    std::int32_t r = roundHalfEven(v);
    if (r > 32767) {
        return 32767;
    }
    if (r < -32768) {
        return -32768;
    }
    return static_cast<std::int16_t>(r);
}

} // namespace tf
