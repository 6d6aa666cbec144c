#include "render/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

using test::PainterRig;

PlayerRecord player(float x, float y, const char* label, int angle = 45) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = label;
    p.angle = static_cast<std::int16_t>(angle);
    p.skin = rgb(150, 100, 70);
    return p;
}

TEST(RedrawPic, ResetEntriesPaintNothingButTheCourt) {
    for (int court : {1, 6}) {
        PainterRig rig;
        rig.drawing.court = court;
        rig.drawing.bodyType = 1;
        rig.editing.showCurves = true;
        rig.painter.drawCourt();
        const QImage bare = rig.canvas.snapshot();
        rig.painter.redrawPic(0, 0);
        EXPECT_TRUE(rig.canvas.image() == bare);
        EXPECT_TRUE(rig.services.messages().empty());
        EXPECT_EQ(rig.refreshes, 1);
    }
}

TEST(RedrawPic, FigureStyleFollowsEntryZerosLabel) {
    auto paint = [](int bodyType, const char* firstLabel) {
        PainterRig rig;
        rig.drawing.bodyType = bodyType;
        rig.scene.offPlayers = {player(50, 50, firstLabel), player(150, 50, "2")};
        rig.scene.defPlayers = {player(50, 150, "1"), player(150, 150, "2")};
        rig.painter.redrawPic(0, 0);
        return rig.canvas.snapshot();
    };
    const QImage tokens = paint(0, "1");
    const QImage figures = paint(1, "1");
    EXPECT_FALSE(figures == tokens);
    // Entry 0 labelled "0": the whole offense side is tokens, the defense figures.
    const QImage mixed = paint(1, "0");
    const QImage offTokens = paint(0, "0");
    EXPECT_TRUE(mixed.copy(0, 0, 361, 100) == offTokens.copy(0, 0, 361, 100));
    EXPECT_TRUE(mixed.copy(0, 100, 361, 230) == figures.copy(0, 100, 361, 230));
}

// A busy spot where every layer overlaps the one below it.
void fillAllLayers(PainterRig& rig) {
    rig.scene.shadows = {ShadowRecord{100, 100, 200, 200, rgb(120, 120, 120)}};
    rig.scene.triangles = {TriangleRecord{130, 160, rgb(255, 128, 0)},
                           TriangleRecord{150, 170, rgb(255, 128, 0)},
                           TriangleRecord{175, 195, rgb(255, 128, 0)}};
    TextRecord t;
    t.text = "MMMMMMM";
    t.x = 110;
    t.y = 175;
    t.fontName = "Arial";
    t.size = 20;
    t.bold = true;
    t.color = rgb(0, 0, 255);
    rig.scene.texts = {t};
    rig.scene.balls = {Point{125, 170}, Point{150, 160}, Point{175, 170}};
    rig.scene.offPlayers = {player(115, 140, "1"), player(140, 150, "2")};
    rig.scene.defPlayers = {player(130, 145, "1"), player(160, 150, "2")};
    LineRecord l;
    l.color = rgb(255, 0, 255);
    l.pts = {{100, 152}, {200, 158}};
    LineRecord w = l;
    w.kind = 2;
    w.pts = {{150, 100}, {140, 200}};
    rig.scene.lines = {l, w};
    CurvePath path;
    for (int x = 100; x < 200; x += 2) {
        path.pts.push_back(Point{static_cast<float>(x), 155});
        path.pts.push_back(Point{145, static_cast<float>(x)});
    }
    rig.scene.ballCurves = {path};
    rig.drawing.colorLine = rgb(0, 255, 255);
    rig.drawing.colorOffFont = rgb(255, 255, 1); // white would read as "not painted"
    rig.editing.showCurves = true;
}

// Only layer `keep` of the busy spot (0 shadows .. 7 paths).
void keepOnly(PainterRig& rig, int keep) {
    SceneLists full = rig.scene;
    rig.scene = SceneLists{};
    switch (keep) {
    case 0:
        rig.scene.shadows = full.shadows;
        break;
    case 1:
        rig.scene.triangles = full.triangles;
        break;
    case 2:
        rig.scene.texts = full.texts;
        break;
    case 3:
        rig.scene.balls = full.balls;
        break;
    case 4:
        rig.scene.offPlayers = full.offPlayers;
        break;
    case 5:
        rig.scene.defPlayers = full.defPlayers;
        break;
    case 6:
        rig.scene.lines = full.lines;
        break;
    case 7:
        rig.scene.ballCurves = full.ballCurves;
        break;
    }
}

class LayerOrder : public testing::TestWithParam<int> {};

