// The full repaint of the canvas: a busy sequence (goal: at most 4 ms) and a
// plain one (goal: at most 1 ms), plus the layers of the busy one on their own
// to show where the time goes.

#include "bench_fixtures.h"
#include "platform/raster_ops.h"
#include "platform/scripted_services.h"
#include "render/canvas_painter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace tf;

struct Board {
    PictureSurface canvas{361, 330};
    WorkBitmaps work;
    SceneLists scene;
    DrawingState drawing;
    EditingState editing;
    ScriptedServices services;
    CanvasPainter painter{canvas, work, scene, drawing, editing, services};

    Board() {
        drawing.colorOff = rgb(200, 30, 30);
        drawing.colorDef = rgb(30, 30, 200);
        drawing.colorOffFont = kWhite;
        drawing.colorDefFont = rgb(255, 255, 0);
        drawing.colorLine = rgb(0, 0, 0);
        drawing.courtColor = rgb(46, 139, 87);
    }
};

PlayerRecord player(float x, float y, int n, int angle) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = std::to_string(n);
    p.angle = static_cast<std::int16_t>(angle);
    p.body = static_cast<std::int16_t>(n % 4);
    p.skin = rgb(150, 100, 70);
    return p;
}

// A wandering path of `count` points starting at (x, y).
CurvePath path(int owner, float x, float y, int count) {
    CurvePath c;
    c.owner = static_cast<std::uint8_t>(owner);
    c.pts.clear();
    for (int i = 0; i < count; ++i) {
        const double t = i / 900.0;
        c.pts.push_back(Point{static_cast<float>(x + 120 * t + 15 * std::sin(t * 20)),
                              static_cast<float>(y + 60 * std::sin(t * 5 + owner))});
    }
    return c;
}

void busySequence(Board& b) {
    b.drawing.court = 3;
    b.drawing.courtTexture = 1;
    b.drawing.useTexture = 1;
    b.drawing.bodyType = 1;
    b.drawing.lineWidth = 2;
    b.scene.offPlayers.clear();
    b.scene.defPlayers.clear();
    b.scene.offCurves.clear();
    b.scene.defCurves.clear();
    b.scene.ballCurves.clear();
    for (int i = 0; i < 12; ++i) {
        const float x = 20 + 40 * static_cast<float>(i);
        b.scene.offPlayers.push_back(player(x, 60, i + 1, 15 * i));
        b.scene.defPlayers.push_back(player(x, 180, i + 1, 360 - 20 * i));
        b.scene.offCurves.push_back(path(i, x + 25, 85, 900));
        b.scene.defCurves.push_back(path(i, x + 25, 205, 900));
    }
    b.scene.balls.clear();
    for (int i = 0; i < 10; ++i) {
        b.scene.balls.push_back(Point{40 + 48 * static_cast<float>(i), 140});
        b.scene.ballCurves.push_back(path(i, 40 + 48 * static_cast<float>(i), 140, 900));
    }
    b.scene.lines.clear();
    for (int i = 0; i < 50; ++i) {
        LineRecord l;
        l.kind = static_cast<std::uint8_t>(i % 5);
        l.curved = i % 2 == 1;
        l.color = i % 3 == 0 ? rgb(0, 0, 0) : rgb(255, 255, 255);
        const float x = 10 + 10 * static_cast<float>(i);
        const float y = 20 + 5 * static_cast<float>(i % 10);
        l.pts = {{x, y}, {x + 40, y + 60}, {x + 10, y + 120}, {x + 60, y + 200}};
        b.scene.lines.push_back(l);
    }
    b.scene.texts.clear();
    for (int i = 0; i < 20; ++i) {
        TextRecord t;
        t.text = "Screen " + std::to_string(i);
        t.x = 20 + 25 * static_cast<float>(i);
        t.y = 40 + 12 * static_cast<float>(i);
        t.fontName = i % 2 ? "Arial" : "Times New Roman";
        t.size = static_cast<std::int16_t>(9 + i % 6);
        t.bold = i % 3 == 0;
        t.color = rgb(255, 255, 255);
        b.scene.texts.push_back(t);
    }
    b.scene.shadows.clear();
    for (int i = 0; i < 10; ++i) {
        const float x = 30 + 45 * static_cast<float>(i);
        b.scene.shadows.push_back(ShadowRecord{x, 230, static_cast<std::int16_t>(x + 40),
                                               static_cast<std::int16_t>(255), rgb(60, 60, 60)});
    }
    b.scene.triangles = {TriangleRecord{100, 250, rgb(255, 0, 0)},
                         TriangleRecord{300, 250, rgb(255, 0, 0)}};
    b.editing.showCurves = true;
}

