// The canvas mouse under load: one handled drag move of a player with a ball
// on it over a busy sequence of tokens (two full repaints; goal at most 3 ms at
// line widths 1 and 2), and the recording of one point on a movement path that
// already holds 900 points (goal at most 2 us).

#include "bench_fixtures.h"
#include "editor/main_window_model.h"
#include "platform/scripted_services.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace tf;

// Sets only the position and the label; every other field keeps its default.
PlayerRecord player(float x, float y, int n) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = std::to_string(n);
    return p;
}

// 24 tokens, 10 balls, 50 lines, 20 texts, 10 shadows on the half court.
void busyTokens(MainWindowModel& m, int lineWidth) {
    // Both the timed model and the fresh reference model are filled by this function, so each of
    // them starts from the same drawing settings and tokens.
    DrawingState& d = m.state();
    d.court = 1;
    d.bodyType = 0;
    d.lineWidth = lineWidth;
    d.colorOff = rgb(200, 30, 30);
    d.colorDef = rgb(30, 30, 200);
    d.colorOffFont = kWhite;
    d.courtColor = rgb(46, 139, 87);
    SceneLists& s = m.scene();
    // Each list is cleared before it is filled, so whatever the model held at construction does
    // not add to the 12 + 12 players.
    s.offPlayers.clear();
    s.defPlayers.clear();
    for (int i = 0; i < 12; ++i) {
        const float x = 10 + 28 * static_cast<float>(i);
        s.offPlayers.push_back(player(x, 60, i + 1));
        s.defPlayers.push_back(player(x, 180, i + 1));
    }
    s.balls.clear();
    for (int i = 0; i < 10; ++i) {
        s.balls.push_back(Point{30 + 32 * static_cast<float>(i), 140});
    }
    // Player 0 stands at (10, 60), and the press at (20, 80) below falls on it and on this ball.
    s.balls[0] = Point{23, 83}; // lies on offense player 0
    s.lines.clear();
    for (int i = 0; i < 50; ++i) {
        LineRecord l;
        l.kind = static_cast<std::uint8_t>(i % 5);
        l.curved = i % 2 == 1;
        const float x = 10 + 6 * static_cast<float>(i);
        const float y = 20 + 5 * static_cast<float>(i % 10);
        l.pts = {{x, y}, {x + 40, y + 60}, {x + 10, y + 120}, {x + 60, y + 200}};
        s.lines.push_back(l);
    }
    s.texts.clear();
    for (int i = 0; i < 20; ++i) {
        TextRecord t;
        t.text = "Screen " + std::to_string(i);
        t.x = 20 + 15 * static_cast<float>(i);
        t.y = 40 + 12 * static_cast<float>(i);
        t.fontName = i % 2 ? "Arial" : "Times New Roman";
        t.size = static_cast<std::int16_t>(9 + i % 6);
        s.texts.push_back(t);
    }
    s.shadows.clear();
    for (int i = 0; i < 10; ++i) {
        const float x = 10 + 33 * static_cast<float>(i);
        s.shadows.push_back(ShadowRecord{x, 230, static_cast<std::int16_t>(x + 30),
                                         static_cast<std::int16_t>(255), rgb(60, 60, 60)});
    }
}

void BM_DragPlayerWithBall(benchmark::State& st) {
    ScriptedServices services;
    MainWindowModel m(services, UiLanguage{}, "/nonexistent/bench.rzf", false);
    busyTokens(m, static_cast<int>(st.range(0)));
    // The canvas is painted once before the press, so the timed moves repaint over a full scene.
    m.redrawPic(0, 0);
    CanvasMouse& mouse = m.mouse();
    mouse.pic_MouseDown(1, 0, 20, 80);
    // Index 0 in both dragOff and dragBall means the press grabbed offense player 0 and ball 0;
    // any other value would make the timed moves drag something else.
    if (m.editing().dragOff != 0 || m.editing().dragBall != 0) {
        st.SkipWithError("the press grabbed no player and ball");
        return;
    }
    bool there = false;
    // Moves alternate between (60, 100) and (20, 80), 40 right and 20 down and back again, so the
    // player never drifts off the canvas. After three iterations `there` is true and player 0
    // stands at (50, 80).
    for (auto _ : st) {
        there = !there;
        mouse.pic_MouseMove(1, 0, there ? 60 : 20, there ? 100 : 80);
    }
    // The player and its ball moved with the last move, and the canvas shows
    // them there as a fresh window's repaint of the same scene does.
    const float dx = there ? 40 : 0;
    const float dy = there ? 20 : 0;
    bench::check(st,
                 m.scene().offPlayers[0].x == 10 + dx && m.scene().offPlayers[0].y == 60 + dy &&
                     m.scene().balls[0] == (Point{23 + dx, 83 + dy}),
                 "the player and its ball are not where the last move put them");
    ScriptedServices freshServices;
    MainWindowModel fresh(freshServices, UiLanguage{}, "/nonexistent/bench.rzf", false);
    busyTokens(fresh, static_cast<int>(st.range(0)));
    // The fresh model gets the dragged scene and one repaint with no drag behind it, which gives
    // the reference picture.
    fresh.scene() = m.scene();
    fresh.redrawPic(0, 0);
    bench::check(st, services.messages().empty(), "the drag reported an error");
    bench::checkPicture(st, m.canvas().image(), fresh.canvas().image(),
                        "the canvas differs from a fresh repaint of the scene");
    // The release comes after the checks, so it cannot change the canvas they compared.
    mouse.pic_MouseUp(1, 0, 20, 80);
}
BENCHMARK(BM_DragPlayerWithBall)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Twelve paths of 900 points each; owner 11 is the last path, the one each timed call should
// extend.
void BM_RecordPathPoint900(benchmark::State& st) {
    ScriptedServices services;
    MainWindowModel m(services, UiLanguage{}, "/nonexistent/bench.rzf", false);
    CurveList paths;
    for (int owner = 0; owner < 12; ++owner) {
        CurvePath c;
        c.owner = static_cast<std::uint8_t>(owner);
        c.pts.assign(900, Point{1, 2});
        paths.push_back(c);
    }
    CanvasMouse& mouse = m.mouse();
    bool recorded = true;
    for (auto _ : st) {
        // The call comes first in the expression, so it runs on every iteration even after an
        // earlier failure.
        recorded = mouse.recordPathPoint(paths, 11, Point{3, 4}) && recorded;
        recorded = recorded && paths.back().pts.back() == Point{3, 4};
        // Dropping the recorded point brings the path back to 900 points, so each iteration
        // records onto a path of the same length.
        paths.back().pts.pop_back();
    }
    benchmark::DoNotOptimize(paths.back().pts.data());
    bench::check(st, recorded && services.messages().empty(),
                 "a point was not recorded at the end of its path");
    // Any path not of 900 points ending at (1, 2) would have kept a point meant for path 11.
    bool kept = paths.size() == 12;
    for (const CurvePath& c : paths) {
        kept = kept && c.pts.size() == 900 && c.pts.back() == Point{1, 2};
    }
    bench::check(st, kept, "a point went to another path");
}
BENCHMARK(BM_RecordPathPoint900)->Unit(benchmark::kNanosecond);

} // namespace

// The model paints on the canvas, so a QGuiApplication is used, on the offscreen platform unless
// another is set.
int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
