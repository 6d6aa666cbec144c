// Playback speed. Goals: one tick (the step of every item plus the frame) on
// the narrow canvas with 12 + 12 body figures and 10 balls at most 0.5 ms,
// with tokens at most 0.3 ms; the full-screen copy of a frame at factor 1.4
// at most 1 ms; the real clock at speed 9 (2 ms) delivers at least 450 ticks
// a second in an event loop.

#include "animation/anim_step.h"
#include "animation/animation.h"
#include "bench_fixtures.h"
#include "document/editing_state.h"
#include "editor/full_screen_layout.h"
#include "platform/clock_timer.h"
#include "platform/scripted_services.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tf;

PlayerRecord item(float x, float y, const std::string& txt, int n) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = txt;
    p.angle = static_cast<std::int16_t>(30 * n);
    p.body = static_cast<std::int16_t>(n % 4);
    p.skin = rgb(150, 100, 70);
    return p;
}

// A drawing on the narrow court: 12 players a side and 10 balls, every item
// travelling a long oblique way so that no tick ends the segment.
struct Stage {
    ScriptedServices services;
    DrawingState drawing;
    SceneLists scene;
    AnimationLists lists;
    EditingState editing;
    PictureSurface canvas{361, 330};
    WorkBitmaps work;
    ManualTimer timer;
    SequenceStore store{drawing, scene, services};
    CanvasPainter painter{canvas, work, scene, drawing, editing, services};
    Animation animation{drawing, lists, store, painter, work, timer};

    explicit Stage(bool figures) {
        drawing.court = 1;
        drawing.bodyType = figures ? 1 : 0;
        drawing.colorOff = rgb(200, 30, 30);
        drawing.colorDef = rgb(30, 30, 200);
        drawing.colorOffFont = kWhite;
        drawing.colorDefFont = rgb(255, 255, 0);
        drawing.courtColor = rgb(46, 139, 87);
        painter.setAnimationLists(&lists);
        lists.animOffFrom.clear();
        lists.animOffTo.clear();
        lists.animDefFrom.clear();
        lists.animDefTo.clear();
        lists.animBallFrom.clear();
        lists.animBallTo.clear();
        for (int i = 0; i < 12; ++i) {
            const float y = 20.0f + 25.0f * static_cast<float>(i);
            lists.animOffFrom.push_back(item(20, y, std::to_string(i + 1), i));
            lists.animOffTo.push_back(item(5000, y + 3000, std::to_string(i + 1), i));
            lists.animDefFrom.push_back(item(300, y, std::to_string(i + 1), i + 1));
            lists.animDefTo.push_back(item(-5000, y + 3000, std::to_string(i + 1), i + 1));
        }
        for (int i = 0; i < 10; ++i) {
            const float x = 40.0f + 30.0f * static_cast<float>(i);
            lists.animBallFrom.push_back(item(x, 30, std::to_string(i), 0));
            lists.animBallTo.push_back(item(x + 2000, 5000, std::to_string(i), 0));
        }
        lists.animOffCur = lists.animOffFrom;
        lists.animDefCur = lists.animDefFrom;
        lists.animBallCur = lists.animBallFrom;
        animation.state().animStepLength = 3;
        painter.drawCourt();
    }

    // One tick as the clock runs it: the step, then the frame. The items
    // keep within the canvas by starting over every 60 ticks.
    void tick() {
        AnimationState& s = animation.state();
        s.animStep = s.animStep % 60 + 1;
        animPlayersStep(lists, s);
        animation.drawAnimFrame(0, 0);
    }
};

void BM_AnimTick(benchmark::State& state) {
    Stage stage(state.range(0) == 1);
    for (auto _ : state) {
        stage.tick();
        benchmark::DoNotOptimize(stage.canvas.image().constBits());
    }
}
BENCHMARK(BM_AnimTick)->ArgName("figures")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_AnimStepOnly(benchmark::State& state) {
    Stage stage(true);
    AnimationState& s = stage.animation.state();
    for (auto _ : state) {
        s.animStep = s.animStep % 60 + 1;
        animPlayersStep(stage.lists, s);
        benchmark::DoNotOptimize(stage.lists.animOffCur.data());
    }
}
BENCHMARK(BM_AnimStepOnly)->Unit(benchmark::kMicrosecond);

void BM_FullScreenCopy(benchmark::State& state) {
    Stage stage(true);
    stage.tick();
    const RenderSurface r = fitRenderSurface(1280, 800, QSize(361, 330));
    for (auto _ : state) {
        QImage big = stretchFrame(stage.canvas.image(), r.rect.size());
        benchmark::DoNotOptimize(big.constBits());
    }
    state.counters["scale"] = r.scale;
}
BENCHMARK(BM_FullScreenCopy)->Unit(benchmark::kMicrosecond);

// The program's clock at 2 ms for 2 seconds in an event loop, each tick
// stepping and painting a frame of body figures.
void BM_ClockAtSpeed9(benchmark::State& state) {
    Stage stage(true);
    for (auto _ : state) {
        std::unique_ptr<ClockTimer> clock = makePreciseTimer();
        long ticks = 0;
        clock->setHandler([&] {
            stage.tick();
            ++ticks;
        });
        clock->setInterval(2);
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        QElapsedTimer elapsed;
        elapsed.start();
        clock->setEnabled(true);
        loop.exec();
        clock->setEnabled(false);
        state.counters["ticks_per_s"] =
            static_cast<double>(ticks) * 1000.0 / static_cast<double>(elapsed.elapsed());
    }
}
BENCHMARK(BM_ClockAtSpeed9)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