// Every pixel shows the topmost layer that paints it: later layers cover
// earlier ones, in the order court, shadows, triangles, texts, balls, offense,
// defense, lines, paths.
TEST_P(LayerOrder, LaterLayersCoverEarlierOnes) {
    constexpr int kLayers = 8;
    auto setUp = [](PainterRig& rig) {
        rig.drawing.court = 0;
        rig.drawing.courtColor = kWhite;
        rig.drawing.bodyType = GetParam();
        fillAllLayers(rig);
    };
    PainterRig full;
    setUp(full);
    full.painter.redrawPic(0, 0);
    const QImage all = full.canvas.snapshot();

    std::vector<QImage> solo;
    for (int k = 0; k < kLayers; ++k) {
        PainterRig rig;
        setUp(rig);
        keepOnly(rig, k);
        rig.painter.redrawPic(0, 0);
        solo.push_back(rig.canvas.snapshot());
    }
    std::vector<int> overlapWithBelow(kLayers, 0);
    int mismatches = 0;
    for (int y = 0; y < all.height(); ++y) {
        for (int x = 0; x < all.width(); ++x) {
            int top = -1;
            int below = -1;
            for (int k = kLayers - 1; k >= 0; --k) {
                if (PainterRig::pixelAt(solo[static_cast<std::size_t>(k)], x, y) != kWhite) {
                    if (top < 0) {
                        top = k;
                    } else if (below < 0) {
                        below = k;
                    }
                }
            }
            const Rgb expected =
                top < 0 ? kWhite : PainterRig::pixelAt(solo[static_cast<std::size_t>(top)], x, y);
            if (PainterRig::pixelAt(all, x, y) != expected) {
                ++mismatches;
            }
            if (top >= 0 && below >= 0) {
                ++overlapWithBelow[static_cast<std::size_t>(top)];
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    for (int k = 1; k < kLayers; ++k) {
        EXPECT_GT(overlapWithBelow[static_cast<std::size_t>(k)], 3) << "layer " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(TokensAndFigures, LayerOrder, testing::Values(0, 1));

struct RestoreCase {
    const char* name;
    std::function<void(PainterRig&)> paint;
    Rgb fillAfter = rgb(4, 5, 6); // an end marker leaves its line's colour
};

// Every painter puts pen, colours, style and font back; the two documented
// exceptions are checked by their own tests.
TEST(Painters, PutTheCanvasStateBack) {
    const RestoreCase cases[] = {
        {"court", [](PainterRig& r) { r.painter.drawCourt(); }},
        {"shadows", [](PainterRig& r) { r.painter.drawShadows(); }},
        {"triangles", [](PainterRig& r) { r.painter.drawTriangles(); }},
        {"balls", [](PainterRig& r) { r.painter.drawBalls(); }},
        {"paths", [](PainterRig& r) { r.painter.drawCurvePaths(); }},
        {"token", [](PainterRig& r) { r.painter.drawPlayer(30, 30, rgb(9, 9, 9), "7", kWhite); }},
        {"figure", [](PainterRig& r) { r.painter.drawBody("off", 0); }},
        {"curve", [](PainterRig& r) { r.painter.drawCurve(0, 0, 0, false); }, rgb(255, 0, 255)},
        {"segment", [](PainterRig& r) { r.painter.drawSegment(0, 0, 0, 0, 1, false, 2); }},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        PainterRig rig;
        fillAllLayers(rig);
        rig.scene.lines[0].curved = true;
        rig.drawing.lineWidth = 3;
        rig.canvas.setDrawWidth(2);
        rig.canvas.setForeColor(rgb(1, 2, 3));
        rig.canvas.setFillColor(rgb(4, 5, 6));
        rig.canvas.setDrawStyle(PenStyle::Dot);
        SurfaceFont f;
        f.name = "Courier New";
        f.size = 11;
        f.italic = true;
        f.charset = 161;
        rig.canvas.setFont(f);
        c.paint(rig);
        EXPECT_EQ(rig.canvas.drawWidth(), 2);
        EXPECT_EQ(rig.canvas.foreColor(), rgb(1, 2, 3));
        EXPECT_EQ(rig.canvas.fillColor(), c.fillAfter);
        EXPECT_EQ(rig.canvas.fillStyle(), FillStyle::Solid);
        EXPECT_EQ(rig.canvas.drawStyle(), PenStyle::Dot);
        EXPECT_EQ(rig.canvas.font(), f);
    }
}

TEST(RedrawPic, RubberBandReachesTheLineInProgressOnly) {
    PainterRig rig;
    rig.drawing.court = 0;
    rig.drawing.courtColor = kWhite;
    LineRecord l;
    l.color = rgb(255, 0, 0);
    l.pts = {{50, 50}};
    rig.scene.lines = {l};
    rig.editing.lineCurr = 0;
    rig.painter.redrawPic(200, 50);
    EXPECT_EQ(rig.at(150, 50), rgb(255, 0, 0));
    rig.editing.lineCurr = -1;
    rig.painter.redrawPic(200, 50);
    EXPECT_EQ(rig.at(150, 50), kWhite);
}

} // namespace
} // namespace tf
