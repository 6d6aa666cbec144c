/*
 * Checks PictureSurface's drawing calls by where their pixels land rather than by bitmaps: each
 * test draws on fresh surfaces, then compares the probe's bounds, counts and single pixels of the
 * ink colour with expected rectangles and numbers, with untouched pixels expected white. Tests
 * also check where each call leaves the current position, the pen settings read back, the fore
 * colour used when no colour is passed, and positions under other scale modes.
 */
#include "platform/picture_surface.h"

#include "surface_probe.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

constexpr Rgb kInk = rgb(10, 120, 30);
constexpr Rgb kFill = rgb(250, 200, 0);

TEST(SurfaceDraw, LineRunsThroughBothEndPixelsInTheGivenOrForeColour) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        QRect bounds;
    };
    // Bounds include both end pixels, so 10 to 40 is 31 wide, whichever way the line runs; a
    // zero-length line still paints its one pixel.
    const Case cases[] = {
        {"horizontal", 10, 10, 40, 10, QRect(10, 10, 31, 1)},
        {"right to left", 40, 10, 10, 10, QRect(10, 10, 31, 1)},
        {"vertical", 10, 10, 10, 40, QRect(10, 10, 1, 31)},
        {"diagonal", 5, 5, 25, 25, QRect(5, 5, 21, 21)},
        {"a point", 7, 8, 7, 8, QRect(7, 8, 1, 1)},
    };
    for (const Case& c : cases) {
        PictureSurface s(50, 50);
        s.line(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(probe::bounds(s, kInk), c.bounds) << c.name;
        // The current position ends at the second end point, not the first.
        EXPECT_DOUBLE_EQ(s.currentX(), c.x2);
        EXPECT_DOUBLE_EQ(s.currentY(), c.y2);
    }
    PictureSurface fore(50, 50);
    fore.setForeColor(kInk);
    fore.line(10, 10, 40, 10);
    // With no colour given the fore colour is used: 31 pixels, the same as the horizontal case.
    EXPECT_EQ(probe::count(fore, kInk), 31);
}

TEST(SurfaceDraw, PenWidthAndStyle) {
    PictureSurface wide(50, 50);
    wide.setDrawWidth(3);
    wide.line(10, 20, 40, 20, kInk);
    // A width of 3 centred on row 20 covers rows 19 to 21, while rows 17 and 23 stay white.
    for (int y : {19, 20, 21}) {
        EXPECT_TRUE(probe::is(wide, 25, y, kInk)) << y;
    }
    EXPECT_TRUE(probe::is(wide, 25, 23, kWhite));
    EXPECT_TRUE(probe::is(wide, 25, 17, kWhite));

    PictureSurface dashed(50, 50);
    dashed.setDrawStyle(PenStyle::Dash);
    dashed.line(0, 10, 49, 10, kInk);
    const int dashes = probe::count(dashed, kInk);
    // Loose bounds: some of the 50 pixels must be gaps, yet the dashes must still cover about a
    // third or more.
    EXPECT_GT(dashes, 15);
    EXPECT_LT(dashes, 45);

    // A wide pen draws solid whatever the style.
    PictureSurface wideDashed(50, 50);
    wideDashed.setDrawStyle(PenStyle::Dot);
    wideDashed.setDrawWidth(2);
    wideDashed.line(5, 10, 45, 10, kInk);
    // Counted only over columns 5 to 45, so nothing past the ends is counted; 41 columns by 2 rows
    // gives 82 with no gaps despite the dot style.
    EXPECT_EQ(probe::count(wideDashed, kInk, QRect(5, 0, 41, 50)), 2 * 41);

    PictureSurface hidden(50, 50);
    hidden.setDrawStyle(PenStyle::Invisible);
    hidden.line(0, 10, 49, 10, kInk);
    hidden.pset(5, 5, kInk);
    // The invisible style stops pset as well as line.
    EXPECT_EQ(probe::count(hidden, kInk), 0);

    EXPECT_EQ(wide.drawWidth(), 3);
    EXPECT_EQ(wideDashed.drawStyle(), PenStyle::Dot);
    PictureSurface s(2, 2);
    // A width of 0 reads back as 1.
    s.setDrawWidth(0);
    EXPECT_EQ(s.drawWidth(), 1);
}

TEST(SurfaceDraw, BoxOutlineOrFilledWithBothCornersInside) {
    PictureSurface outline(40, 40);
    // Corners given in reverse order still give the box 10 to 30 by 5 to 25, 21 pixels each way,
    // and the current position ends at the second corner.
    outline.box(30, 25, 10, 5, kInk);
    EXPECT_EQ(probe::bounds(outline, kInk), QRect(10, 5, 21, 21));
    EXPECT_TRUE(probe::is(outline, 20, 15, kWhite));
    EXPECT_DOUBLE_EQ(outline.currentX(), 10);
    EXPECT_DOUBLE_EQ(outline.currentY(), 5);

    PictureSurface filled(40, 40);
    filled.box(10, 5, 30, 25, kInk, true);
    // Filled, every pixel of the 21 by 21 box is ink: 441.
    EXPECT_EQ(probe::count(filled, kInk), 21 * 21);
    EXPECT_EQ(probe::bounds(filled, kInk), QRect(10, 5, 21, 21));
}

