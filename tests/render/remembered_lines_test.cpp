// The canvas remembers each finished line whole (drawLines through
// PictureSurface::drawRemembered): whether a repaint draws a line, records it
// or replays it, the canvas must end up with the pixels and the drawing state
// that the same repaint gives on a fresh canvas, and a line that changed in
// any way must show its new pixels, never the remembered ones.

#include "platform/surface_probe.h"
#include "render/render_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tf {
namespace {

using test::PainterRig;

LineRecord makeLine(int kind, bool curved, Rgb c, std::vector<Point> pts) {
    LineRecord l;
    l.kind = static_cast<std::uint8_t>(kind);
    l.curved = curved;
    l.color = c;
    l.pts = std::move(pts);
    return l;
}

// Every style straight and curved, with lines long and short, off the edges,
// of one point and of two equal points, over a court with line art.
std::vector<LineRecord> everyStyle() {
    std::vector<LineRecord> lines;
    for (int kind = 0; kind < 5; ++kind) {
        for (bool curved : {false, true}) {
            const float x = 20 + 65 * static_cast<float>(kind);
            const float y = curved ? 170.5f : 15.25f;
            const Rgb c = kind % 2 ? rgb(250, 250, 250) : rgb(10, 20, 200 + kind);
            lines.push_back(
                makeLine(kind, curved, c, {{x, y}, {x + 40, y + 60}, {x + 10.5f, y + 120}}));
        }
    }
    lines.push_back(makeLine(1, false, rgb(0, 0, 0), {{-30, -20}, {60, 40}, {400, 100}}));
    lines.push_back(makeLine(2, true, rgb(0, 0, 0), {{300, 300}, {380, 350}, {320, 250}}));
    lines.push_back(makeLine(4, false, rgb(90, 0, 0), {{100, 100}}));
    lines.push_back(makeLine(3, true, rgb(90, 0, 0), {{140, 100}, {140, 100}}));
    lines.push_back(makeLine(0, false, rgb(0, 90, 0), {{10, 300}, {350, 20}}));
    return lines;
}

struct LineScene {
    std::vector<LineRecord> lines = everyStyle();
    int lineWidth = 1;
    PenStyle canvasStyle = PenStyle::Solid;
    ScaleMode scale = ScaleMode::Pixels;
    int lineCurr = -1;
    Point mouse{200, 150};
};

void apply(PainterRig& rig, const LineScene& s) {
    rig.scene.lines = s.lines;
    rig.drawing.lineWidth = s.lineWidth;
    rig.canvas.setDrawStyle(s.canvasStyle);
    rig.canvas.setScaleMode(s.scale);
    rig.editing.lineCurr = s.lineCurr;
}

void repaint(PainterRig& rig, const LineScene& s) {
    rig.painter.redrawPic(s.mouse.x, s.mouse.y);
}

// The canvas must hold what one repaint of the setup gives on a fresh canvas,
// pixels and drawing state.
void expectAsFresh(PainterRig& rig, const LineScene& s, const std::string& what) {
    PainterRig fresh;
    apply(fresh, s);
    repaint(fresh, s);
    EXPECT_EQ(probe::surfaceDifference(rig.canvas, fresh.canvas), "") << what;
}

// Drawn, recorded, then replayed twice.
void repaintFourTimes(PainterRig& rig, const LineScene& s, const std::string& what) {
    for (int round = 1; round <= 4; ++round) {
        repaint(rig, s);
        expectAsFresh(rig, s, what + " repaint " + std::to_string(round));
    }
}

TEST(RememberedLines, ReplayedLinesMatchAFreshCanvas) {
    for (int width : {1, 2, 3}) {
        for (PenStyle style : {PenStyle::Solid, PenStyle::Dot}) {
            for (ScaleMode scale : {ScaleMode::Pixels, ScaleMode::Twips}) {
                LineScene s;
                s.lineWidth = width;
                s.canvasStyle = style;
                s.scale = scale;
                if (scale == ScaleMode::Twips) {
                    for (LineRecord& l : s.lines) {
                        for (Point& p : l.pts) {
                            p = {p.x * 15, p.y * 15};
                        }
                    }
                }
                PainterRig rig;
                apply(rig, s);
                const std::string what = "width " + std::to_string(width) + " style " +
                                         std::to_string(static_cast<int>(style)) + " scale " +
                                         std::to_string(static_cast<int>(scale));
                repaintFourTimes(rig, s, what);
                // The lines really were remembered.
                EXPECT_GT(rig.canvas.strokes().groups().runCount(), 0u) << what;
            }
        }
    }
}

TEST(RememberedLines, AChangedLineShowsItsNewPixels) {
    struct Change {
        const char* name;
        std::function<void(LineScene&)> apply;
    };
    const Change changes[] = {
        {"point moved a pixel", [](LineScene& s) { s.lines[0].pts[1].x += 1; }},
        {"point moved a hair", [](LineScene& s) { s.lines[3].pts[2].y += 0.25f; }},
        {"curve point moved", [](LineScene& s) { s.lines[5].pts[0].x -= 7; }},
        {"point added",
         [](LineScene& s) {
             s.lines[2].pts.push_back({200, 90});
         }},
        {"point removed", [](LineScene& s) { s.lines[7].pts.pop_back(); }},
        {"colour", [](LineScene& s) { s.lines[4].color = rgb(255, 0, 0); }},
        {"kind", [](LineScene& s) { s.lines[6].kind = 1; }},
        {"curved", [](LineScene& s) { s.lines[8].curved = false; }},
        {"straightened", [](LineScene& s) { s.lines[1].curved = false; }},
        {"line width", [](LineScene& s) { s.lineWidth = 2; }},
        {"canvas pen style", [](LineScene& s) { s.canvasStyle = PenStyle::Dash; }},
        {"lines swapped", [](LineScene& s) { std::swap(s.lines[0], s.lines[9]); }},
        {"line in progress", [](LineScene& s) { s.lineCurr = 3; }},
        {"pointer of the line in progress",
         [](LineScene& s) {
             s.lineCurr = 3;
             s.mouse = {40, 250};
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        LineScene before;
        PainterRig rig;
        apply(rig, before);
        repaintFourTimes(rig, before, "before");
        LineScene after = before;
        change.apply(after);
        apply(rig, after);
        repaintFourTimes(rig, after, "changed");
        // Back again: what was remembered of the first setup still holds.
        apply(rig, before);
        repaintFourTimes(rig, before, "back");
    }
}

TEST(RememberedLines, ForgottenWithTheCanvasStrokes) {
    LineScene s;
    PainterRig rig;
    apply(rig, s);
    repaintFourTimes(rig, s, "remembered");
    EXPECT_GT(rig.canvas.strokes().groups().size(), 0u);
    rig.canvas.strokes().clear();
    EXPECT_EQ(rig.canvas.strokes().groups().size(), 0u);
    repaintFourTimes(rig, s, "after forgetting");
}

} // namespace
} // namespace tf
