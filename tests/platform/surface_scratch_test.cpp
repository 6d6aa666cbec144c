// A surface that remembers what it draws must paint the same pixels as one
// that remembers nothing, whatever it drew before: what one shape leaves on
// the scratch image the shapes are recorded on never becomes part of another,
// and a shape whose pixels cannot be told apart is drawn, not remembered.

#include "platform/picture_surface.h"
#include "platform/pixel_area.h"
#include "platform/raster_ops.h"
#include "platform/surface_probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace tf {
namespace {

using Steps = std::function<void(PictureSurface&)>;

const Rgb kShadow = rgb(60, 60, 60);
const Rgb kLine = rgb(250, 10, 10);

PictureSurface forgetful(int w, int h) {
    PictureSurface s(w, h, rgb(200, 220, 240));
    s.setRemembers(false);
    return s;
}

// Runs the steps on a surface that remembers, again and again (drawn,
// recorded, replayed), and each time on one that never remembers.
void expectAsForgetful(int w, int h, const Steps& steps, const std::string& what) {
    PictureSurface s(w, h, rgb(200, 220, 240));
    for (int round = 0; round < 3; ++round) {
        s.clear();
        steps(s);
        PictureSurface fresh = forgetful(w, h);
        steps(fresh);
        EXPECT_EQ(probe::surfaceDifference(s, fresh), "") << what << ", round " << round;
    }
}

// The comparisons below rest on it: a surface told not to remember keeps
// nothing of what it draws.
TEST(SurfaceScratch, ASurfaceThatDoesNotRememberKeepsNothing) {
    PictureSurface s = forgetful(120, 90);
    for (int round = 0; round < 3; ++round) {
        for (int width : {1, 3}) {
            s.setDrawWidth(width);
            s.drawRemembered("group", kLine, [&] { s.line(5, 5, 9, 8, kLine); });
            s.line(20, 20, 24, 23, kLine);
            s.arc(40, 40, 2.5, 0, 3.141, kLine);
            Ellipse(s, 60, 60, 70, 66);
            Polygon(s, {QPoint(70, 40), QPoint(62, 40), QPoint(66, 32)});
        }
    }
    EXPECT_EQ(s.strokes().size(), 0u);
    EXPECT_EQ(s.strokes().groups().size(), 0u);
    // Switched off later, it forgets what it kept.
    PictureSurface later(120, 90);
    later.line(20, 20, 24, 23, kLine);
    later.setRemembers(false);
    EXPECT_EQ(later.strokes().size(), 0u);
}

// Flat shadows (the painter's ellipse runs along its rows past the ends of
// its box, the further the flatter and wider it is), then short pieces of
// lines of widths 1 to 3 where those pixels fell.
TEST(SurfaceScratch, FlatEllipsesLeaveNothingForTheLinesAfterThem) {
    struct Case {
        const char* name;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {"short flat ellipse", 117, 5, 155, 9},
        {"long flat ellipse", 60, 20, 657, 24},
        {"flat ellipse at the top edge", 117, -1, 155, 3},
        {"flat ellipse whose box is off the left edge", -700, 30, -5, 34},
    };
    for (const Case& c : cases) {
        for (bool filled : {true, false}) {
            for (int width : {1, 2, 3}) {
                const Steps steps = [&](PictureSurface& s) {
                    s.setDrawWidth(1);
                    s.setForeColor(kShadow);
                    s.setFillColor(kShadow);
                    s.setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
                    Ellipse(s, c.left, c.top, c.right, c.bottom);
                    s.setDrawWidth(width);
                    // Pieces by both ends of the box, beyond them, and far off.
                    for (int x : {c.left - 70, c.left - 8, c.left - 3, c.right - 2, c.right + 4,
                                  c.right + 40, 5, 700}) {
                        for (int y : {c.top - 2, c.top + 1, c.bottom}) {
                            s.line(x, y, x + 4, y + 1, kLine);
                            s.arc(x + 1, y + 1, 2.5, 0, 3.141, kLine);
                        }
                    }
                };
                expectAsForgetful(720, 60, steps,
                                  std::string(c.name) + (filled ? " filled" : " outlined") +
                                      ", pen " + std::to_string(width));
            }
        }
    }
}

// As the canvas paints them: a shadow at the top edge, then a line drawn in
// pieces with a wide pen, remembered as a whole.
TEST(SurfaceScratch, AShadowAtTheTopEdgeLeavesNoInkOnALineAfterIt) {
    const Steps steps = [](PictureSurface& s) {
        s.setForeColor(kShadow);
        s.setFillColor(kShadow);
        s.setFillStyle(FillStyle::Solid);
        Ellipse(s, 117, -2, 155, 2);
        s.drawRemembered("line", kLine, [&] {
            s.setDrawWidth(2);
            for (int x = 100; x < 180; x += 10) {
                s.line(x, 2, x + 5, 3, kLine);
            }
            s.setDrawWidth(1);
        });
    };
    PictureSurface s(361, 60, rgb(200, 220, 240));
    for (int round = 0; round < 4; ++round) {
        s.clear();
        steps(s);
        PictureSurface fresh = forgetful(361, 60);
        steps(fresh);
        EXPECT_EQ(probe::count(s, kLine, QRect(0, 0, 361, 1)),
                  probe::count(fresh, kLine, QRect(0, 0, 361, 1)))
            << "row 0, round " << round;
        EXPECT_EQ(probe::surfaceDifference(s, fresh), "") << "round " << round;
    }
}

// The pixels a shape's bounds cover: what QRectF::toAlignedRect() gives within
// the image where that fits an int, and the right answer where it does not.
TEST(SurfaceScratch, BoundsCoverTheAlignedPixelsWithoutOverflow) {
    const QRect image(0, 0, 120, 90);
    const QRectF fitting[] = {
        {10, 20, 5, 4},        {10.5, 20.25, 4.5, 3.75}, {-3.5, -2.5, 8, 6},      {-10.2, 5, 4, 4},
        {118.5, 88.5, 10, 10}, {0, 0, 120, 90},          {-0.0001, 3, 0.0002, 1}, {7, 7, 0, 3},
        {30, 40, -6, -8},      {119.9, 89.9, 0.05, 0.05}};
    for (const QRectF& r : fitting) {
        const QRect area = detail::pixelArea(r, image);
        const QRect aligned = r.normalized().toAlignedRect() & image;
        EXPECT_TRUE(area == aligned || (area.isEmpty() && aligned.isEmpty()))
            << r.x() << " " << r.y() << " " << r.width() << " " << r.height();
    }
    const double far = 3.0e9;
    EXPECT_EQ(detail::pixelArea(QRectF(QPointF(-far, 10), QPointF(far, 12)), image),
              QRect(0, 10, 120, 2));
    EXPECT_EQ(detail::pixelArea(QRectF(QPointF(-far, -far), QPointF(far, far)), image), image);
    EXPECT_EQ(detail::pixelArea(QRectF(QPointF(far, far), QPointF(far + 4, far + 3)), image),
              QRect());
    EXPECT_EQ(detail::pixelArea(QRectF(QPointF(-1e300, 5), QPointF(-1e299, 6)), image), QRect());
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(detail::pixelArea(QRectF(-inf, 5, inf, 1), image), QRect());
    EXPECT_EQ(detail::pixelArea(QRectF(-5, 5, inf, 1), image), QRect(0, 5, 120, 1));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(detail::pixelArea(QRectF(nan, 5, 3, 3), image), QRect());
    EXPECT_EQ(detail::pixelArea(QRectF(5, 5, 3, nan), image), QRect());
}

// Coordinates far beyond what a pixel number holds: the bounds are worked out
// without overflow, so nothing empty is remembered for a line that shows.
TEST(SurfaceScratch, HugeCoordinatesAreDrawnAsWithoutMemory) {
    const double far = 3.0e9;
    const Steps lines[] = {
        [&](PictureSurface& s) { s.line(-far, 10, far, 20, kLine); },
        [&](PictureSurface& s) { s.line(50, -far, 60, far, kLine); },
        [&](PictureSurface& s) { s.line(-far, -far, far, far, kLine); },
        [&](PictureSurface& s) { s.line(far, far, far + 4, far + 3, kLine); },
        [&](PictureSurface& s) { s.arc(-far, 30, far + 40, 6.0, 0.3, kLine); },
        [&](PictureSurface& s) { s.line(-1e300, 10, 1e300, 12, kLine); },
    };
    for (int width : {1, 2}) {
        for (std::size_t i = 0; i < std::size(lines); ++i) {
            const std::string what = "line " + std::to_string(i) + ", pen " + std::to_string(width);
            expectAsForgetful(
                120, 90,
                [&](PictureSurface& s) {
                    s.setDrawWidth(width);
                    lines[i](s);
                },
                what + " alone");
            expectAsForgetful(
                120, 90,
                [&](PictureSurface& s) {
                    s.setDrawWidth(width);
                    s.drawRemembered("far", kLine, [&] {
                        lines[i](s);
                        s.line(5, 5, 9, 8, kLine);
                    });
                },
                what + " in a group");
        }
    }
}

} // namespace
} // namespace tf
