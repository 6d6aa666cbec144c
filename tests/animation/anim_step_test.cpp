#include "animation/anim_step.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

PlayerRecord at(float x, float y) {
    PlayerRecord r;
    r.x = x;
    r.y = y;
    r.txt = "1";
    return r;
}

// One offense player from a to b, no other item.
struct OneMover {
    OneMover(PlayerRecord a, PlayerRecord b) {
        lists.animOffFrom = {a};
        lists.animOffTo = {b};
        lists.animOffCur = {a};
    }
    Point tick(int step) {
        s.animStep = step;
        animPlayersStep(lists, s);
        return {lists.animOffCur[0].x, lists.animOffCur[0].y};
    }
    AnimationLists lists;
    AnimationState s;
};

TEST(AnimStep, StraightMovesFollowTheLineAndStopExactlyOnTheEnd) {
    struct Tick {
        int step;
        float x, y;
        bool arrived;
    };
    struct Case {
        const char* name;
        PlayerRecord a, b;
        std::vector<Tick> ticks;
    } cases[] = {
        {"right",
         at(100, 50),
         at(110, 50),
         {{1, 103, 50, false}, {2, 106, 50, false}, {3, 109, 50, false}, {4, 110, 50, true}}},
        {"left",
         at(110, 50),
         at(100, 50),
         {{1, 107, 50, false}, {2, 104, 50, false}, {3, 101, 50, false}, {4, 100, 50, true}}},
        {"down", at(5, 10), at(5, 16), {{1, 5, 13, false}, {2, 5, 16, true}}},
        {"up", at(5, 16), at(5, 10), {{1, 5, 13, false}, {2, 5, 10, true}}},
        {"standing", at(7, 8), at(7, 8), {{1, 7, 8, true}}},
        // Case 1: s = 4/3, c = 0.6.
        {"oblique 1",
         at(0, 0),
         at(30, 40),
         {{1, 1.8f, 2.4f, false}, {16, 28.8f, 38.4f, false}, {17, 30, 40, true}}},
        // Case 2: x grows by 0.6 d, y falls by 0.8 d.
        {"oblique 2", at(0, 40), at(30, 0), {{1, 1.8f, 37.6f, false}, {17, 30, 0, true}}},
        // Case 3.
        {"oblique 3", at(30, 0), at(0, 40), {{1, 28.2f, 2.4f, false}, {17, 0, 40, true}}},
        // Case 4.
        {"oblique 4", at(100, 100), at(70, 60), {{1, 98.2f, 97.6f, false}, {17, 70, 60, true}}},
    };
    for (const Case& c : cases) {
        OneMover m(c.a, c.b);
        for (const Tick& t : c.ticks) {
            m.s.offArrived = false;
            const Point p = m.tick(t.step);
            // Values on the way are the decimal numbers to single precision
            // (y follows from the stored x, so it carries x's rounding); the
            // end is reached exactly.
            if (t.arrived) {
                EXPECT_EQ(p, (Point{t.x, t.y})) << c.name << " tick " << t.step;
            } else {
                EXPECT_NEAR(p.x, t.x, 1e-5) << c.name << " tick " << t.step;
                EXPECT_NEAR(p.y, t.y, 1e-5) << c.name << " tick " << t.step;
            }
            EXPECT_EQ(m.s.offArrived, t.arrived) << c.name << " tick " << t.step;
        }
    }
}

TEST(AnimStep, APositionDependsOnlyOnTheTickNumber) {
    OneMover m(at(0, 0), at(300, 400));
    const Point first = m.tick(5);
    m.tick(60);
    EXPECT_EQ(m.tick(5), first);
}

