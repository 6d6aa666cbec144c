// A canvas paints the same pixels for the same drawing whatever it painted
// before, and the same as a canvas that never remembered anything: drawings
// are edited step by step on one long-lived canvas, and every state is
// compared with a canvas that remembers nothing, through the same edits and
// fresh.

#include "platform/surface_probe.h"
#include "render/render_fixture.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tf {
namespace {

using test::PainterRig;

struct Drawing {
    SceneLists scene;
    int court = 0;
    int courtTexture = 0;
    int bodyType = 0;
    int lineWidth = 1;
    bool showCurves = false;
    int lineCurr = -1;
    Point mouse{0, 0};
};

void apply(PainterRig& rig, const Drawing& d) {
    rig.scene = d.scene;
    rig.drawing.court = d.court;
    rig.drawing.courtTexture = d.courtTexture;
    rig.drawing.bodyType = d.bodyType;
    rig.drawing.lineWidth = d.lineWidth;
    rig.editing.showCurves = d.showCurves;
    rig.editing.lineCurr = d.lineCurr;
}

// One canvas that remembers and one that does not, through the same
// repaints: they must agree on every pixel and the drawing state, and the
// pixels must be what a fresh canvas that remembers nothing paints (the
// drawing state may carry over from earlier repaints by design: the fill
// colour of the last end marker stays).
struct Canvases {
    Canvases() { twin.canvas.setRemembers(false); }
    PainterRig rig;
    PainterRig twin;
};

// Three repaints: each line is drawn, recorded, then replayed. False when
// any of them differs.
bool repaintAndCompare(Canvases& c, const Drawing& d, const std::string& what) {
    PainterRig fresh;
    fresh.canvas.setRemembers(false);
    apply(fresh, d);
    fresh.painter.redrawPic(d.mouse.x, d.mouse.y);
    apply(c.rig, d);
    apply(c.twin, d);
    bool same = true;
    for (int round = 1; round <= 3; ++round) {
        c.rig.painter.redrawPic(d.mouse.x, d.mouse.y);
        c.twin.painter.redrawPic(d.mouse.x, d.mouse.y);
        const std::string difference = probe::surfaceDifference(c.rig.canvas, c.twin.canvas);
        const bool asFresh = c.rig.canvas.image() == fresh.canvas.image();
        EXPECT_EQ(difference, "") << what << ", repaint " << round;
        EXPECT_TRUE(asFresh) << what << ", repaint " << round;
        same = same && difference.empty() && asFresh;
    }
    return same;
}

TEST(RepaintHistory, AShadowAtTheTopEdgeThenAWideLine) {
    Drawing d;
    d.scene.shadows = {ShadowRecord{117, -2, 155, 2, rgb(60, 60, 60)}};
    LineRecord line;
    line.kind = 1;
    line.color = rgb(250, 10, 10);
    line.pts = {{100, 1}, {200, 3}};
    d.scene.lines = {line};
    d.lineWidth = 2;
    Canvases canvases;
    repaintAndCompare(canvases, d, "shadow then line");
}

class Randomizer {
public:
    explicit Randomizer(unsigned seed) : m_random(seed) {}

    int number(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_random); }
    float place(float lo, float hi) {
        return std::uniform_real_distribution<float>(lo, hi)(m_random);
    }
    bool chance(int percent) { return number(1, 100) <= percent; }
    Rgb colour() {
        static const Rgb colours[] = {rgb(0, 0, 0), rgb(255, 255, 255), rgb(250, 10, 10),
                                      rgb(60, 60, 60), rgb(10, 20, 200)};
        return colours[number(0, 4)];
    }

