#pragma once
// Coordinates are rounded to the nearest integer with ties to the even
// neighbour (10.5 -> 10, 11.5 -> 12) before hit tests, raster calls and writes.

#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tf {

inline std::int32_t roundHalfEven(double v) {
    if (!std::isfinite(v)) {
        return 0;
    }
    // Whatever lies beyond the ends rounds beyond them.
    if (v >= 2147483647.0) {
        return 2147483647;
    }
    if (v <= -2147483648.0) {
        return -2147483647 - 1;
    }
    // Rounding in the current rounding mode, which the program never leaves:
    // to nearest, ties to even. The maths library's nearbyint does the same
    // but saves and restores the floating-point state on every call, and its
    // lrint is not inlined while errno may be set; the conversion instruction
    // is what lrint does.
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(v));
#else
    return static_cast<std::int32_t>(std::lrint(v));
#endif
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