TEST(SurfaceDraw, CircleFilledByTheFillStyle) {
    PictureSurface solid(40, 40);
    solid.setFillColor(kFill);
    // No fill style is set here, so the centre showing the fill colour shows solid is the default.
    solid.circle(20, 20, 7, kInk);
    EXPECT_TRUE(probe::is(solid, 20, 20, kFill));
    const QRect b = probe::bounds(solid, kInk);
    // Radius 7 about 20 puts the outline near 13 and 27 on each axis, give or take a pixel.
    EXPECT_NEAR(b.left(), 13, 1);
    EXPECT_NEAR(b.right(), 27, 1);
    EXPECT_NEAR(b.top(), 13, 1);
    EXPECT_NEAR(b.bottom(), 27, 1);

    PictureSurface hollow(40, 40);
    hollow.setFillColor(kFill);
    hollow.setFillStyle(FillStyle::Transparent);
    hollow.circle(20, 20, 7, kInk);
    EXPECT_EQ(probe::count(hollow, kFill), 0);
    EXPECT_TRUE(probe::is(hollow, 20, 20, kWhite));
    // Leaving out the fill must not move the outline.
    EXPECT_EQ(probe::bounds(hollow, kInk), b);

    // The ball mask: black fill, black outline on white.
    PictureSurface mask(26, 26);
    mask.setFillColor(kBlack);
    mask.circle(13, 13, 7);
    EXPECT_TRUE(probe::is(mask, 13, 13, kBlack));
    EXPECT_TRUE(probe::is(mask, 13, 3, kWhite));
    EXPECT_GT(probe::count(mask, kBlack), 120);
    // A disc of radius 7 covers about 154 pixels, so the black count is held between 120 and 260.
    EXPECT_LT(probe::count(mask, kBlack), 260);
}

TEST(SurfaceDraw, SetPixelIsADotOfThePenWidth) {
    struct Case {
        const char* name;
        int width;
        double x, y;
        QRect bounds;
        int pixels;
    };
    // Coordinates round half to even (10.5 gives 10, 11.5 gives 12); width 4 is a 4 by 4 square
    // less its four corners, 12; width 3 at the origin covers -1 to 1, leaving a 2 by 2 corner on
    // the image.
    const Case cases[] = {
        {"one pixel", 1, 10, 12, QRect(10, 12, 1, 1), 1},
        {"ties go to even", 1, 10.5, 11.5, QRect(10, 12, 1, 1), 1},
        {"rounded", 1, 10.6, 12.4, QRect(11, 12, 1, 1), 1},
        {"width 2", 2, 10, 10, QRect(9, 9, 2, 2), 4},
        {"width 3", 3, 10, 10, QRect(9, 9, 3, 3), 9},
        {"width 4, round", 4, 10, 10, QRect(8, 8, 4, 4), 12},
        {"clipped at the corner", 3, 0, 0, QRect(0, 0, 2, 2), 4},
        {"outside", 1, -1, 5, QRect(), 0},
    };
    for (const Case& c : cases) {
        PictureSurface s(30, 30);
        s.setDrawWidth(c.width);
        s.pset(c.x, c.y, kInk);
        EXPECT_EQ(probe::bounds(s, kInk), c.bounds) << c.name;
        EXPECT_EQ(probe::count(s, kInk), c.pixels) << c.name;
        EXPECT_EQ(s.drawWidth(), c.width);
    }
    PictureSurface fore(5, 5);
    fore.setForeColor(kInk);
    fore.pset(2, 3);
    EXPECT_TRUE(probe::is(fore, 2, 3, kInk));
    EXPECT_DOUBLE_EQ(fore.currentX(), 2);
    EXPECT_DOUBLE_EQ(fore.currentY(), 3);
}

TEST(SurfaceDraw, PositionsFollowTheScale) {
    // 15 points and 300 twips are 20 pixels.
    PictureSurface points(40, 40);
    points.setScaleMode(ScaleMode::Points);
    points.line(0, 15, 15, 15, kInk);
    // 15 points are 20 pixels, so the line covers columns 0 to 20 on row 20.
    EXPECT_EQ(probe::bounds(points, kInk), QRect(0, 20, 21, 1));

    PictureSurface twips(40, 40);
    twips.setScaleMode(ScaleMode::Twips);
    twips.pset(300, 150, kInk);
    // 300 by 150 twips is pixel 20, 10.
    EXPECT_TRUE(probe::is(twips, 20, 10, kInk));
}

TEST(SurfaceDraw, NonFiniteCoordinatesDrawNothing) {
    PictureSurface s(20, 20);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    s.line(nan, 0, 10, 10, kInk);
    s.box(0, 0, inf, 5, kInk, true);
    s.circle(10, 10, inf, kInk);
    s.arc(10, 10, 5, nan, 1, kInk);
    s.pset(nan, 1, kInk);
    s.line(-1e12, 5, 1e12, 5, kInk); // huge but finite: the visible part is drawn
    EXPECT_EQ(probe::count(s, kInk, QRect(0, 0, 20, 5)), 0);
    EXPECT_EQ(probe::count(s, kInk, QRect(0, 6, 20, 14)), 0);
    // Only the huge finite line paints, and it covers all 20 pixels of row 5.
    EXPECT_EQ(probe::count(s, kInk, QRect(0, 5, 20, 1)), 20);
}

} // namespace
} // namespace tf
