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
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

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

// Whether two lists of points lie within half a unit of each other.
bool near(const std::vector<Point>& got, const std::vector<Point>& want) {
    if (got.size() != want.size()) {
        return false;
    }
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (std::abs(got[i].x - want[i].x) > 0.5f || std::abs(got[i].y - want[i].y) > 0.5f) {
            return false;
        }
    }
    return true;
}

std::vector<Point> positions(const PlayerList& players) {
    std::vector<Point> points;
    for (const PlayerRecord& p : players) {
        points.push_back(Point{p.x, p.y});
    }
    return points;
}

// Sequence n as a first load of a copy of the drawing gives it: a file never
// read before, so nothing of it is remembered. The copy is kept on a tmpfs:
// its pages, waiting for the disk, would slow the syncs of later saves.
SceneLists firstLoad(const BigDrawing& d, int n) {
    QTemporaryDir dir{QStringLiteral("/dev/shm/tactiform-bench-XXXXXX")};
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    state.drawingFile = dir.filePath("copy.rzf").toStdString();
    QFile::copy(QString::fromStdString(d.state.drawingFile),
                QString::fromStdString(state.drawingFile));
    SequenceStore(state, scene, services).loadFrame(n);
    return scene;
}

bool sameLists(const SceneLists& a, const SceneLists& b) {
    return a.offPlayers == b.offPlayers && a.defPlayers == b.defPlayers && a.balls == b.balls &&
           a.lines == b.lines && a.triangles == b.triangles && a.shadows == b.shadows &&
           a.texts == b.texts && a.offCurves == b.offCurves && a.defCurves == b.defCurves &&
           a.ballCurves == b.ballCurves;
}

// The check of a timed load of sequence 50: the shown lists are what a
// first load gives, and the players and paths stand where the sequence
// saved them.
void checkLoaded(benchmark::State& st, BigDrawing& d) {
    bench::check(st, sameLists(d.scene, firstLoad(d, 50)),
                 "the load differs from a first load of the file");
    const SceneLists saved = bigSequence(50);
    bool paths = d.scene.offCurves.size() == saved.offCurves.size();
    for (std::size_t i = 0; paths && i < saved.offCurves.size(); ++i) {
        paths = near(d.scene.offCurves[i].pts, saved.offCurves[i].pts);
    }
    bool lines = d.scene.lines.size() == saved.lines.size();
    for (std::size_t i = 0; lines && i < saved.lines.size(); ++i) {
        lines = near(d.scene.lines[i].pts, saved.lines[i].pts);
    }
    bench::check(st,
                 near(positions(d.scene.offPlayers), positions(saved.offPlayers)) &&
                     near(positions(d.scene.defPlayers), positions(saved.defPlayers)) && paths &&
                     near(d.scene.balls, saved.balls) && lines,
                 "the loaded sequence is not the saved one");
}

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
    bench::check(st, near(positions(firstLoad(d, 50).offPlayers), positions(d.scene.offPlayers)),
                 "the file does not hold the last move");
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
        return;
    }
    st.counters["lines"] = static_cast<double>(d.scene.lines.size());
    st.counters["path_points"] = static_cast<double>(d.scene.offCurves[0].pts.size());
    checkLoaded(st, d);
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
    bench::check(st, sameLists(d.scene, firstLoad(d, 49)),
                 "the load differs from a first load of the file");
    d.scene = bigSequence(50);
    d.store->saveFrame(50, false);
}
BENCHMARK(BM_LoadFrameAfterSave)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CountSequences(benchmark::State& st) {
    BigDrawing& d = BigDrawing::get();
    int count = 0;
    long total = 0;
    for (auto _ : st) {
        count = d.store->countSequences();
        total += count;
        benchmark::DoNotOptimize(count);
    }
    st.counters["sequences"] = count;
    bench::check(st, total == kSequences * static_cast<long>(st.iterations()),
                 "a count was not " + std::to_string(kSequences));
}
BENCHMARK(BM_CountSequences)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace tf

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QCoreApplication>(argc, argv);
}
