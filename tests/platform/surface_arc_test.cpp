// Arcs as the wavy lines use them: each half circle must bulge to the side the
// angles name. Probed by where the painted pixels lie, not by a bitmap.

#include "platform/picture_surface.h"

#include "surface_probe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf {
namespace {

constexpr Rgb kInk = rgb(200, 0, 0);

// The angles the wavy line uses stand for pi with 3.141.
constexpr double kPi = 3.141;

enum class Side { Up, Down, Left, Right, UpRight, DownRight, UpLeft, DownLeft };

struct ArcCase {
    const char* name;
    double cx, cy, r, start, end;
    Side side;
};

const ArcCase kArcs[] = {
    {"horizontal piece, first arc", 20, 20, 2.5, 0, kPi, Side::Up},
    {"horizontal piece, second arc (start > end)", 20, 20, 2.5, kPi, 0, Side::Down},
    {"horizontal piece on pixel centres, first arc", 20.5, 20.5, 2.5, 0, kPi, Side::Up},
    {"horizontal piece on pixel centres, second arc", 20.5, 20.5, 2.5, kPi, 0, Side::Down},
    {"vertical piece, first arc (start > end)", 20, 20, 2.5, 9.423 / 2, kPi / 2, Side::Right},
    {"vertical piece, second arc", 20, 20, 2.5, kPi / 2, 9.423 / 2, Side::Left},
    {"vertical piece on pixel centres, first arc", 20.5, 17.5, 2.5, 9.423 / 2, kPi / 2,
     Side::Right},
    {"vertical piece on pixel centres, second arc", 20.5, 17.5, 2.5, kPi / 2, 9.423 / 2,
     Side::Left},
    // A piece running down-right at 45 degrees: a = pi / 4.
    {"down-right piece, first arc", 20, 20, 2.5, 6.282 - kPi / 4, kPi - kPi / 4, Side::UpRight},
    {"down-right piece, second arc", 20, 20, 2.5, kPi - kPi / 4, 6.282 - kPi / 4, Side::DownLeft},
    // A piece running up-right: opposite signs, 3.141 + a to a.
    {"up-right piece, first arc", 20, 20, 2.5, kPi + kPi / 4, kPi / 4, Side::DownRight},
    {"up-right piece, second arc", 20, 20, 2.5, kPi / 4, kPi + kPi / 4, Side::UpLeft},
    {"quarter to the top right", 20, 20, 10, 0, kPi / 2, Side::UpRight},
    {"three quarters through 0", 20, 20, 10, kPi, kPi / 2, Side::DownRight},
};

TEST(SurfaceArc, BulgesToTheSideItsAnglesName) {
    for (const ArcCase& c : kArcs) {
        SCOPED_TRACE(c.name);
        PictureSurface s(40, 40);
        s.arc(c.cx, c.cy, c.r, c.start, c.end, kInk);
        ASSERT_GT(probe::count(s, kInk), 2);
        // The painted pixels' centre against the circle's centre; pixel (i, j) covers
        // [i, i + 1), so an arc through whole coordinates sits half a pixel off.
        const QPointF m = probe::centroid(s, kInk);
        const double dx = m.x() - (c.cx + 0.5);
        const double dy = m.y() - (c.cy + 0.5);
        const double margin = c.r / 4;
        switch (c.side) {
        case Side::Up:
            EXPECT_LT(dy, -margin);
            EXPECT_NEAR(dx, 0, margin);
            break;
        case Side::Down:
            EXPECT_GT(dy, margin);
            EXPECT_NEAR(dx, 0, margin);
            break;
        case Side::Left:
            EXPECT_LT(dx, -margin);
            EXPECT_NEAR(dy, 0, margin);
            break;
        case Side::Right:
            EXPECT_GT(dx, margin);
            EXPECT_NEAR(dy, 0, margin);
            break;
        case Side::UpRight:
            EXPECT_GT(dx, margin / 2);
            EXPECT_LT(dy, -margin / 2);
            break;
        case Side::DownRight:
            EXPECT_GT(dx, margin / 2);
            EXPECT_GT(dy, margin / 2);
            break;
        case Side::UpLeft:
            EXPECT_LT(dx, -margin / 2);
            EXPECT_LT(dy, -margin / 2);
            break;
        case Side::DownLeft:
            EXPECT_LT(dx, -margin / 2);
            EXPECT_GT(dy, margin / 2);
            break;
        }
    }
}

TEST(SurfaceArc, HalfCirclesStayOnTheirSideOfThePiece) {
    // Wave arcs of a horizontal piece on row 20: the upper one keeps off the rows
    // below the piece, the lower one off the rows above it.
    PictureSurface up(40, 40);
    up.arc(20, 20, 2.5, 0, kPi, kInk);
    EXPECT_EQ(probe::count(up, kInk, QRect(0, 21, 40, 19)), 0);
    EXPECT_GT(probe::count(up, kInk, QRect(0, 17, 40, 3)), 0);

    PictureSurface down(40, 40);
    down.arc(20, 20, 2.5, kPi, 0, kInk);
    EXPECT_EQ(probe::count(down, kInk, QRect(0, 0, 40, 19)), 0);
    EXPECT_GT(probe::count(down, kInk, QRect(0, 21, 40, 3)), 0);

    // And both stay within the piece's length (17.5 to 22.5) give or take a pixel.
    for (const PictureSurface* s : {&up, &down}) {
        const QRect b = probe::bounds(*s, kInk);
        EXPECT_GE(b.left(), 16);
        EXPECT_LE(b.right(), 23);
    }
}

TEST(SurfaceArc, NoFillNoRadiusLinesFullCircleForEqualAngles) {
    PictureSurface s(40, 40);
    s.setFillColor(rgb(0, 0, 255));
    s.setFillStyle(FillStyle::Solid);
    s.arc(20, 20, 10, 0, kPi, kInk);
    EXPECT_EQ(probe::count(s, rgb(0, 0, 255)), 0);
    EXPECT_TRUE(probe::is(s, 20, 15, kWhite)); // between the centre and the arc
    EXPECT_TRUE(probe::is(s, 15, 20, kWhite)); // no radius line to the start or end

    PictureSurface full(40, 40);
    full.arc(20, 20, 10, 1, 1, kInk);
    const QRect b = probe::bounds(full, kInk);
    EXPECT_NEAR(b.center().x(), 20, 1);
    EXPECT_NEAR(b.center().y(), 20, 1);
    EXPECT_GE(b.width(), 20);
    EXPECT_GE(b.height(), 20);
}

TEST(SurfaceArc, UsesThePenAndTheScaleAndMovesTheCurrentPosition) {
    PictureSurface thin(40, 40);
    thin.arc(20, 20, 10, 0, kPi, kInk);
    PictureSurface thick(40, 40);
    thick.setDrawWidth(3);
    thick.arc(20, 20, 10, 0, kPi, kInk);
    EXPECT_GT(probe::count(thick, kInk), 2 * probe::count(thin, kInk));
    EXPECT_EQ(thick.drawWidth(), 3);
    EXPECT_DOUBLE_EQ(thick.currentX(), 20);
    EXPECT_DOUBLE_EQ(thick.currentY(), 20);

    PictureSurface fore(40, 40);
    fore.setForeColor(kInk);
    fore.arc(20, 20, 10, 0, kPi);
    EXPECT_EQ(fore.image(), thin.image());

    // 15 points are 20 pixels.
    PictureSurface points(60, 60);
    points.setScaleMode(ScaleMode::Points);
    points.arc(22.5, 22.5, 7.5, 0, kPi, kInk);
    const QRect b = probe::bounds(points, kInk);
    EXPECT_NEAR(b.left(), 20, 1);
    EXPECT_NEAR(b.right(), 40, 1);
}

} // namespace
} // namespace tf