    // Shadows as the file may hold them, flat ones along the edges included.
    ShadowRecord shadow() {
        const float x = place(-80, 340);
        const float y = chance(40) ? place(-4, 3) : place(-4, 330);
        const int w = chance(60) ? number(20, 400) : number(2, 60);
        const int h = chance(60) ? number(1, 6) : number(2, 60);
        return ShadowRecord{x, y, static_cast<std::int16_t>(x + w),
                            static_cast<std::int16_t>(y + h), colour()};
    }
    LineRecord line() {
        LineRecord l;
        l.kind = static_cast<std::uint8_t>(number(0, 4));
        l.curved = chance(40);
        l.color = colour();
        l.pts.clear();
        const int n = number(1, 4);
        for (int i = 0; i < n; ++i) {
            l.pts.push_back(point());
        }
        return l;
    }
    Point point() { return {place(-20, 380), chance(30) ? place(-3, 6) : place(-20, 340)}; }
    PlayerRecord player(int n) {
        PlayerRecord p;
        p.x = place(0, 340);
        p.y = place(0, 310);
        p.txt = std::to_string(n);
        p.angle = static_cast<std::int16_t>(number(0, 360));
        p.skin = rgb(150, 100, 70);
        return p;
    }

    Drawing drawing() {
        Drawing d;
        d.court = number(0, 3) == 0 ? 0 : 1;
        d.courtTexture = number(0, 1);
        d.bodyType = number(0, 1);
        d.lineWidth = number(1, 3);
        for (int i = number(0, 4); i > 0; --i) {
            appendShadow(d.scene.shadows, shadow());
        }
        for (int i = number(0, 2); i > 0; --i) {
            appendTriangle(d.scene.triangles,
                           TriangleRecord{place(0, 340), place(0, 320), colour()});
        }
        for (int i = number(0, 2); i > 0; --i) {
            appendBall(d.scene.balls, Point{place(10, 340), place(10, 320)});
        }
        for (int i = number(0, 2); i > 0; --i) {
            TextRecord t;
            t.text = "Play " + std::to_string(i);
            t.x = place(0, 300);
            t.y = place(10, 320);
            t.fontName = "Arial";
            t.size = static_cast<std::int16_t>(number(8, 14));
            t.color = colour();
            appendText(d.scene.texts, t);
        }
        for (int i = number(0, 3); i > 0; --i) {
            appendPlayer(d.scene.offPlayers, player(i));
            appendPlayer(d.scene.defPlayers, player(i));
        }
        for (int i = number(1, 6); i > 0; --i) {
            appendLine(d.scene.lines, line());
        }
        return d;
    }

    // One edit as the tools make them: a point moved, a line or a shadow
    // added, moved or taken away, a style changed, a line being drawn.
    void edit(Drawing& d) {
        LineList& lines = d.scene.lines;
        LineRecord& some = lines[static_cast<std::size_t>(number(0, int(lines.size()) - 1))];
        switch (number(0, 8)) {
        case 0:
            some.pts[static_cast<std::size_t>(number(0, int(some.pts.size()) - 1))] = point();
            break;
        case 1:
            appendLine(lines, line());
            break;
        case 2:
            if (lines.size() > 1) {
                lines.erase(lines.begin() + number(0, int(lines.size()) - 1));
            }
            break;
        case 3:
            d.lineWidth = number(1, 3);
            break;
        case 4:
            some.kind = static_cast<std::uint8_t>(number(0, 4));
            some.color = colour();
            some.curved = chance(40);
            break;
        case 5:
            appendShadow(d.scene.shadows, shadow());
            break;
        case 6:
            if (hasShadows(d.scene.shadows)) {
                d.scene.shadows.back() = shadow();
            }
            break;
        case 7:
            d.lineCurr = d.lineCurr == -1 ? number(0, int(lines.size()) - 1) : -1;
            d.mouse = point();
            break;
        default:
            d.showCurves = !d.showCurves;
            appendCurve(d.scene.offCurves, CurvePath{0, {point(), point(), point()}});
            break;
        }
    }

private:
    std::mt19937 m_random;
};

TEST(RepaintHistory, RandomDrawingsThroughEditsMatchACanvasWithoutMemory) {
    for (unsigned seed : {1u, 2u, 3u, 5u, 8u, 13u}) {
        Randomizer random(seed);
        Drawing d = random.drawing();
        Canvases canvases;
        for (int step = 0; step <= 10; ++step) {
            if (step > 0) {
                random.edit(d);
            }
            if (!repaintAndCompare(canvases, d,
                                   "seed " + std::to_string(seed) + ", edit " +
                                       std::to_string(step))) {
                break; // the first state of a seed that differs tells its story
            }
        }
    }
}

} // namespace
} // namespace tf
