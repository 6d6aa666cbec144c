// Coordinates round to the nearest integer, ties to the even neighbour, and
// clamp to the integer ranges.

#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Each value is checked at both widths. 32767.5 rounds to 32768 in 32 bits but clamps to 32767 in
// 16 bits, and 2147483647.5 would tie up to 2147483648, so it clamps to the 32-bit maximum.
TEST(RoundingTest, NearestWithTiesToEvenAndClampedEnds) {
    // Finite extremes such as 1e300 clamp, but infinities and NaN give 0 at both widths.
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        std::int32_t r32;
        std::int16_t r16;
    } cases[] = {
        {0.0, 0, 0},
        {-0.0, 0, 0},
        {0.5, 0, 0},
        {1.5, 2, 2},
        {2.5, 2, 2},
        {10.5, 10, 10},
        {11.5, 12, 12},
        {-0.5, 0, 0},
        {-1.5, -2, -2},
        {-2.5, -2, -2},
        {2.4999999, 2, 2},
        {2.5000001, 3, 3},
        {-7.6, -8, -8},
        {32767.5, 32768, 32767},
        {-32768.5, -32768, -32768},
        {-40000.0, -40000, -32768},
        {2147483646.5, 2147483646, 32767},
        {2147483647.0, 2147483647, 32767},
        {2147483647.5, 2147483647, 32767},
        {1e300, 2147483647, 32767},
        {-2147483648.0, -2147483647 - 1, -32768},
        {-2147483648.5, -2147483647 - 1, -32768},
        {-2147483647.5, -2147483647 - 1, -32768},
        {-1e300, -2147483647 - 1, -32768},
        {kInf, 0, 0},
        {-kInf, 0, 0},
        {std::nan(""), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.v);
        EXPECT_EQ(tf::roundHalfEven(c.v), c.r32);
        EXPECT_EQ(tf::roundHalfEven16(c.v), c.r16);
    }
}

} // namespace
