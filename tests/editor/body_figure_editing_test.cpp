/*
 * Tests the pure geometry behind editing body figures. hitTestBody sorts a point into a figure's
 * core, its hand zone or outside its cell. angleFromPlayer gives the pointer's whole-degree
 * direction from the figure's centre, 25 pixels from its rounded corner, with straight up as 90.
 * turnedAngle applies 15-degree steps to an angle. turnHand combines them: it turns the player
 * named by EditingState.rotateHand by the whole steps between the pointer and handAngle, changing
 * both the scene and the editing record.
 */
#include "editor/body_figure_editing.h"

#include "platform/rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

PlayerRecord figureAt(float x, float y, int angle) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = "1";
    p.angle = static_cast<std::int16_t>(angle);
    return p;
}

// The core rectangle of an angle, probed at its four edges and just outside.
TEST(HitTestBody, CoreRectangleEdgesByAngle) {
    // Edges are offsets from the figure's corner, and each is the last core pixel; one pixel
    // further out is hand. 360 gives the same rectangle as 0, and -30 and 500 the same as 90.
    struct Case {
        int angle;
        int left, right, top, bottom;
    } cases[] = {
        {0, 15, 35, 19, 34},   {360, 15, 35, 19, 34}, {90, 17, 32, 20, 35},  {45, 14, 30, 22, 36},
        {1, 15, 29, 19, 34},   {100, 18, 33, 21, 36}, {180, 18, 33, 18, 33}, {181, 20, 35, 18, 33},
        {265, 17, 32, 15, 30}, {300, 16, 31, 17, 32}, {-30, 17, 32, 20, 35}, {500, 17, 32, 20, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const PlayerRecord p = figureAt(100, 200, c.angle);
        // Integer halves of the edge sums give a probe point inside the core on the other axis.
        const int midX = 100 + (c.left + c.right) / 2;
        const int midY = 200 + (c.top + c.bottom) / 2;
        EXPECT_EQ(hitTestBody(p, 100 + c.left, midY), kBodyCore);
        EXPECT_EQ(hitTestBody(p, 100 + c.right, midY), kBodyCore);
        EXPECT_EQ(hitTestBody(p, midX, 200 + c.top), kBodyCore);
        EXPECT_EQ(hitTestBody(p, midX, 200 + c.bottom), kBodyCore);
        EXPECT_EQ(hitTestBody(p, 100 + c.left - 1, midY), kBodyHand);
        EXPECT_EQ(hitTestBody(p, 100 + c.right + 1, midY), kBodyHand);
        EXPECT_EQ(hitTestBody(p, midX, 200 + c.top - 1), kBodyHand);
        EXPECT_EQ(hitTestBody(p, midX, 200 + c.bottom + 1), kBodyHand);
    }
}

TEST(HitTestBody, CellEdgesAndRoundedCorner) {
    const PlayerRecord p = figureAt(100, 100, 45);
    // A figure at (100, 100) owns the cell from 100 to 150 inclusive on both axes; 99 and 151 lie
    // outside it.
    EXPECT_EQ(hitTestBody(p, 120, 125), kBodyCore);
    EXPECT_EQ(hitTestBody(p, 100, 100), kBodyHand);
    EXPECT_EQ(hitTestBody(p, 150, 150), kBodyHand);
    EXPECT_EQ(hitTestBody(p, 151, 120), kBodyOutside);
    EXPECT_EQ(hitTestBody(p, 99, 120), kBodyOutside);
    EXPECT_EQ(hitTestBody(p, 120, 151), kBodyOutside);
    // The corner is rounded half to even: 100.5 -> 100, 101.5 -> 102.
    EXPECT_EQ(hitTestBody(figureAt(100.5f, 101.5f, 45), 100, 102), kBodyHand);
    EXPECT_EQ(hitTestBody(figureAt(100.5f, 101.5f, 45), 100, 101), kBodyOutside);
}

TEST(HitTestBody, SideSelectsTheListAndMissingPlayersAreNeverHit) {
    SceneLists scene;
    scene.offPlayers = {figureAt(0, 0, 90)};
    scene.defPlayers = {figureAt(200, 0, 90)};
    // Any side other than "off" reads the defense list, and an index outside the list is never
    // hit.
    EXPECT_EQ(hitTestBody(scene, "off", 0, 25, 25), kBodyCore);
    EXPECT_EQ(hitTestBody(scene, "def", 0, 25, 25), kBodyOutside);
    EXPECT_EQ(hitTestBody(scene, "anything", 0, 225, 25), kBodyCore);
    EXPECT_EQ(hitTestBody(scene, "off", 1, 25, 25), kBodyOutside);
    EXPECT_EQ(hitTestBody(scene, "off", -1, 25, 25), kBodyOutside);
}

TEST(AngleFromPlayer, DirectionsFromTheCentre) {
    const PlayerRecord p = figureAt(100, 100, 0); // centre (125, 125)
    struct Case {
        int dx, dy, expected;
    } cases[] = {
        {10, 0, 360},    {-10, 0, 180},   {0, -10, 90},   {0, 10, 270},  {10, -10, 45},
        {-10, -10, 135}, {-10, 10, 225},  {10, 10, 315},  {200, -1, 0},  {0, 0, 90},
        {200, 1, 360},   {-200, -1, 180}, {-200, 1, 180}, {1, -200, 90}, {1, 200, 270},
    };
    // Screen y grows downward, so up is 90. Due east is 360, not 0, but a point a hair above the
    // horizontal rounds to 0. The centre itself gives 90.
    for (const Case& c : cases) {
        EXPECT_EQ(angleFromPlayer(p, 125 + c.dx, 125 + c.dy), c.expected) << c.dx << "," << c.dy;
    }
    // The centre is taken from the rounded corner.
    EXPECT_EQ(angleFromPlayer(figureAt(99.5f, 100.5f, 0), 134, 125), 360);
}

TEST(TurnedAngle, WrapsTheEarlierProgramsWay) {
    struct Case {
        int angle, steps, expected;
    } cases[] = {
        {345, 1, 0},  {345, 2, 0},    {0, -1, 345}, {90, 23, 0}, {90, 1, 105},
        {360, 1, 15}, {-15, 1, 15},   {15, -25, 0}, {0, -24, 0}, {30, -3, 345},
        {180, 12, 0}, {350, -1, 335}, {400, 0, 0},
    };
    // The results do not follow from the sum alone: 345 + 2 steps and 360 + 1 step both make 375
    // degrees, yet give 0 and 15, and 400 with no step gives 0.
    for (const Case& c : cases) {
        EXPECT_EQ(turnedAngle(c.angle, c.steps), c.expected) << c.angle << " + " << c.steps;
    }
}

struct TurnFixture {
    // Two offense figures and one defense figure, all at 90. In these tests rotateHand 101 picks
    // offense player 1, 200 picks defense player 0 and 112 picks offense player 0.
    TurnFixture() {
        scene.offPlayers = {figureAt(0, 0, 90), figureAt(100, 100, 90)};
        scene.defPlayers = {figureAt(200, 200, 90)};
    }
    SceneLists scene;
    EditingState editing;
};

// The pointer at angle a from the centre of a figure at (100, 100), far enough
// out that the whole-degree direction is exact.
Point pointerAt(int degrees) {
    const double r = 1000;
    const double rad = degrees * 3.14 / 180.0;
    return Point{static_cast<float>(125 + r * std::cos(rad)),
                 static_cast<float>(125 - r * std::sin(rad))};
}

TEST(TurnHand, WholeStepsFromTheReference) {
    struct Case {
        int reference, pointer, steps;
    } cases[] = {{90, 98, 1}, {90, 97, 0}, {90, 112, 1}, {90, 113, 2}, {90, 83, 0}, {90, 82, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        TurnFixture f;
        f.editing.rotateHand = 101;
        f.editing.handAngle = c.reference;
        const Point at = pointerAt(c.pointer);
        ASSERT_EQ(
            angleFromPlayer(f.scene.offPlayers[1], roundHalfEven16(at.x), roundHalfEven16(at.y)),
            c.pointer);
        // Steps are the pointer's turn from the reference, rounded to whole 15s. A turn of 98 - 90
        // = 8 is one step, 7 is none, 23 is two and -8 is minus one. handAngle moves by whole
        // steps, and the call reports a change only when a step was taken.
        EXPECT_EQ(turnHand(f.editing, f.scene, at.x, at.y), c.steps != 0);
        EXPECT_EQ(f.scene.offPlayers[1].angle, turnedAngle(90, c.steps));
        EXPECT_EQ(f.editing.handAngle, c.reference + 15 * c.steps);
        EXPECT_EQ(f.scene.offPlayers[0].angle, 90);
    }
}

TEST(TurnHand, JumpAcrossTheRightHorizontal) {
    TurnFixture f;
    f.editing.rotateHand = 200;
    f.editing.handAngle = 5;
    // Just below the horizontal to the right of the defense figure's centre.
    const Point at{225 + 1000, 225 + 87};
    // From reference 5 to pointer 355 is 350 degrees forward, which is 23 steps, not one step
    // back. So 90 + 23 × 15 = 435 wraps to 0, and handAngle becomes 5 + 345 = 350.
    ASSERT_EQ(angleFromPlayer(f.scene.defPlayers[0], 1225, 312), 355);
    EXPECT_TRUE(turnHand(f.editing, f.scene, at.x, at.y));
    EXPECT_EQ(f.scene.defPlayers[0].angle, 0);
    EXPECT_EQ(f.editing.handAngle, 350);
}

TEST(TurnHand, HandsThatNameNoPlayer) {
    TurnFixture f;
    f.editing.handAngle = 0;
    f.editing.rotateHand = 300;
    // 300 and 99 name no player, so the call returns false and clears rotateHand to -1.
    EXPECT_FALSE(turnHand(f.editing, f.scene, 0, 0));
    EXPECT_EQ(f.editing.rotateHand, -1);
    f.editing.rotateHand = 99;
    EXPECT_FALSE(turnHand(f.editing, f.scene, 0, 0));
    EXPECT_EQ(f.editing.rotateHand, -1);
    // An index beyond 11 turns player 0.
    f.editing.rotateHand = 112;
    EXPECT_TRUE(turnHand(f.editing, f.scene, 25, -1000)); // straight up: 90 steps of 0..90
    // Straight up from player 0's centre (25, 25) is 90, six steps from handAngle 0.
    EXPECT_EQ(f.scene.offPlayers[0].angle, turnedAngle(90, 6));
    // A player that is not in the list: nothing happens.
    f.editing.rotateHand = 205;
    f.editing.handAngle = 0;
    // 205 names defense player 5, past the one-player list, so the call returns false, keeps
    // rotateHand and changes no angle.
    EXPECT_FALSE(turnHand(f.editing, f.scene, 225, -1000));
    EXPECT_EQ(f.editing.rotateHand, 205);
    EXPECT_EQ(f.scene.defPlayers[0].angle, 90);
}

} // namespace
} // namespace tf
