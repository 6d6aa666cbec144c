#include "anim_rig.h"

#include "animation/anim_readers.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::AnimRig;

const std::string kConfig = "[Config]\r\ntxtOff0=1\r\ntxtOff1=2\r\ntxtDef0=A\r\ncourt=1\r\n";

std::string frame(int n, const std::string& keys) {
    return "[Frame" + std::to_string(n) + "]\r\nframe=" + std::to_string(n) + "\r\n" + keys;
}

std::string twoSequences(const std::string& first, const std::string& second) {
    return kConfig + frame(1, first) + frame(2, second);
}

// Sets up the segment 1 -> 2.
void setUp(AnimRig& rig) {
    rig.anim->state().animCur = 1;
    rig.anim->state().animLast = 2;
    rig.anim->initAnimSegment();
}

TEST(AnimSegment, PlayersOfBothSequencesPairByIndexAndTheCurListsStartAsFrom) {
    AnimRig rig(twoSequences("off0=10,20\r\noff1=30,40\r\ndef0=50,60\r\noff1curve=1,2,3,4,\r\n"
                             "Triangle0=255,7,8,\r\n",
                             "off0=11,21\r\noff1=31,41\r\ndef0=51,61\r\n"));
    setUp(rig);
    const AnimationLists& l = rig.lists;
    ASSERT_EQ(l.animOffFrom.size(), 2u);
    ASSERT_EQ(l.animOffTo.size(), 2u);
    EXPECT_EQ(l.animOffFrom[1].x, 30);
    EXPECT_EQ(l.animOffTo[1].y, 41);
    EXPECT_EQ(l.animOffTo[1].txt, "2");
    EXPECT_EQ(l.animOffCur, l.animOffFrom);
    EXPECT_EQ(l.animDefCur, l.animDefFrom);
    EXPECT_EQ(l.animDefTo[0].x, 51);
    ASSERT_EQ(l.animOffCurves.size(), 1u);
    EXPECT_EQ(l.animOffCurves[0].owner, 1);
    EXPECT_FALSE(hasCurves(l.animDefCurves));
    EXPECT_EQ(rig.anim->state().animStep, 0);
    EXPECT_EQ(rig.anim->state().animStepLength, 3);
    // The frame's triangles are those of the start sequence; the editor's
    // stay as they were.
    ASSERT_EQ(l.animTriangles.size(), 1u);
    EXPECT_EQ(l.animTriangles[0].x, 7);
    EXPECT_FALSE(hasTriangles(rig.scene.triangles));
}

TEST(AnimSegment, BallsPairByIndexAndTheLongerListIsCut) {
    struct Case {
        const char* name;
        std::string first, second;
        std::size_t balls;
        bool noBalls; // ballsArrived set by the set-up
        PlayerRecord to0;
        std::size_t paths;
    };
    PlayerRecord reset;
    const PlayerRecord ball1{12, 13, "0"};
    const PlayerRecord b12{1, 2, "0"};
    const std::string threePaths =
        "ball0curve=1,1,2,2,\r\nball1curve=1,1,2,2,\r\nball2curve=1,1,2,2,\r\n"
        "ball5curve=1,1,2,2,\r\n";
    const Case cases[] = {
        {"three to two", "Ball0=1,2,\r\nBall1=3,4,\r\nBall2=5,6,\r\n" + threePaths,
         "Ball0=12,13,\r\nBall1=7,8,\r\n", 2, false, ball1, 3},
        {"two to none", "Ball0=1,2,\r\nBall1=3,4,\r\n", "", 1, false, reset, 0},
        {"none", "", "Ball0=1,2,\r\n", 1, true, b12, 0},
        {"key 0 missing", "Ball1=1,2,\r\n", "Ball0=1,2,\r\n", 1, true, b12, 0},
        {"at the reset place", "Ball0=0,1000,\r\n", "Ball0=5,5,\r\n", 1, true,
         PlayerRecord{5, 5, "0"}, 0},
    };
    for (const Case& c : cases) {
        AnimRig rig(twoSequences(c.first, c.second));
        setUp(rig);
        const AnimationLists& l = rig.lists;
        EXPECT_EQ(l.animBallFrom.size(), c.balls) << c.name;
        EXPECT_EQ(l.animBallTo.size(), c.balls) << c.name;
        EXPECT_EQ(l.animBallCur, l.animBallFrom) << c.name;
        EXPECT_EQ(rig.anim->state().ballsArrived, c.noBalls) << c.name;
        EXPECT_EQ(l.animBallTo[0], c.to0) << c.name;
        if (c.paths > 0) {
            EXPECT_EQ(l.animBallCurves.size(), c.paths) << c.name;
            EXPECT_EQ(l.animBallCurves.back().owner, 2) << c.name;
        } else {
            EXPECT_FALSE(hasCurves(l.animBallCurves)) << c.name;
        }
    }
}

