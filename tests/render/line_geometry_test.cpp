/*
 * Tests the pure geometry behind line drawing. splitSegment cuts a segment into points 5 units
 * apart in mode 1. waveArc gives the half circle drawn on each piece of a wavy line,
 * doubleLineCopy the offset second stroke of a double line, and lineEndShape the arrowhead
 * triangle or bar at a line's end. The expected values are worked out by hand, so they pin down
 * how lengths and pixel ties are rounded, the fixed angle constants, and the bounds kept on
 * damaged input.
 */
#include "render/line_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace tf {
namespace {

// One splitSegment input and the complete list it must leave, start point included.
struct SplitCase {
    const char* name;
    float x1, y1, x2, y2;
    std::vector<Point> expected;
};

TEST(SplitSegment, PointsFiveUnitsApart) {
    // In "oblique with rest" the offset (12, 5) is 13 long, so each step moves by (60/13, 25/13).
    // Two whole steps reach 10, and the rest of 3 adds the end point (22, 15). Too-short and
    // zero-length segments leave only (0, 0), not the start point.
    const SplitCase cases[] = {
        {"horizontal with rest", 0, 0, 12, 0, {{0, 0}, {5, 0}, {10, 0}, {12, 0}}},
        {"horizontal leftwards", 12, 3, 0, 3, {{12, 3}, {7, 3}, {2, 3}, {0, 3}}},
        // 9.6 rounds to 10: no rest, the last point lies beyond the end.
        {"axis uses rounded length", 0, 0, 9.6f, 0, {{0, 0}, {5, 0}, {10, 0}}},
        {"tie 7.5 rounds up to even 8", 0, 0, 7.5f, 0, {{0, 0}, {5, 0}, {7.5f, 0}}},
        {"tie 6.5 rounds down to even 6", 0, 0, 6.5f, 0, {{0, 0}, {5, 0}, {6.5f, 0}}},
        {"vertical upwards", 3, 20, 3, 0, {{3, 20}, {3, 15}, {3, 10}, {3, 5}, {3, 0}}},
        {"oblique 9.6 long: count 1, rest 0", 0, 0, 5.76f, 7.68f, {{0, 0}, {3, 4}}},
        {"oblique up-left", 0, 0, -6, -8, {{0, 0}, {-3, -4}, {-6, -8}}},
        {"oblique with rest",
         10,
         10,
         22,
         15,
         {{10, 10}, {10 + 60.f / 13, 10 + 25.f / 13}, {10 + 120.f / 13, 10 + 50.f / 13}, {22, 15}}},
        {"too short on an axis (4.5 rounds to 4)", 1, 1, 5.5f, 1, {{0, 0}}},
        {"too short oblique", 0, 0, 3, 3, {{0, 0}}},
        {"zero length", 4, 4, 4, 4, {{0, 0}}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list starts non-empty, so each case also shows that splitSegment replaces the
        // contents rather than appending.
        std::vector<Point> points{{99, 99}, {98, 98}};
        // Mode 1 is the only one that splits; the next test shows that modes 0 and 2 do not.
        splitSegment(points, c.x1, c.y1, c.x2, c.y2, 1);
        ASSERT_EQ(points.size(), c.expected.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            // The tolerance allows for float arithmetic on the oblique points.
            EXPECT_NEAR(points[i].x, c.expected[i].x, 1e-4) << i;
            EXPECT_NEAR(points[i].y, c.expected[i].y, 1e-4) << i;
        }
    }
}

TEST(SplitSegment, OtherModesLeaveTheListAlone) {
    std::vector<Point> points{{1, 2}, {3, 4}};
    splitSegment(points, 0, 0, 100, 0, 0);
    splitSegment(points, 0, 0, 100, 0, 2);
    EXPECT_EQ(points, (std::vector<Point>{{1, 2}, {3, 4}}));
}

TEST(SplitSegment, DamagedCoordinatesStayBounded) {
    std::vector<Point> points;
    // A segment 1e9 long is cut into only kMaxSplitPieces steps, so the last point lies at 5 times
    // that count, far short of the end.
    splitSegment(points, 0, 0, 1e9f, 0, 1);
    EXPECT_EQ(points.size(), static_cast<std::size_t>(kMaxSplitPieces) + 1);
    EXPECT_FLOAT_EQ(points.back().x, 5.f * kMaxSplitPieces);

    // A diagonal whose length exceeds the float range gets the same capped count.
    splitSegment(points, 0, 0, 3e38f, 3e38f, 1);
    EXPECT_EQ(points.size(), static_cast<std::size_t>(kMaxSplitPieces) + 1);

    // A NaN end behaves like a too-short segment and leaves only (0, 0).
    splitSegment(points, 0, 0, std::numeric_limits<float>::quiet_NaN(), 7, 1);
    EXPECT_EQ(points, (std::vector<Point>{{0, 0}}));
}

// The point in the middle of the arc as drawn: counterclockwise on the screen
// from start to end.
Point arcMiddle(const ArcSpec& arc) {
    double end = arc.end;
    // An end below the start means the arc runs past 2π. For start 6.282 − a ≈ 5.355 and end 3.141
    // − a ≈ 2.214, the end becomes 8.497, and the middle angle is about 6.926.
    if (end < arc.start) {
        end += 2 * std::numbers::pi;
    }
    const double mid = (arc.start + end) / 2;
    // The y offset is subtracted because screen y grows downward, which keeps the arc
    // counterclockwise on screen.
    return Point{static_cast<float>(arc.cx + arc.r * std::cos(mid)),
                 static_cast<float>(arc.cy - arc.r * std::sin(mid))};
}

TEST(WaveArc, AnglesFollowTheTableInOrder) {
    // a is the angle of a (3, 4) piece; the table builds on 3.141-based constants rather than
    // exact π.
    const double a = std::atan(4.0 / 3.0);
    struct Case {
        const char* name;
        Point p, q;
        double start, end;
    } const cases[] = {
        {"vertical", {0, 0}, {0, 5}, 9.423 / 2, 3.141 / 2},
        {"horizontal", {0, 0}, {5, 0}, 0, 3.141},
        {"same signs", {0, 0}, {3, 4}, 6.282 - a, 3.141 - a},
        {"same signs, both negative", {3, 4}, {0, 0}, 6.282 - a, 3.141 - a},
        {"opposite signs", {0, 0}, {3, -4}, 3.141 + a, a},
        {"zero piece takes the vertical row", {2, 2}, {2, 2}, 9.423 / 2, 3.141 / 2},
    };
    // Reversing a piece keeps the angles when both offsets share a sign, and a zero-length piece
    // falls into the vertical row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ArcSpec first = waveArc(c.p, c.q, false);
        EXPECT_DOUBLE_EQ(first.start, c.start);
        EXPECT_DOUBLE_EQ(first.end, c.end);
        // The side flag swaps start and end, which is how consecutive arcs alternate.
        const ArcSpec second = waveArc(c.p, c.q, true);
        EXPECT_DOUBLE_EQ(second.start, c.end);
        EXPECT_DOUBLE_EQ(second.end, c.start);
    }
}

TEST(WaveArc, HalfCircleOnThePieceBulgesToTheDocumentedSide) {
    // Which way the first arc of a segment bulges; the next one goes the other way.
    struct Case {
        const char* name;
        Point p, q;
        int sideX, sideY; // sign of the bulge relative to the piece's midpoint
    } const cases[] = {
        {"horizontal: up", {0, 0}, {5, 0}, 0, -1},
        {"horizontal leftwards: up", {5, 0}, {0, 0}, 0, -1},
        {"vertical: right", {0, 0}, {0, 5}, 1, 0},
        {"down-right: upper right", {0, 0}, {3, 4}, 1, -1},
        {"up-left: upper right", {3, 4}, {0, 0}, 1, -1},
        {"up-right: lower right", {0, 4}, {3, 0}, 1, 1},
        {"down-left: lower right", {3, 0}, {0, 4}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool side : {false, true}) {
            const ArcSpec arc = waveArc(c.p, c.q, side);
            // The radius is half the piece length of 5, and the centre is the piece's midpoint.
            EXPECT_DOUBLE_EQ(arc.r, 2.5);
            EXPECT_FLOAT_EQ(static_cast<float>(arc.cx), (c.p.x + c.q.x) / 2);
            EXPECT_FLOAT_EQ(static_cast<float>(arc.cy), (c.p.y + c.q.y) / 2);
            const Point m = arcMiddle(arc);
            const int flip = side ? -1 : 1;
            const double offX = m.x - arc.cx;
            const double offY = m.y - arc.cy;
            if (c.sideX != 0) {
                // For a horizontal piece the mid angle is about 1.5705, so the middle lies 2.5
                // above the centre: offY −2.5 times sideY −1 gives 2.5, well past 0.5.
                EXPECT_GT(offX * c.sideX * flip, 0.5);
            } else {
                EXPECT_NEAR(offX, 0, 0.01);
            }
            if (c.sideY != 0) {
                EXPECT_GT(offY * c.sideY * flip, 0.5);
            } else {
                EXPECT_NEAR(offY, 0, 0.01);
            }
        }
    }
}

TEST(DoubleLineCopy, LiesOnTheSideOfLargerY) {
    // The copy sits lineWidth + 1 away on the larger-y side: 10 + 2 = 12 for width 1 and 10 + 4 =
    // 14 for width 3.
    EXPECT_EQ(doubleLineCopy({10, 10}, {40, 10}, 1), (SegmentF{10, 12, 40, 12}));
    EXPECT_EQ(doubleLineCopy({40, 10}, {10, 10}, 3), (SegmentF{40, 14, 10, 14}));
    EXPECT_EQ(doubleLineCopy({10, 10}, {10, 40}, 1), (SegmentF{12, 10, 12, 40}));
    EXPECT_EQ(doubleLineCopy({10, 40}, {10, 10}, 1), (SegmentF{12, 40, 12, 10}));

    const double a = std::atan(4.0 / 3.0);
    // For a = atan(4/3) ≈ 0.927 the angle 3.14/2 − a ≈ 0.643 gives (ox, oy) ≈ (1.60, 1.20). The
    // copy moves left for a down-right line and right for an up-right one, and down in both cases.
    const float ox = static_cast<float>(2 * std::cos(3.14 / 2 - a));
    const float oy = static_cast<float>(2 * std::sin(3.14 / 2 - a));
    EXPECT_EQ(doubleLineCopy({0, 0}, {30, 40}, 1), (SegmentF{-ox, oy, 30 - ox, 40 + oy}));
    EXPECT_EQ(doubleLineCopy({30, 40}, {0, 0}, 1), (SegmentF{30 - ox, 40 + oy, -ox, oy}));
    EXPECT_EQ(doubleLineCopy({0, 40}, {30, 0}, 1), (SegmentF{ox, 40 + oy, 30 + ox, oy}));
    // About lineWidth + 1 away, across the line.
    EXPECT_NEAR(std::hypot(ox, oy), 2.0, 1e-3);
    // The dot product with the direction (3, 4) is about −0.008.
    EXPECT_NEAR(-ox * 3 + oy * 4, 0, 0.02); // across the line (3.14 is not quite pi)
}

// Only one of bar or triangle is compared, as isBar selects; the other is left empty.
struct EndCase {
    const char* name;
    float x1, y1, x2, y2;
    int kind, lineWidth;
    bool isBar;
    SegmentF bar;
    std::array<QPoint, 3> triangle;
};

TEST(LineEndShape, MarkersOfEveryDirectionAndKind) {
    // Kinds 0 to 2 and kinds outside 0 to 4 give the same arrowhead: the tip at the end, and the
    // base 6 back with wings 3 to each side. Kind 3 gives a 12-long bar across the end. Kind 4
    // moves the tip 3 forward and lineWidth across, and in these cases widens the wings to 3 +
    // lineWidth. A zero-length segment points left.
    const EndCase cases[] = {
        {"right", 10, 10, 40, 10, 0, 1, false, {}, {{{40, 10}, {34, 13}, {34, 7}}}},
        {"left", 40, 10, 10, 10, 0, 1, false, {}, {{{10, 10}, {16, 13}, {16, 7}}}},
        {"down", 10, 10, 10, 40, 1, 1, false, {}, {{{10, 40}, {13, 34}, {7, 34}}}},
        {"up", 10, 40, 10, 10, 2, 1, false, {}, {{{10, 10}, {13, 16}, {7, 16}}}},
        {"zero length points left", 5, 5, 5, 5, 0, 1, false, {}, {{{5, 5}, {11, 8}, {11, 2}}}},
        {"kind outside 0-4", 10, 10, 40, 10, 9, 1, false, {}, {{{40, 10}, {34, 13}, {34, 7}}}},
        {"bar vertical", 10, 10, 10, 40, 3, 1, true, {4, 40, 16, 40}, {}},
        {"bar horizontal", 10, 10, 40, 10, 3, 5, true, {40, 4, 40, 16}, {}},
        {"bar on zero length is vertical", 5, 5, 5, 5, 3, 1, true, {5, -1, 5, 11}, {}},
        {"kind 4 right", 10, 10, 40, 10, 4, 1, false, {}, {{{43, 11}, {37, 15}, {37, 7}}}},
        {"kind 4 left", 40, 10, 10, 10, 4, 2, false, {}, {{{7, 12}, {13, 17}, {13, 7}}}},
        {"kind 4 down", 10, 10, 10, 40, 4, 1, false, {}, {{{11, 43}, {15, 37}, {7, 37}}}},
        {"kind 4 up", 10, 40, 10, 10, 4, 1, false, {}, {{{11, 7}, {15, 13}, {7, 13}}}},
        {"oblique down-right", 0, 0, 30, 40, 0, 1, false, {}, {{{30, 40}, {29, 33}, {24, 37}}}},
        {"oblique up-right", 0, 40, 30, 0, 0, 1, false, {}, {{{30, 0}, {24, 3}, {29, 7}}}},
        {"kind 4 oblique: tip 6 beyond the end",
         0,
         0,
         30,
         40,
         4,
         1,
         false,
         {},
         {{{34, 45}, {33, 38}, {27, 42}}}},
        {"ties go to the even pixel",
         10.5f,
         20,
         40.5f,
         20,
         0,
         1,
         false,
         {},
         {{{40, 20}, {34, 23}, {34, 17}}}},
        {"ties go to the even pixel (odd side)",
         11.5f,
         20,
         41.5f,
         20,
         0,
         1,
         false,
         {},
         {{{42, 20}, {36, 23}, {36, 17}}}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LineEndShape s = lineEndShape(c.x1, c.y1, c.x2, c.y2, c.kind, c.lineWidth);
        ASSERT_EQ(s.isBar, c.isBar);
        if (c.isBar) {
            EXPECT_EQ(s.bar, c.bar);
        } else {
            // The triangle holds QPoints, so the rounded pixels are compared: the ends 40.5 and
            // 41.5 round to the even values 40 and 42.
            EXPECT_EQ(s.triangle, c.triangle);
        }
    }
}

TEST(LineEndShape, ObliqueBarIsTwelveLongAcrossTheEnd) {
    for (const auto& [x1, y1] : {std::pair{0.f, 0.f}, std::pair{0.f, 80.f}}) {
        // Both starts lie 50 from (30, 40), one going down-right and one going up-right.
        const LineEndShape s = lineEndShape(x1, y1, 30, 40, 3, 1);
        ASSERT_TRUE(s.isBar);
        EXPECT_NEAR(std::hypot(s.bar.x2 - s.bar.x1, s.bar.y2 - s.bar.y1), 12, 0.01);
        EXPECT_FLOAT_EQ((s.bar.x1 + s.bar.x2) / 2, 30);
        EXPECT_FLOAT_EQ((s.bar.y1 + s.bar.y2) / 2, 40);
        // Across the segment: nearly perpendicular (3.14 is not quite pi).
        const double dot = (s.bar.x2 - s.bar.x1) * (30 - x1) + (s.bar.y2 - s.bar.y1) * (40 - y1);
        // Dividing by the bar length 12 and the segment length 50 turns the dot product into the
        // cosine of the angle between them.
        EXPECT_NEAR(dot / (12 * 50), 0, 0.01);
    }
}

} // namespace
} // namespace tf
