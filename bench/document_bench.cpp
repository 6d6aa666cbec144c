// Sequence storage on a large drawing: 100 sequences, each with 12 + 12
// players, 900-point paths for 6 players and a ball, 50 lines, 20 texts and 10
// shadows. Goals: saveFrame of one full sequence at most 10 ms, loadFrame at
// most 2 ms, countSequences at most 0.5 ms.

#include "bench_fixtures.h"
#include "document/sequence_store.h"
#include "platform/atomic_file.h"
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

// The Save button on the shown sequence as it stands in the file: every key is
// built and compared with the file's, and nothing is written.
void BM_SaveFrame(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    d.state.seqCurr = 50;
    d.scene = bigSequence(50);
    for (auto _ : st) {
        if (!d.store->saveFrame(50, false)) {
            st.SkipWithError("the save failed");
            break;
        }
    }
    QFileInfo info(QString::fromStdString(d.state.drawingFile));
    st.counters["file_MB"] = static_cast<double>(info.size()) / 1e6;
}
BENCHMARK(BM_SaveFrame)->Unit(benchmark::kMillisecond);

// Moves a player of the shown sequence by one pixel, one way and then back, so
// that the next save has something to write.
void moveAPlayer(BigDrawing& d) {
    static float shift = 1;
    d.scene.offPlayers[0].x += shift;
    shift = -shift;
}

// The Save button after a player was moved: the file is replaced.
void BM_SaveFrameWrites(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    d.state.seqCurr = 50;
    d.scene = bigSequence(50);
    const FileStamp before = stampOf(d.state.drawingFile);
    for (auto _ : st) {
        moveAPlayer(d);
        if (!d.store->saveFrame(50, false)) {
            st.SkipWithError("the save failed");
            break;
        }
    }
    if (stampOf(d.state.drawingFile) == before && st.iterations() > 0) {
        st.SkipWithError("nothing was written");
    }
    d.scene = bigSequence(50);
    d.store->saveFrame(50, false);
}
BENCHMARK(BM_SaveFrameWrites)->Unit(benchmark::kMillisecond);

void BM_LoadFrame(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    for (auto _ : st) {
        d.store->loadFrame(50);
        benchmark::DoNotOptimize(d.scene.offCurves.data());
    }
    if (d.scene.offCurves.size() != 6 || d.scene.offCurves[0].pts.size() != 900) {
        st.SkipWithError("the sequence did not load");
    }
    st.counters["lines"] = static_cast<double>(d.scene.lines.size());
    st.counters["path_points"] = static_cast<double>(d.scene.offCurves[0].pts.size());
}
BENCHMARK(BM_LoadFrame)->Unit(benchmark::kMillisecond);

// A load right after a save that wrote, as Save followed by Next does it: the
// file was just replaced, so its times cannot yet vouch for a cached copy.
void BM_LoadFrameAfterSave(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    d.state.seqCurr = 50;
    d.scene = bigSequence(50);
    for (auto _ : st) {
        st.PauseTiming();
        d.state.seqCurr = 50;
        d.scene = bigSequence(50);
        moveAPlayer(d);
        const bool saved = d.store->saveFrame(50, false);
        st.ResumeTiming();
        if (!saved) {
            st.SkipWithError("the save failed");
            break;
        }
        d.store->loadFrame(49);
        benchmark::DoNotOptimize(d.scene.offCurves.data());
    }
    if (d.scene.offCurves.size() != 6) {
        st.SkipWithError("the sequence did not load");
    }
    d.scene = bigSequence(50);
    d.store->saveFrame(50, false);
}
BENCHMARK(BM_LoadFrameAfterSave)->Unit(benchmark::kMillisecond)->Iterations(20);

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