TEST(AnimStep, APathIsFollowedPointByPointThenTheItemStandsOnItsEnd) {
    OneMover m(at(0, 0), at(100, 0));
    CurvePath path;
    path.owner = 0;
    path.pts = {{1, 1}, {10, 20}, {11, 21}, {12, 22}, {13, 23}};
    m.lists.animOffCurves = {path};
    for (int step = 1; step <= 4; ++step) {
        EXPECT_EQ(m.tick(step), path.pts[static_cast<std::size_t>(step)]) << step;
        EXPECT_FALSE(m.s.offArrived);
    }
    EXPECT_EQ(m.tick(5), (Point{100, 0}));
    EXPECT_TRUE(m.s.offArrived);
}

TEST(AnimStep, APathPointOnTheEndCountsAsArrived) {
    OneMover m(at(0, 0), at(50, 60));
    CurvePath path;
    path.pts = {{0, 0}, {50, 60}, {1, 1}};
    m.lists.animOffCurves = {path};
    m.tick(1);
    EXPECT_TRUE(m.s.offArrived);
}

TEST(AnimStep, PathsOfOwnersBeyondTheListAndTheResetPathListMoveNothingByPath) {
    OneMover m(at(100, 50), at(110, 50));
    CurvePath beyond;
    beyond.owner = 1;
    beyond.pts = {{0, 0}, {500, 500}};
    m.lists.animOffCurves = {beyond};
    EXPECT_EQ(m.tick(1), (Point{103, 50}));

    m.lists.animOffCurves = {CurvePath{}}; // the reset entry
    EXPECT_EQ(m.tick(1), (Point{103, 50}));
}

TEST(AnimStep, WithoutBallsTheBallFlagIsSetOnEveryTick) {
    AnimationLists lists;
    AnimationState s;
    for (int step = 1; step <= 3; ++step) {
        s.ballsArrived = false;
        s.animStep = step;
        animPlayersStep(lists, s);
        EXPECT_TRUE(s.ballsArrived);
        EXPECT_EQ(lists.animBallCur, PlayerList{PlayerRecord{}});
    }
    // Sides without players are reset entries, which stand on their ends.
    EXPECT_TRUE(s.offArrived);
    EXPECT_TRUE(s.defArrived);
}

TEST(AnimStep, BallsAndBothSidesMoveInOneStep) {
    AnimationLists l;
    AnimationState s;
    l.animBallFrom = {at(0, 0)};
    l.animBallTo = {at(0, 9)};
    l.animBallCur = l.animBallFrom;
    l.animDefFrom = {at(10, 0), at(20, 0)};
    l.animDefTo = {at(13, 0), at(20, 30)};
    l.animDefCur = l.animDefFrom;
    s.animStep = 1;
    animPlayersStep(l, s);
    EXPECT_EQ(l.animBallCur[0].y, 3);
    EXPECT_EQ(l.animDefCur[0].x, 13);
    EXPECT_EQ(l.animDefCur[1].y, 3);
    EXPECT_FALSE(s.ballsArrived);
    EXPECT_FALSE(s.defArrived); // the second defender is still on its way
    s.animStep = 10;
    animPlayersStep(l, s);
    EXPECT_TRUE(s.defArrived);
    EXPECT_TRUE(s.ballsArrived);
}

TEST(AnimStep, PlayersWithoutAPartnerStandStillAndCountAsArrived) {
    AnimationLists l;
    AnimationState s;
    l.animOffFrom = {at(0, 0), at(40, 40), at(80, 80)};
    l.animOffTo = {at(3, 0)}; // a hand-edited file: the To list is shorter
    l.animOffCur = l.animOffFrom;
    CurvePath path;
    path.owner = 2;
    path.pts = {{0, 0}, {81, 81}};
    l.animOffCurves = {path};
    s.animStep = 1;
    animPlayersStep(l, s);
    EXPECT_EQ(l.animOffCur[1], l.animOffFrom[1]);
    EXPECT_EQ(l.animOffCur[2].x, 81);
    EXPECT_FALSE(s.offArrived);
    s.animStep = 2;
    animPlayersStep(l, s);
    EXPECT_EQ(l.animOffCur[2], l.animOffFrom[2]); // its path used up: back on its start
    EXPECT_TRUE(s.offArrived);
}

} // namespace
} // namespace tf