void plainSequence(Board& b) {
    b.drawing.court = 1;
    b.drawing.courtTexture = 0;
    b.drawing.useTexture = 0;
    b.drawing.bodyType = 0;
    b.scene.offPlayers.clear();
    b.scene.defPlayers.clear();
    for (int i = 0; i < 12; ++i) {
        const float x = 20 + 27 * static_cast<float>(i);
        b.scene.offPlayers.push_back(player(x, 60, i + 1, 0));
        b.scene.defPlayers.push_back(player(x, 200, i + 1, 0));
    }
    b.scene.balls = {Point{180, 150}};
    b.scene.lines.clear();
    for (int k = 0; k < 5; ++k) {
        LineRecord l;
        l.kind = static_cast<std::uint8_t>(k);
        const float x = 40 + 60 * static_cast<float>(k);
        l.pts = {{x, 100}, {x + 30, 160}, {x + 10, 250}};
        b.scene.lines.push_back(l);
    }
}

// A board that remembers nothing: its canvas and every work bitmap draw each
// shape, group and text afresh with fonts built afresh, and the player
// library keeps nothing for them. Its first repaint paints the court rather
// than copy a kept one; the art it paints with is loaded as for any board.
void forgetEverything(Board& b) {
    for (PictureSurface* s :
         {&b.canvas, &b.work.p, &b.work.pMask, &b.work.pKrug, &b.work.pKrugMask, &b.work.pBall}) {
        s->setRemembers(false);
    }
}

// The check of a timed repaint: the canvas holds what the first repaint of
// the same scene gives on a fresh board that remembers nothing (so that a
// cache at fault cannot spoil both pictures alike), that picture shows more
// than the court, and no drawing error was reported.
void checkRepaint(benchmark::State& state, Board& b, const std::function<void(Board&)>& setUp) {
    Board court;
    forgetEverything(court);
    setUp(court);
    court.painter.drawCourt();
    Board fresh;
    forgetEverything(fresh);
    setUp(fresh);
    fresh.painter.redrawPic(0, 0);
    bench::check(state, b.services.messages().empty(), "the repaint reported an error");
    bench::check(state, !(fresh.canvas.image() == court.canvas.image()),
                 "the scene paints nothing but the court");
    bench::checkPicture(state, b.canvas.image(), fresh.canvas.image(),
                        "the repaint differs from one on a fresh canvas that remembers nothing");
}

void BM_RedrawBusy(benchmark::State& state) {
    const auto setUp = [width = static_cast<int>(state.range(0))](Board& b) {
        busySequence(b);
        b.drawing.lineWidth = width;
    };
    Board b;
    setUp(b);
    for (auto _ : state) {
        b.painter.redrawPic(0, 0);
        benchmark::DoNotOptimize(b.canvas.image().constBits());
    }
    checkRepaint(state, b, setUp);
}
BENCHMARK(BM_RedrawBusy)->ArgName("lineWidth")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The busy repaint with nothing remembered: the first repaint of a scene,
// before the canvas knows its one-pixel shapes (a drag repaints them again).
void BM_RedrawBusyFirst(benchmark::State& state) {
    const auto setUp = [width = static_cast<int>(state.range(0))](Board& b) {
        busySequence(b);
        b.drawing.lineWidth = width;
    };
    Board b;
    setUp(b);
    for (auto _ : state) {
        b.canvas.strokes().clear();
        b.painter.redrawPic(0, 0);
        benchmark::DoNotOptimize(b.canvas.image().constBits());
    }
    checkRepaint(state, b, setUp);
}
BENCHMARK(BM_RedrawBusyFirst)->ArgName("lineWidth")->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_RedrawPlain(benchmark::State& state) {
    Board b;
    plainSequence(b);
    for (auto _ : state) {
        b.painter.redrawPic(0, 0);
        benchmark::DoNotOptimize(b.canvas.image().constBits());
    }
    checkRepaint(state, b, plainSequence);
}
BENCHMARK(BM_RedrawPlain)->Unit(benchmark::kMicrosecond);

