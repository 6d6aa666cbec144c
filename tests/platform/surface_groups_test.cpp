// PictureSurface::drawRemembered: a group is drawn, then recorded, then
// replayed, and the surface must end up as drawing it every time leaves it;
// a group that cannot be remembered is drawn every time.

#include "platform/picture_surface.h"
#include "platform/raster_ops.h"
#include "platform/surface_probe.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tf {
namespace {

// Something on the surface already: a group's pixels must not depend on it.
void paintBackdrop(PictureSurface& s, int shift) {
    s.setDrawWidth(1);
    s.setDrawStyle(PenStyle::Solid);
    s.setScaleMode(ScaleMode::Pixels);
    s.clear();
    for (int y = 0; y < s.height(); y += 5) {
        s.line(0, y + shift, s.width() - 1, s.height() - 1 - y, rgb(10, 120 + shift, 30));
    }
}

void setStart(PictureSurface& s) {
    s.setDrawWidth(1);
    s.setDrawStyle(PenStyle::Solid);
    s.setScaleMode(ScaleMode::Pixels);
    s.setCurrentX(3);
    s.setCurrentY(4);
    s.setForeColor(rgb(1, 2, 3));
    s.setFillColor(rgb(4, 5, 6));
    s.setFillStyle(FillStyle::Transparent);
}

void expectSameSurface(const PictureSurface& a, const PictureSurface& b, const std::string& what) {
    EXPECT_EQ(probe::surfaceDifference(a, b), "") << what;
}

struct Group {
    const char* name;
    Rgb ink;
    std::function<void(PictureSurface&)> draw;
    bool remembered; // whether it can be replayed
};

const Rgb kInk = rgb(200, 30, 30);

// A dashed line with an arrowhead in the ink, as the lines are drawn: it
// leaves the current position and the fill colour changed.
void arrow(PictureSurface& s) {
    s.line(10.5, 12, 70, 40.25, kInk);
    s.arc(50, 20, 2.5, 0, 3.141, kInk);
    s.setForeColor(kInk);
    s.setFillColor(kInk);
    s.setFillStyle(FillStyle::Solid);
    Polygon(s, {QPoint(70, 40), QPoint(62, 40), QPoint(66, 32)});
    PolyBezier(s, {QPoint(5, 60), QPoint(40, 20), QPoint(60, 90), QPoint(90, 55)});
    s.setForeColor(rgb(1, 2, 3));
}

TEST(SurfaceGroups, ReplaysGiveWhatDrawingGives) {
    const Group groups[] = {
        {"arrow", kInk, arrow, true},
        {"wide arrow", kInk,
         [](PictureSurface& s) {
             s.setDrawWidth(3);
             arrow(s);
         },
         true},
        {"off the edges", kInk,
         [](PictureSurface& s) {
             s.setDrawWidth(2);
             s.line(-20, -5, 130, 95, kInk);
         },
         true},
        {"nothing", kInk, [](PictureSurface&) {}, true},
        {"two colours", kInk,
         [](PictureSurface& s) {
             s.line(5, 5, 50, 5, kInk);
             s.line(5, 9, 50, 9, rgb(0, 0, 255));
         },
         false},
        {"a box", kInk, [](PictureSurface& s) { s.box(5, 5, 30, 30, kInk, true); }, false},
        {"a dot", kInk, [](PictureSurface& s) { s.pset(20, 20, kInk); }, false},
        {"a text", kWhite,
         [](PictureSurface& s) {
             s.setForeColor(kWhite);
             s.print(QStringLiteral("Ag"));
         },
         false},
        {"a direct write", kInk,
         [](PictureSurface& s) { s.pixels().setPixel(7, 7, toPixel(kInk)); }, false},
        {"a write outside the bounds it declares", kInk,
         [](PictureSurface& s) {
             s.line(5, 5, 9, 8, kInk);
             s.pixelsWithin(QRectF(5, 5, 3, 3)).setPixel(100, 70, toPixel(kInk));
         },
         false},
        {"a flat ellipse", kInk,
         [](PictureSurface& s) {
             s.setForeColor(kInk);
             s.setFillColor(kInk);
             s.setFillStyle(FillStyle::Solid);
             Ellipse(s, 20, 40, 100, 44);
             s.setForeColor(rgb(1, 2, 3));
         },
         true},
    };
    for (const Group& group : groups) {
        SCOPED_TRACE(group.name);
        PictureSurface s(120, 90, rgb(200, 220, 240));
        for (int round = 0; round < 4; ++round) {
            PictureSurface fresh(120, 90, rgb(200, 220, 240));
            paintBackdrop(fresh, round);
            setStart(fresh);
            group.draw(fresh);

            paintBackdrop(s, round);
            setStart(s);
            s.drawRemembered("inputs", group.ink, [&] { group.draw(s); });
            expectSameSurface(s, fresh, "round " + std::to_string(round));
        }
        EXPECT_EQ(s.strokes().groups().size(), 1u);
        if (group.remembered) {
            EXPECT_EQ(s.strokes().groups().runCount() > 0, group.name != std::string("nothing"));
        } else {
            EXPECT_EQ(s.strokes().groups().runCount(), 0u);
        }
        // A group refused leaves the scratch image clean for the next one.
        for (int round = 0; round < 3; ++round) {
            PictureSurface fresh(120, 90, rgb(200, 220, 240));
            paintBackdrop(fresh, round);
            setStart(fresh);
            arrow(fresh);
            paintBackdrop(s, round);
            setStart(s);
            s.drawRemembered("next", kInk, [&] { arrow(s); });
            expectSameSurface(s, fresh, "next group, round " + std::to_string(round));
        }
        EXPECT_GT(s.strokes().groups().runCount(), 0u);
    }
}

TEST(SurfaceGroups, TheSurfacesOwnStateIsPartOfTheKey) {
    // The same inputs with another pen, position or scale are another group.
    const std::function<void(PictureSurface&)> starts[] = {
        [](PictureSurface&) {},
        [](PictureSurface& s) { s.setDrawWidth(2); },
        [](PictureSurface& s) { s.setDrawStyle(PenStyle::Dot); },
        [](PictureSurface& s) { s.setScaleMode(ScaleMode::Points); },
        [](PictureSurface& s) { s.setCurrentX(50); },
        [](PictureSurface& s) { s.setFillColor(rgb(9, 9, 9)); },
        [](PictureSurface& s) { s.setFillStyle(FillStyle::Solid); },
    };
    // Draws with the surface's pen; leaves the position only when it draws.
    const auto draw = [](PictureSurface& s) {
        if (s.currentX() < 40) {
            s.line(10, 10, 60, 45, kInk);
        }
        s.setFillColor(s.fillStyle() == FillStyle::Solid ? kInk : s.fillColor());
    };
    PictureSurface s(120, 90);
    for (int round = 0; round < 3; ++round) {
        for (std::size_t i = 0; i < std::size(starts); ++i) {
            PictureSurface fresh(120, 90);
            paintBackdrop(fresh, 0);
            setStart(fresh);
            starts[i](fresh);
            draw(fresh);
            paintBackdrop(s, 0);
            setStart(s);
            starts[i](s);
            s.drawRemembered("same", kInk, [&] { draw(s); });
            expectSameSurface(s, fresh, "start " + std::to_string(i));
        }
    }
}

TEST(SurfaceGroups, StayBoundedAndAreForgottenWithTheStrokes) {
    PictureSurface s(60, 40);
    const auto kept = [&] {
        s.setCurrentX(0);
        s.setCurrentY(0);
        s.drawRemembered("kept", kInk, [&] { s.line(1, 1, 50, 30, kInk); });
    };
    kept();
    kept(); // recorded
    const std::size_t runs = s.strokes().groups().runCount();
    EXPECT_GT(runs, 0u);
    // Many groups seen once, as a dragged line makes them: the store stays
    // bounded and keeps what it recorded.
    for (std::size_t i = 0; i < 2 * detail::InkGroups::kMostGroups + 10; ++i) {
        s.drawRemembered(std::to_string(i), kInk, [&] { s.line(1, 1, 5, 5, kInk); });
        EXPECT_LE(s.strokes().groups().size(), detail::InkGroups::kMostGroups);
    }
    EXPECT_EQ(s.strokes().groups().runCount(), runs);
    PictureSurface fresh(60, 40);
    fresh.pixels() = s.image().copy();
    fresh.line(1, 1, 50, 30, rgb(0, 0, 255));
    fresh.line(1, 1, 50, 30, kInk);
    s.line(1, 1, 50, 30, rgb(0, 0, 255));
    kept(); // replayed
    EXPECT_TRUE(s.image() == fresh.image());
    s.strokes().clear();
    EXPECT_EQ(s.strokes().groups().size(), 0u);
}

} // namespace
} // namespace tf
