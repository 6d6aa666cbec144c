/*
 * Checks the element list helpers that the document code uses to tell an empty list from a used
 * one, to append, and to clear players. A list can hold entries that the has-functions still count
 * as no entries, while other entries with similar fields count as real ones. Appending reuses such
 * an entry before the list grows.
 */
#include "document/element_lists.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(ElementLists, FreshListsAreEmpty) {
    SceneLists s;
    EXPECT_FALSE(hasPlayers(s.offPlayers));
    EXPECT_FALSE(hasBalls(s.balls));
    EXPECT_FALSE(hasLines(s.lines));
    EXPECT_FALSE(hasTriangles(s.triangles));
    EXPECT_FALSE(hasShadows(s.shadows));
    EXPECT_FALSE(hasTexts(s.texts));
    EXPECT_FALSE(hasCurves(s.offCurves));
}

// Which lookalikes count as empty depends on the kind: the single shadow, text and line entries
// here count as none, while the triangle, curve and the two default balls count as real.
TEST(ElementLists, LookalikeEntriesCountAsEmptyOrReal) {
    ShadowList shadows{ShadowRecord{0, 0, 0, 0, 255}};
    EXPECT_FALSE(hasShadows(shadows));
    TextList texts{TextRecord{"hello", 0, 0, "", 8, 77}};
    EXPECT_FALSE(hasTexts(texts));
    TriangleList triangles{TriangleRecord{0, 0, 1}};
    EXPECT_TRUE(hasTriangles(triangles));
    CurveList curves{CurvePath{0, {Point{0, 0}, Point{1, 1}}}};
    EXPECT_TRUE(hasCurves(curves));
    LineList lines{LineRecord{0, 255, false, {Point{0, 1000}, Point{5, 5}}}};
    EXPECT_FALSE(hasLines(lines));
    BallList balls{Point{}, Point{}};
    EXPECT_TRUE(hasBalls(balls));
}

TEST(ElementLists, AppendReplacesResetEntryThenGrows) {
    // The list starts with one default ball: the first append writes over it and gives index 0,
    // and only the second grows the list to two.
    BallList balls{Point{}};
    EXPECT_EQ(appendBall(balls, Point{3, 4}), 0);
    EXPECT_EQ(appendBall(balls, Point{5, 6}), 1);
    ASSERT_EQ(balls.size(), 2u);
    EXPECT_EQ(balls[0], (Point{3, 4}));
}

// Clearing all players empties the scene and the defence animation list but leaves the
// ball-carrier animation list as it was.
TEST(ElementLists, ClearAllPlayersKeepsAnimationBalls) {
    SceneLists s;
    AnimationLists a;
    appendPlayer(s.offPlayers, PlayerRecord{5, 5, "1"});
    appendPlayer(a.animBallCur, PlayerRecord{5, 5, "1"});
    appendPlayer(a.animDefCur, PlayerRecord{5, 5, "1"});
    clearAllPlayers(s, a);
    EXPECT_FALSE(hasPlayers(s.offPlayers));
    EXPECT_FALSE(hasPlayers(a.animDefCur));
    EXPECT_TRUE(hasPlayers(a.animBallCur));
}

} // namespace
} // namespace tf