TEST(AnimSegment, BallLabelsAreTheirKeyIndexes) {
    AnimRig rig(twoSequences("Ball0=1,2,\r\nBall1=x,3,4,\r\n", "Ball0=1,2,\r\nBall1=3,4,\r\n"));
    setUp(rig);
    ASSERT_EQ(rig.lists.animBallFrom.size(), 2u);
    EXPECT_EQ(rig.lists.animBallFrom[0].txt, "0");
    EXPECT_EQ(rig.lists.animBallFrom[1].txt, "1");
    EXPECT_EQ(rig.lists.animBallFrom[1].x, 3); // the non-numeric token is skipped
    EXPECT_EQ(rig.lists.animBallFrom[1].y, 4);
}

TEST(AnimSegment, WithoutANextSequenceOnlyTheClockStops) {
    AnimRig rig(kConfig + frame(1, "off0=10,20\r\n"));
    rig.lists.animOffCur = {PlayerRecord{5, 6, "9"}};
    const AnimationLists before = rig.lists;
    rig.timer.setEnabled(true);
    rig.anim->state().animCur = 1;
    rig.anim->state().animLast = 1;
    rig.anim->state().animStep = 17;
    rig.anim->initAnimSegment();
    EXPECT_FALSE(rig.timer.enabled());
    EXPECT_EQ(rig.lists.animOffCur, before.animOffCur);
    EXPECT_EQ(rig.lists.animOffFrom, before.animOffFrom);
    EXPECT_EQ(rig.anim->state().animStep, 17);
}

TEST(AnimSegment, TheLastSequencesOwnSegmentStartsAndEndsOnIt) {
    AnimRig rig(twoSequences("off0=1,1\r\n", "off0=10,20\r\noff0curve=10,20,15,25,\r\n"));
    rig.anim->state().animCur = 2;
    rig.anim->state().animLast = 2;
    rig.anim->initLastCurveSegment();
    EXPECT_EQ(rig.lists.animOffFrom, rig.lists.animOffTo);
    EXPECT_EQ(rig.lists.animOffFrom[0].x, 10);
    EXPECT_TRUE(hasCurves(rig.lists.animOffCurves));
}

TEST(AnimReaders, BallPathsOnlyForTheKindBallAndWithoutReset) {
    AnimRig rig(kConfig + frame(1, "ball0curve=1,2,3,4,\r\nball100curve=5,6,\r\n"));
    CurveList list{CurvePath{}};
    loadFrameBallCurves(rig.file(), 1, "ball", list);
    EXPECT_EQ(list, CurveList{CurvePath{}});
    loadFrameBallCurves(rig.file(), 1, "Ball", list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].owner, 100);
    loadFrameBallCurves(rig.file(), 1, "Ball", list); // not reset: the points add up
    EXPECT_EQ(list[0].pts.size(), 4u);
}

TEST(AnimReaders, PlayersOfAnUnlabelledSideLeaveTheListAsPassed) {
    AnimRig rig("[Config]\r\ncourt=1\r\n" + frame(1, "off0=10,20\r\n"));
    PlayerList list{PlayerRecord{1, 2, "7"}};
    loadFramePlayers(rig.file(), 1, Side::Off, list);
    EXPECT_EQ(list, (PlayerList{PlayerRecord{1, 2, "7"}}));
    CurveList paths{CurvePath{3, {{1, 1}, {2, 2}}}};
    loadFrameCurves(rig.file(), 1, Side::Off, paths);
    EXPECT_EQ(paths, CurveList{CurvePath{}});
}

} // namespace
} // namespace tf
