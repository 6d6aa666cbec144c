// Sequence storage on a large drawing: 100 sequences, each with 12 + 12
// players, 900-point paths for 6 players and a ball, 50 lines, 20 texts and 10
// shadows. Goals: saveFrame of one full sequence at most 10 ms, loadFrame at
// most 2 ms, countSequences at most 0.5 ms.

#include "bench_fixtures.h"
#include "document/sequence_store.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace tf {
namespace {

constexpr int kSequences = 100;

// The shared busy sequence with one ball and its 900-point path.
SceneLists bigSequence(int seq) {
    SceneLists s = bench::busySequence(seq);
    appendBall(s.balls, Point{120, 200});
    appendCurve(s.ballCurves, bench::busyPath(0, seq));
    return s;
}

// One drawing for all benchmarks, made once.
struct BigDrawing {
    QTemporaryDir dir;
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    std::unique_ptr<SequenceStore> store;

    BigDrawing() {
        state.drawingFile = dir.filePath("big.rzf").toStdString();
        store = std::make_unique<SequenceStore>(state, scene, services);
        for (int i = 0; i < 12; ++i) {
            const std::string index = std::to_string(i);
            WritePrivateProfileStringA("Config", ("txtOff" + index).c_str(), "1",
                                       state.drawingFile.c_str());
            WritePrivateProfileStringA("Config", ("txtDef" + index).c_str(), "2",
                                       state.drawingFile.c_str());
        }
        for (int seq = 1; seq <= kSequences; ++seq) {
            state.seqCurr = seq;
            scene = bigSequence(seq);
            store->saveFrame(seq, false);
        }
        state.seqCurr = 50;
        scene = bigSequence(50);
    }
    static BigDrawing& get() {
        static BigDrawing drawing;
        return drawing;
    }
};

void BM_SaveFrame(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    d.state.seqCurr = 50;
    d.scene = bigSequence(50);
    for (auto _ : st) {
        benchmark::DoNotOptimize(d.store->saveFrame(50, false));
    }
    QFileInfo info(QString::fromStdString(d.state.drawingFile));
    st.counters["file_MB"] = static_cast<double>(info.size()) / 1e6;
}
BENCHMARK(BM_SaveFrame)->Unit(benchmark::kMillisecond);

void BM_LoadFrame(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    for (auto _ : st) {
        d.store->loadFrame(50);
        benchmark::DoNotOptimize(d.scene.offCurves.data());
    }
    st.counters["lines"] = static_cast<double>(d.scene.lines.size());
    st.counters["path_points"] = static_cast<double>(d.scene.offCurves[0].pts.size());
}
BENCHMARK(BM_LoadFrame)->Unit(benchmark::kMillisecond);

// A load right after a save, as Save followed by Next does it: the file was
// just replaced, so its times cannot yet vouch for a cached copy.
void BM_LoadFrameAfterSave(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    d.state.seqCurr = 50;
    for (auto _ : st) {
        st.PauseTiming();
        d.scene = bigSequence(50);
        d.store->saveFrame(50, false);
        st.ResumeTiming();
        d.store->loadFrame(49);
        benchmark::DoNotOptimize(d.scene.offCurves.data());
    }
}
BENCHMARK(BM_LoadFrameAfterSave)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_CountSequences(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    int count = 0;
    for (auto _ : st) {
        count = d.store->countSequences();
        benchmark::DoNotOptimize(count);
    }
    st.counters["sequences"] = count;
}
BENCHMARK(BM_CountSequences)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
