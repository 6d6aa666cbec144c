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

#include <cmath>
#include <memory>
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

    // courtShown false leaves the canvas blank: the first frame paints the
    // court rather than copying the picture kept of it.
    explicit Stage(bool withFigures, bool courtShown = true) : figures(withFigures) {
        drawing.court = 1;
        drawing.bodyType = withFigures ? 1 : 0;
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
        animation.state().animStepLength = kStepLength;
        if (courtShown) {
            painter.drawCourt();
        }
    }

    static constexpr int kStepLength = 3;
    const bool figures;

    // The step of one tick. The items keep within the canvas by starting
    // over every 60 ticks.
    void step() {
        AnimationState& s = animation.state();
        s.animStep = s.animStep % 60 + 1;
        animPlayersStep(lists, s);
    }
    // One tick as the clock runs it: the step, then the frame.
    void tick() {
        step();
        animation.drawAnimFrame(0, 0);
    }
};

// The check of timed steps: every item stands kStepLength units a step from
// its start, as a fresh stage puts it at the same step; with `frame`, the
// canvas holds the frame a fresh stage paints for that step (its court
// painted, nothing remembered), which shows more than the court.
void checkSteps(benchmark::State& state, Stage& stage, bool frame) {
    const int step = stage.animation.state().animStep;
    bench::check(state, step >= 1 && step <= 60, "no step was taken");
    const double way = Stage::kStepLength * step;
    const auto onTheirWay = [way](const PlayerList& from, const PlayerList& cur) {
        if (cur.size() != from.size()) {
            return false;
        }
        for (std::size_t i = 0; i < cur.size(); ++i) {
            if (std::abs(std::hypot(cur[i].x - from[i].x, cur[i].y - from[i].y) - way) > 1e-3) {
                return false;
            }
        }
        return true;
    };
    const AnimationLists& l = stage.lists;
    bench::check(state,
                 onTheirWay(l.animOffFrom, l.animOffCur) &&
                     onTheirWay(l.animDefFrom, l.animDefCur) &&
                     onTheirWay(l.animBallFrom, l.animBallCur),
                 "an item is not " + std::to_string(way) + " units along its way at step " +
                     std::to_string(step));
    Stage fresh(stage.figures, false);
    fresh.animation.state().animStep = step - 1;
    if (frame) {
        fresh.tick();
    } else {
        fresh.step();
    }
    bench::check(state,
                 l.animOffCur == fresh.lists.animOffCur && l.animDefCur == fresh.lists.animDefCur &&
                     l.animBallCur == fresh.lists.animBallCur,
                 "the items stand elsewhere than on a fresh stage at step " + std::to_string(step));
    if (frame) {
        const Stage court(stage.figures);
        bench::check(state, !(fresh.canvas.image() == court.canvas.image()),
                     "the frame shows nothing but the court");
        bench::checkPicture(state, stage.canvas.image(), fresh.canvas.image(),
                            "the frame differs from one on a fresh canvas");
    }
}

void BM_AnimTick(benchmark::State& state) {
    Stage stage(state.range(0) == 1);
    for (auto _ : state) {
        stage.tick();
        benchmark::DoNotOptimize(stage.canvas.image().constBits());
    }
    checkSteps(state, stage, true);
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
    checkSteps(state, stage, false);
}
BENCHMARK(BM_AnimStepOnly)->Unit(benchmark::kMicrosecond);

void BM_FullScreenCopy(benchmark::State& state) {
    Stage stage(true);
    stage.tick();
    const RenderSurface r = fitRenderSurface(1280, 800, QSize(361, 330));
    QImage big;
    for (auto _ : state) {
        big = stretchFrame(stage.canvas.image(), r.rect.size());
        benchmark::DoNotOptimize(big.constBits());
    }
    state.counters["scale"] = r.scale;
    // Each pixel of the copy shows the frame's pixel under its centre, or
    // one beside it where the copier's fixed-point steps round the other
    // way: no pixel is smoothed, none comes from farther off, and few come
    // from beside.
    const QImage& frame = stage.canvas.image();
    const QSize size = r.rect.size();
    long beside = 0;
    std::string farOff;
    for (int y = 0; y < big.height() && y < size.height() && farOff.empty(); ++y) {
        const int fy = static_cast<int>((2LL * y + 1) * frame.height() / (2LL * size.height()));
        for (int x = 0; x < big.width() && x < size.width(); ++x) {
            const int fx = static_cast<int>((2LL * x + 1) * frame.width() / (2LL * size.width()));
            const QRgb got = big.pixel(x, y);
            if (got == frame.pixel(fx, fy)) {
                continue;
            }
            ++beside;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    near = frame.valid(fx + dx, fy + dy) && got == frame.pixel(fx + dx, fy + dy);
                }
            }
            if (!near && farOff.empty()) {
                farOff = "pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                         ") of the copy is not the frame's";
            }
        }
    }
    bench::check(state, farOff.empty(), farOff);
    bench::check(state, beside * 100 <= static_cast<long>(size.width()) * size.height(),
                 std::to_string(beside) + " pixels of the copy come from beside their place");
    bench::check(state, big.size() == size && size.width() > frame.width(),
                 "the copy is not of the full screen's size");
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
        bench::check(state, ticks > 0, "the clock never ticked");
        bench::check(state, stage.animation.state().animStep == (ticks - 1) % 60 + 1,
                     "the step does not follow the ticks");
    }
    checkSteps(state, stage, true);
}
BENCHMARK(BM_ClockAtSpeed9)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
