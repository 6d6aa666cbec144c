#include "render/bezier.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

double dist(const Point& a, const Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

TEST(BezierPoint, EndsMiddleAndExtension) {
    const Point p0{0, 0}, c{10, 0}, p3{20, 0};
    EXPECT_EQ(bezierPoint(p0, c, c, p3, 0), p0);
    EXPECT_EQ(bezierPoint(p0, c, c, p3, 1), p3);
    EXPECT_EQ(bezierPoint(p0, c, c, p3, 0.5), (Point{10, 0}));
    // Beyond t = 1 the cubic goes on past p3.
    const Point ext = bezierPoint(p0, p0, p0, Point{10, -10}, 1.2);
    EXPECT_FLOAT_EQ(ext.x, 17.28f);
    EXPECT_FLOAT_EQ(ext.y, -17.28f);
    // A bent piece is pulled towards its control point.
    const Point bent = bezierPoint({0, 0}, {50, 40}, {50, 40}, {100, 0}, 0.5);
    EXPECT_FLOAT_EQ(bent.x, 50);
    EXPECT_FLOAT_EQ(bent.y, 30);
}

struct ChainCase {
    const char* name;
    std::vector<Point> pts;
    bool isCurrent;
    BezierChain expected;
};

TEST(BuildCurveChain, EveryCaseOfPointCountAndProgress) {
    const Point A{0, 0}, B{50, 20}, C{100, 0}, D{120, 40}, E{160, 10};
    const float mx = 150, my = 60;
    const QPoint a(0, 0), b(50, 20), c(100, 0), d(120, 40), e(160, 10), m(150, 60);
    const ChainCase cases[] = {
        {"finished, one point: nothing", {A}, false, {}},
        {"in progress, one point", {A}, true, {a, m, m, m}},
        {"in progress, two points", {A, B}, true, {a, b, b, m}},
        {"finished, two points", {A, B}, false, {a, b, b, b}},
        {"finished, three points", {A, B, C}, false, {a, b, b, c}},
        {"in progress, three points", {A, B, C}, true, {a, b, b, c, m, m, m}},
        {"finished, four points", {A, B, C, D}, false, {a, b, b, c, d, d, d}},
        {"in progress, four points", {A, B, C, D}, true, {a, b, b, c, d, d, m}},
        {"finished, five points", {A, B, C, D, E}, false, {a, b, b, c, d, d, e}},
        {"in progress, five points", {A, B, C, D, E}, true, {a, b, b, c, d, d, e, m, m, m}},
        {"no points at all", {}, true, {}},
        {"coordinates round with ties to even",
         {{10.5f, 11.5f}, {-0.5f, 2.5f}},
         false,
         {{10, 12}, {0, 2}, {0, 2}, {0, 2}}},
    };
    for (const ChainCase& cc : cases) {
        SCOPED_TRACE(cc.name);
        const BezierChain chain = buildCurveChain(cc.pts, cc.isCurrent, mx, my);
        EXPECT_EQ(chain, cc.expected);
        if (!chain.empty()) {
            EXPECT_EQ(chain.size() % 3, 1u);
        }
    }
}

TEST(SampleBezier, StraightPieceInStepsOfAboutFive) {
    const BezierChain chain{{0, 0}, {50, 0}, {50, 0}, {100, 0}};
    const std::vector<Point> s = sampleBezier(chain);
    ASSERT_GE(s.size(), 20u);
    EXPECT_EQ(s.front(), (Point{0, 0}));
    EXPECT_EQ(s.back(), (Point{100, 0}));
    for (std::size_t i = 1; i < s.size(); ++i) {
        const double d = dist(s[i - 1], s[i]);
        EXPECT_LT(d, 5.2) << i;
        if (i + 1 < s.size()) {
            EXPECT_GE(d, 4.8) << i;
        }
        EXPECT_GT(s[i].x, s[i - 1].x) << i;
        EXPECT_FLOAT_EQ(s[i].y, 0) << i;
    }
}

TEST(SampleBezier, EveryPieceEndIsASample) {
    const BezierChain chain{{0, 0}, {40, 60}, {40, 60}, {80, 0}, {120, -30}, {120, -30}, {173, 0}};
    const std::vector<Point> s = sampleBezier(chain);
    bool sawMiddle = false;
    for (std::size_t i = 1; i < s.size(); ++i) {
        EXPECT_LT(dist(s[i - 1], s[i]), 5.2) << i;
        sawMiddle = sawMiddle || s[i] == Point{80, 0};
    }
    EXPECT_TRUE(sawMiddle);
    EXPECT_EQ(s.back(), (Point{173, 0}));
}

TEST(SampleBezier, PieceOfOnePointEndsAtTheParameterLimit) {
    // t = 0.1 .. 1.1 find nothing, t = 1.2 ends the piece: only the cursor copy.
    const BezierChain chain{{7, 7}, {7, 7}, {7, 7}, {7, 7}};
    EXPECT_EQ(sampleBezier(chain), (std::vector<Point>{{7, 7}, {7, 7}}));
    EXPECT_TRUE(sampleBezier({}).empty());
}

TEST(SampleBezier, StopsPastTheSampleLimit) {
    const BezierChain chain{{0, 0}, {0, 0}, {0, 0}, {1000000, 0}};
    const std::vector<Point> s = sampleBezier(chain);
    EXPECT_EQ(s.size(), kSampleLimit + 2);
}

TEST(SampleBezier, CoarseFarCoordinatesStillFinish) {
    // Floats this large are 128 apart: no sample can land 4.8 to 5.2 away.
    const BezierChain chain{{2000000000, 0}, {2000000000, 0}, {2000000000, 0}, {2000001000, 0}};
    const std::vector<Point> s = sampleBezier(chain);
    ASSERT_FALSE(s.empty());
    EXPECT_LT(s.size(), 30u);
    EXPECT_EQ(s.back(), (Point{2000001000.f, 0}));
}

TEST(OffsetBezier, SideAndDistancePerLeg) {
    // Horizontal at y = 100, lineWidth 1: the second stroke at y = 98.
    EXPECT_EQ(offsetBezier({{0, 100}, {50, 100}, {50, 100}, {100, 100}}, 1),
              (BezierChain{{0, 98}, {50, 98}, {50, 98}, {100, 98}}));
    // Vertical legs go left; a leg rising to the right (negative slope on the
    // screen) goes up-left; a leg falling to the right goes up-right.
    EXPECT_EQ(offsetBezier({{0, 0}, {0, 50}, {0, 50}, {0, 100}}, 2),
              (BezierChain{{-3, 0}, {-3, 50}, {-3, 50}, {-3, 100}}));
    EXPECT_EQ(offsetBezier({{0, 0}, {10, -10}, {10, -10}, {20, 0}}, 1),
              (BezierChain{{-2, -2}, {8, -12}, {8, -12}, {22, -2}}));
    // A leg of length 0 has dx = 0 and goes left like a vertical leg: a
    // finished two-point line's last point, and a first leg that never moved.
    EXPECT_EQ(offsetBezier({{0, 0}, {30, 0}, {30, 0}, {30, 0}}, 1),
              (BezierChain{{0, -2}, {30, -2}, {30, -2}, {28, 0}}));
    EXPECT_EQ(offsetBezier({{0, 0}, {0, 0}, {0, 0}, {30, 30}}, 1),
              (BezierChain{{-2, 0}, {-2, 0}, {-2, 0}, {32, 28}}));
    // A piece of one point keeps the vertical rule.
    EXPECT_EQ(offsetBezier({{5, 5}, {5, 5}, {5, 5}, {5, 5}}, 1),
              (BezierChain{{3, 5}, {3, 5}, {3, 5}, {3, 5}}));
}

TEST(DoubleCurveMarker, AtTheSecondStrokesEndAlongTheLastPiece) {
    // Ending in a leg of length 0: the second stroke's last point moved left,
    // the marker follows the last piece, where the second stroke ran along it.
    const BezierChain flatEnd{{100, 100}, {200, 100}, {200, 100}, {200, 100}};
    const BezierChain second = offsetBezier(flatEnd, 1);
    EXPECT_EQ(second.back(), QPoint(198, 100));
    EXPECT_EQ(doubleCurveMarker(flatEnd, second, 1),
              (std::pair<QPoint, QPoint>{{100, 98}, {200, 98}}));
    // Otherwise the second stroke's own last leg.
    const BezierChain bent{{0, 0}, {50, 20}, {50, 20}, {90, 0}};
    const BezierChain other = offsetBezier(bent, 2);
    EXPECT_EQ(doubleCurveMarker(bent, other, 2), (std::pair<QPoint, QPoint>{other[2], other[3]}));
}

TEST(MarkerStart, SecondToLastOrTheNearestPointThatDiffers) {
    EXPECT_EQ(markerStart({{0, 0}, {50, 20}, {50, 20}, {90, 0}}), QPoint(50, 20));
    // Finished two points: P0, P1, P1, P1 points along P0 -> P1.
    EXPECT_EQ(markerStart({{0, 0}, {50, 20}, {50, 20}, {50, 20}}), QPoint(0, 0));
    // In progress, odd count: ..., P2, M, M, M points along P2 -> M.
    EXPECT_EQ(markerStart({{0, 0}, {5, 5}, {5, 5}, {10, 0}, {40, 9}, {40, 9}, {40, 9}}),
              QPoint(10, 0));
    // All one point: the marker has no direction (a left arrowhead, as for any
    // segment of length 0).
    EXPECT_EQ(markerStart({{7, 7}, {7, 7}, {7, 7}, {7, 7}}), QPoint(7, 7));
    EXPECT_EQ(markerStart({}), QPoint());
}

TEST(OffsetBezier, LaterPiecesStartWhereThePreviousPieceEnded) {
    const BezierChain chain{{0, 0}, {10, 0}, {10, 0}, {20, 10}, {20, 20}, {20, 20}, {30, 30}};
    const BezierChain r = offsetBezier(chain, 1);
    ASSERT_EQ(r.size(), chain.size());
    // Point 3 comes from the first piece's second leg (falling right), not from
    // the second piece's first leg (vertical).
    EXPECT_EQ(r[3], QPoint(22, 8));
    EXPECT_EQ(r[4], QPoint(18, 20));
    EXPECT_EQ(r[5], QPoint(18, 20));
    EXPECT_EQ(r[6], QPoint(32, 28));
    EXPECT_TRUE(offsetBezier({}, 1).empty());
}

} // namespace
} // namespace tf
