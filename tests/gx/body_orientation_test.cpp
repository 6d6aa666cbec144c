#include "gx/body_orientation.h"

#include <gtest/gtest.h>

namespace tf::gx {
namespace {

TEST(BodyOrientation, AngleSplitsIntoBaseAndStep) {
    const struct {
        int angle, base, step;
    } cases[] = {
        {0, 270, 5}, {360, 270, 5}, {90, 0, 5},   {180, 90, 5},  {270, 180, 5},
        {91, 90, 0}, {15, 0, 0},    {16, 0, 1},   {1, 0, 0},     {45, 0, 2},
        {46, 0, 3},  {75, 0, 4},    {76, 0, 5},   {271, 270, 0}, {345, 270, 4},
        {-15, 0, 5}, {375, 0, 5},   {-360, 0, 5}, {32767, 0, 5}, {-32768, 0, 5},
    };
    for (const auto& c : cases) {
        BodyOrientation o = bodyOrientation(c.angle);
        EXPECT_EQ(o.base, c.base) << c.angle;
        EXPECT_EQ(o.step, c.step) << c.angle;
    }
}

TEST(BodyOrientation, ImageNumbers) {
    EXPECT_EQ(bodyImageNumber(2, bodyOrientation(45).step), 15);
    EXPECT_EQ(shirtImageNumber(15), 3);
    EXPECT_EQ(bodyImageNumber(9, 5), 6) << "an unknown body type uses type 0";
    EXPECT_EQ(bodyImageNumber(-1, 0), 1);
    EXPECT_EQ(bodyImageNumber(3, 5), 24);
    EXPECT_EQ(shirtImageNumber(24), 6);
    EXPECT_EQ(shirtImageNumber(6), 6);
    EXPECT_EQ(shirtImageNumber(7), 1);
}

} // namespace
} // namespace tf::gx
