// The eraser on a busy sequence of a 100-sequence drawing (about 8 MB) kept on
// a tmpfs (/dev/shm), so that the disk's own sync time is not measured. Goals:
// a hit (finding the element, removing it with its keys and saving the
// sequence in one replacement of the file) at most 15 ms; a miss at most 20 us.

#include "bench_fixtures.h"
#include "document/sequence_store.h"
#include "editor/eraser.h"
#include "platform/picture_surface.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

namespace tf {
namespace {

constexpr int kSequences = 100;
constexpr int kShown = 50;

// The shared busy sequence with four balls (the paths of balls 0 and 2 come
// after them in the list) and 20 triangles.
SceneLists busySequence(int seq) {
    SceneLists s = bench::busySequence(seq);
    for (int i = 0; i < 4; ++i) {
        appendBall(s.balls, Point{120 + 40.0f * static_cast<float>(i), 200});
    }
    for (std::uint8_t owner : {0, 2}) {
        CurvePath half = bench::busyPath(owner, seq);
        half.pts.resize(450);
        appendCurve(s.ballCurves, half);
    }
    for (int i = 0; i < 20; ++i) {
        appendTriangle(s.triangles, TriangleRecord{200 + static_cast<float>(i), 20, 255});
    }
    return s;
}

struct BusyDrawing {
    QTemporaryDir dir{QStringLiteral("/dev/shm/tactiform-bench-XXXXXX")};
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    PictureSurface canvas{360, 330};
    std::unique_ptr<SequenceStore> store;
    TextMeasure measure;

    BusyDrawing() {
        state.drawingFile = dir.filePath(QStringLiteral("busy.rzf")).toStdString();
        store = std::make_unique<SequenceStore>(state, scene, services);
        for (int seq = 1; seq <= kSequences; ++seq) {
            state.seqCurr = seq;
            scene = busySequence(seq);
            store->saveFrame(seq, false);
        }
        SurfaceFont font;
        font.name = QStringLiteral("Arial");
        font.size = 8;
        canvas.setFont(font);
        measure = canvasTextMeasure(canvas, 238);
        restore();
    }
    void restore() {
        state.seqCurr = kShown;
        scene = busySequence(kShown);
        store->saveFrame(kShown, false);
    }
    static BusyDrawing& get() {
        static BusyDrawing drawing;
        return drawing;
    }
};

// range(0) 1: the click comes a moment after the last write of the drawing,
// as a coach's clicks do (the file's times then vouch for the cached text);
// 0: at once, so the file is read again and compared byte by byte.
void eraseHit(benchmark::State& st, float x, float y) {
    BusyDrawing& d = BusyDrawing::get();
    const bool settle = st.range(0) == 1;
    d.restore();
    for (auto _ : st) {
        const auto start = std::chrono::steady_clock::now();
        const bool erased = eraseObjectAt(*d.store, d.state, d.scene, d.measure, x, y);
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!erased) {
            st.SkipWithError("nothing was erased");
        }
        d.restore();
        if (settle) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }
    st.counters["file_MB"] =
        static_cast<double>(QFileInfo(QString::fromStdString(d.state.drawingFile)).size()) / 1e6;
}

// The first ball: every later ball and its path move down.
void BM_EraseBall(benchmark::State& st) {
    eraseHit(st, 120, 200);
}
BENCHMARK(BM_EraseBall)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// A line in the middle of the list, found after the other kinds were tried.
void BM_EraseLine(benchmark::State& st) {
    eraseHit(st, 80, 90 + 25);
}
BENCHMARK(BM_EraseLine)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// For comparison: the plain save of the same sequence with one player moved,
// which replaces the file just as the eraser's save does.
void BM_SaveWithAMove(benchmark::State& st) {
    BusyDrawing& d = BusyDrawing::get();
    const bool settle = st.range(0) == 1;
    d.restore();
    float shift = 1;
    for (auto _ : st) {
        d.scene.offPlayers[0].x += shift;
        shift = -shift;
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(d.store->saveFrame(kShown, false));
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (settle) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
    }
}
BENCHMARK(BM_SaveWithAMove)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// A point right of every text and above their bottom lines, so that all of
// them are measured, and clear of every element: everything is tried.
void BM_EraseMiss(benchmark::State& st) {
    BusyDrawing& d = BusyDrawing::get();
    for (auto _ : st) {
        benchmark::DoNotOptimize(eraseObjectAt(*d.store, d.state, d.scene, d.measure, 350, 30));
    }
}
BENCHMARK(BM_EraseMiss)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