// How a repaint grows with the lines: the plain sequence with 10, 100 or 1000
// lines of every style, straight and curved, at line width 2.
void BM_RedrawLines(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto setUp = [count](Board& b) {
        plainSequence(b);
        b.drawing.lineWidth = 2;
        b.scene.lines.clear();
        for (int i = 0; i < count; ++i) {
            LineRecord l;
            l.kind = static_cast<std::uint8_t>(i % 5);
            l.curved = i % 2 == 1;
            l.color = i % 3 == 0 ? rgb(0, 0, 0) : rgb(255, 255, 255);
            const float x = 10 + static_cast<float>((i * 7) % 300);
            const float y = 20 + static_cast<float>((i * 13) % 100);
            l.pts = {{x, y}, {x + 40, y + 60}, {x + 10, y + 120}, {x + 60, y + 200}};
            b.scene.lines.push_back(l);
        }
    };
    Board b;
    setUp(b);
    const QImage courtOnly = [&] {
        LineList none;
        std::swap(none, b.scene.lines);
        b.painter.redrawPic(0, 0);
        std::swap(none, b.scene.lines);
        return b.canvas.snapshot();
    }();
    for (auto _ : state) {
        b.painter.redrawPic(0, 0);
        benchmark::DoNotOptimize(b.canvas.image().constBits());
    }
    if (b.canvas.image() == courtOnly || !b.services.messages().empty()) {
        state.SkipWithError("the lines were not painted");
    }
    checkRepaint(state, b, setUp);
    state.counters["lines"] = count;
}
BENCHMARK(BM_RedrawLines)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One layer of the busy sequence: 0 the court, 1 shadows and triangles,
// 2 texts, 3 balls, 4 players, 5 lines, 6 path dots.
void paintLayer(Board& b, int layer) {
    switch (layer) {
    case 0:
        b.painter.drawCourt();
        break;
    case 1:
        b.painter.drawShadows();
        b.painter.drawTriangles();
        break;
    case 2:
        b.painter.drawTexts();
        break;
    case 3:
        b.painter.drawBalls();
        break;
    case 4:
        for (int i = 0; i < 12; ++i) {
            b.painter.drawBody("off", i);
            b.painter.drawBody("def", i);
        }
        break;
    case 5:
        b.painter.drawLines(0, 0);
        break;
    case 6:
        b.painter.drawCurvePaths();
        break;
    }
}

// The busy sequence's layers one by one (the court stays from the set-up).
void BM_BusyLayer(benchmark::State& state) {
    const int layer = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    Board b;
    busySequence(b);
    b.drawing.lineWidth = width;
    b.painter.redrawPic(0, 0);
    for (auto _ : state) {
        paintLayer(b, layer);
        benchmark::DoNotOptimize(b.canvas.image().constBits());
    }
    // The layer painted once more on a fresh board's repaint, on a board that
    // remembers nothing: the court alone is painted on a canvas that never
    // held it.
    Board fresh;
    forgetEverything(fresh);
    busySequence(fresh);
    fresh.drawing.lineWidth = width;
    if (layer != 0) {
        fresh.painter.redrawPic(0, 0);
    }
    paintLayer(fresh, layer);
    // The layer on the court alone (the court on a blank canvas) shows.
    Board bare;
    busySequence(bare);
    bare.drawing.lineWidth = width;
    const QImage blank = bare.canvas.snapshot();
    bare.painter.drawCourt();
    const QImage courtOnly = bare.canvas.snapshot();
    if (layer != 0) {
        paintLayer(bare, layer);
    }
    bench::check(state, b.services.messages().empty(), "the layer reported an error");
    bench::check(state, !(bare.canvas.image() == (layer == 0 ? blank : courtOnly)),
                 "the layer paints nothing");
    bench::checkPicture(state, b.canvas.image(), fresh.canvas.image(),
                        "the layer differs from one on a fresh canvas that remembers nothing");
}
BENCHMARK(BM_BusyLayer)
    ->ArgNames({"layer", "lineWidth"})
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {2}})
    ->Args({5, 1})
    ->Unit(benchmark::kMicrosecond);

// The surface calls the line painters make most, 1000 of each: 5-unit pieces,
// wave arcs of radius 2.5, path dots and arrowheads.
void surfaceCalls(PictureSurface& canvas, int kind) {
    for (int i = 0; i < 1000; ++i) {
        const double x = 10 + (i % 100) * 5;
        const double y = 10 + (i / 100) * 20;
        switch (kind) {
        case 0:
            canvas.line(x, y, x + 3, y + 4, rgb(255, 0, 0));
            break;
        case 1:
            canvas.arc(x + 2.5, y, 2.5, 0, 3.141, rgb(255, 0, 0));
            break;
        case 2:
            canvas.pset(x, y, rgb(255, 0, 0));
            break;
        case 3:
            Polygon(canvas, {QPoint(static_cast<int>(x), static_cast<int>(y)),
                             QPoint(static_cast<int>(x) - 6, static_cast<int>(y) + 3),
                             QPoint(static_cast<int>(x) - 6, static_cast<int>(y) - 3)});
            break;
        }
    }
}

void BM_SurfaceCalls(benchmark::State& state) {
    PictureSurface canvas(530, 290);
    const int kind = static_cast<int>(state.range(0));
    canvas.setDrawWidth(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        surfaceCalls(canvas, kind);
        benchmark::DoNotOptimize(canvas.image().constBits());
    }
    PictureSurface direct = bench::surfaceWithoutMemory();
    direct.setDrawWidth(canvas.drawWidth());
    surfaceCalls(direct, kind);
    const QImage want = bench::corner(direct, canvas.width(), canvas.height());
    bench::check(state, !(want == PictureSurface(530, 290).image()), "the calls paint nothing");
    bench::checkPicture(state, canvas.image(), want, "the calls differ from ones drawn directly");
}
BENCHMARK(BM_SurfaceCalls)
    ->ArgNames({"call", "width"})
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2}})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
