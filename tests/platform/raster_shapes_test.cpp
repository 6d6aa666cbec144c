/*
 * Draws ellipses, polygons and Bezier chains with the raster_ops functions onto 60 by 60
 * PictureSurface objects and checks the result with the probe helpers. probe::is tests one pixel,
 * probe::count counts the pixels of a colour, and probe::bounds gives the rectangle those pixels
 * span. Every surface comes from pen, so outlines use the fore colour and width, fills use the
 * fill colour and style, and untouched pixels stay kWhite. The last test checks that drawing
 * leaves those settings as they were.
 */
#include "platform/raster_ops.h"

#include "surface_probe.h"

#include <gtest/gtest.h>

#include <limits>

namespace tf {
namespace {

constexpr Rgb kRed = rgb(255, 0, 0);
constexpr Rgb kBlue = rgb(0, 0, 255);

// Red outline and blue fill let probe tell outline, fill and untouched kWhite pixels apart, and
// the settings are applied before the surface is handed back, so every shape call sees them.
PictureSurface pen(Rgb fore, Rgb fill, FillStyle style, int width = 1) {
    PictureSurface s(60, 60);
    s.setForeColor(fore);
    s.setFillColor(fill);
    s.setFillStyle(style);
    s.setDrawWidth(width);
    return s;
}

TEST(RasterShapes, EllipseOutlinedAndFilledInsideItsBox) {
    struct Case {
        const char* name;
        int l, t, r, b;
    };
    // All four corner orders must give the reference image pixel for pixel, so Ellipse must treat
    // the box the same whichever corner comes first.
    const Case boxes[] = {
        {"as given", 10, 12, 40, 30},
        {"right to left", 40, 12, 10, 30},
        {"bottom to top", 10, 30, 40, 12},
        {"both reversed", 40, 30, 10, 12},
    };
    PictureSurface reference = pen(kRed, kBlue, FillStyle::Solid);
    ASSERT_TRUE(Ellipse(reference, 10, 12, 40, 30));
    // Right and bottom edges are outside the box.
    EXPECT_EQ(probe::bounds(reference, kRed), QRect(10, 12, 30, 18));
    // (25, 21) sits near the box centre of about (24.5, 20.5), so it is fill; (10, 20) and (39,
    // 20) are the leftmost and rightmost columns the outline reaches.
    EXPECT_TRUE(probe::is(reference, 25, 21, kBlue));
    EXPECT_TRUE(probe::is(reference, 10, 20, kRed));
    EXPECT_TRUE(probe::is(reference, 39, 20, kRed));
    EXPECT_TRUE(probe::is(reference, 11, 12, kWhite)); // a corner of the box stays out
    for (const Case& c : boxes) {
        PictureSurface s = pen(kRed, kBlue, FillStyle::Solid);
        ASSERT_TRUE(Ellipse(s, c.l, c.t, c.r, c.b));
        EXPECT_EQ(s.image(), reference.image()) << c.name;
    }
}

TEST(RasterShapes, EllipseFillFollowsTheFillStyleAndPenWidth) {
    PictureSurface hollow = pen(kRed, kBlue, FillStyle::Transparent);
    ASSERT_TRUE(Ellipse(hollow, 10, 10, 50, 50));
    EXPECT_EQ(probe::count(hollow, kBlue), 0);
    EXPECT_TRUE(probe::is(hollow, 30, 30, kWhite));
    EXPECT_GT(probe::count(hollow, kRed), 0);

    PictureSurface thin = pen(kRed, kBlue, FillStyle::Transparent, 1);
    PictureSurface thick = pen(kRed, kBlue, FillStyle::Transparent, 4);
    ASSERT_TRUE(Ellipse(thin, 10, 10, 50, 50));
    ASSERT_TRUE(Ellipse(thick, 10, 10, 50, 50));
    // Around the same 40 by 40 box, a 4-pixel pen must paint more than three times the pixels of a
    // 1-pixel pen.
    EXPECT_GT(probe::count(thick, kRed), 3 * probe::count(thin, kRed));

    PictureSurface empty = pen(kRed, kBlue, FillStyle::Solid);
    EXPECT_TRUE(Ellipse(empty, 10, 10, 10, 30)); // no width: nothing to draw
    EXPECT_EQ(probe::count(empty, kWhite), 60 * 60);
}

TEST(RasterShapes, PolygonFillsItsInsideOnly) {
    // The arrowhead of a line from (10, 10) to (40, 10), large enough to have an inside.
    PictureSurface s = pen(kRed, kBlue, FillStyle::Solid);
    // The bounds are 31 by 31 because the vertices themselves are painted, with x running 10 to 40
    // and y 15 to 45, unlike Ellipse, whose right and bottom edges are excluded.
    ASSERT_TRUE(Polygon(s, {{40, 30}, {10, 45}, {10, 15}}));
    EXPECT_TRUE(probe::is(s, 20, 30, kBlue));
    EXPECT_TRUE(probe::is(s, 40, 30, kRed)); // the tip is on the outline
    EXPECT_TRUE(probe::is(s, 10, 30, kRed));
    // The edge from (10, 15) to (40, 30) is at y 29 when x is 38, so (38, 20) lies above it and
    // outside the triangle.
    EXPECT_TRUE(probe::is(s, 38, 20, kWhite));
    EXPECT_TRUE(probe::is(s, 9, 30, kWhite));
    EXPECT_EQ(probe::bounds(s, kRed), QRect(10, 15, 31, 31));

    // A tiny one as the line ends paint it: every pixel is outline or fill.
    PictureSurface small = pen(kRed, kRed, FillStyle::Solid);
    ASSERT_TRUE(Polygon(small, {{40, 10}, {34, 13}, {34, 7}}));
    EXPECT_TRUE(probe::is(small, 36, 10, kRed));
    // The vertices span x 34 to 40 and y 7 to 13, which gives the 7 by 7 bounds.
    EXPECT_EQ(probe::bounds(small, kRed), QRect(34, 7, 7, 7));

    PictureSurface none = pen(kRed, kBlue, FillStyle::Solid);
    // A single point or no points at all make Polygon return false.
    EXPECT_FALSE(Polygon(none, {{1, 1}}));
    EXPECT_FALSE(Polygon(none, {}));
}

TEST(RasterShapes, PolyBezierStrokesWithThePenAndNeverFills) {
    // A straight chain as a finished curve through three points makes it.
    PictureSurface s = pen(kRed, kBlue, FillStyle::Solid);
    // Four points make one cubic piece; with both controls on the line the stroke stays on row 30
    // from x 5 to 55 inclusive, which is 51 pixels.
    ASSERT_TRUE(PolyBezier(s, {{5, 30}, {30, 30}, {30, 30}, {55, 30}}));
    EXPECT_EQ(probe::bounds(s, kRed), QRect(5, 30, 51, 1));

    PictureSurface wide = pen(kRed, kBlue, FillStyle::Solid, 3);
    ASSERT_TRUE(PolyBezier(wide, {{5, 30}, {30, 30}, {30, 30}, {55, 30}}));
    EXPECT_TRUE(probe::is(wide, 30, 29, kRed));
    EXPECT_TRUE(probe::is(wide, 30, 31, kRed));
    EXPECT_TRUE(probe::is(wide, 30, 33, kWhite));

    // A bent piece, then a second piece: the hollow of the bend stays unfilled.
    PictureSurface bent = pen(kRed, kBlue, FillStyle::Solid);
    // Seven points make two pieces that share (55, 50). At t = 0.5 the first piece is at y =
    // 0.125*50 + 0.375*0 + 0.375*0 + 0.125*50 = 12.5, which is why its top lies between 5 and 20.
    ASSERT_TRUE(
        PolyBezier(bent, {{5, 50}, {30, 0}, {30, 0}, {55, 50}, {55, 55}, {55, 55}, {5, 55}}));
    EXPECT_EQ(probe::count(bent, kBlue), 0);
    EXPECT_TRUE(probe::is(bent, 30, 40, kWhite));
    EXPECT_TRUE(probe::is(bent, 5, 50, kRed));
    EXPECT_GT(probe::count(bent, kRed, QRect(5, 54, 51, 2)), 40); // the second piece
    const QRect b = probe::bounds(bent, kRed);
    EXPECT_LT(b.top(), 20);
    EXPECT_GT(b.top(), 5); // the curve does not reach its control point

    PictureSurface dashed = pen(kRed, kBlue, FillStyle::Solid);
    dashed.setDrawStyle(PenStyle::Dash);
    ASSERT_TRUE(PolyBezier(dashed, {{5, 30}, {30, 30}, {30, 30}, {55, 30}}));
    const int dashes = probe::count(dashed, kRed);
    // A dashed pen paints only part of the 51 pixels the solid line covers, so the count must fall
    // between the loose limits 10 and 45.
    EXPECT_GT(dashes, 10);
    EXPECT_LT(dashes, 45);

    PictureSurface none = pen(kRed, kBlue, FillStyle::Solid);
    // Chains of 3 or 5 points are not one start point plus whole groups of three, so PolyBezier
    // returns false and draws nothing.
    EXPECT_FALSE(PolyBezier(none, {{0, 0}, {1, 1}, {2, 2}}));
    EXPECT_FALSE(PolyBezier(none, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(probe::count(none, kWhite), 60 * 60);
}

TEST(RasterShapes, ExtremeCoordinatesFromADamagedDrawingDoNotFail) {
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    PictureSurface s = pen(kRed, kBlue, FillStyle::Solid, 2);
    // Every call must return true with coordinates at the int limits, and the surface keeps its
    // 60-pixel width.
    EXPECT_TRUE(Ellipse(s, kMin, kMin, kMax, kMax));
    EXPECT_TRUE(Ellipse(s, kMax, 0, kMax - 1, 10));
    EXPECT_TRUE(Polygon(s, {{kMax, 0}, {kMin, 30}, {0, kMax}}));
    EXPECT_TRUE(PolyBezier(s, {{kMin, kMin}, {kMax, 0}, {0, kMax}, {30, 30}}));
    EXPECT_EQ(s.width(), 60);
}

TEST(RasterShapes, InvisiblePenDrawsNoOutline) {
    PictureSurface s = pen(kRed, kBlue, FillStyle::Solid);
    // With the Invisible pen no red outline appears, yet the ellipse is still filled blue.
    s.setDrawStyle(PenStyle::Invisible);
    ASSERT_TRUE(Ellipse(s, 10, 10, 50, 50));
    ASSERT_TRUE(PolyBezier(s, {{0, 5}, {20, 5}, {20, 5}, {40, 5}}));
    EXPECT_EQ(probe::count(s, kRed), 0);
    EXPECT_GT(probe::count(s, kBlue), 0);
}

TEST(RasterShapes, LeaveThePenAndFillAsSet) {
    // Every shape call must leave the fore and fill colours, fill style, draw width and draw style
    // as they were set here.
    PictureSurface s = pen(kRed, kBlue, FillStyle::Solid, 3);
    s.setDrawStyle(PenStyle::Dot);
    ASSERT_TRUE(Ellipse(s, 1, 1, 20, 20));
    ASSERT_TRUE(Polygon(s, {{1, 1}, {20, 1}, {10, 10}}));
    ASSERT_TRUE(PolyBezier(s, {{1, 1}, {20, 1}, {20, 1}, {10, 10}}));
    EXPECT_EQ(s.foreColor(), kRed);
    EXPECT_EQ(s.fillColor(), kBlue);
    EXPECT_EQ(s.fillStyle(), FillStyle::Solid);
    EXPECT_EQ(s.drawWidth(), 3);
    EXPECT_EQ(s.drawStyle(), PenStyle::Dot);
}

} // namespace
} // namespace tf
