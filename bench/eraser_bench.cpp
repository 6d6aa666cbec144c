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
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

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
        const bool saved = d.store->saveFrame(kShown, false);
        const auto end = std::chrono::steady_clock::now();
        st.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!saved) {
            st.SkipWithError("the save failed");
            break;
        }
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
        if (eraseObjectAt(*d.store, d.state, d.scene, d.measure, 350, 30)) {
            st.SkipWithError("the click erased something");
            break;
        }
    }
}
BENCHMARK(BM_EraseMiss)->Unit(benchmark::kMicrosecond);

// The replace yardstick: what replacing a file of the busy drawing's size on
// the same file system costs at the least (write, sync, rename, folder sync).
void BM_ReplaceYardstick(benchmark::State& st) {
    BusyDrawing& d = BusyDrawing::get();
    const std::string target = d.dir.filePath(QStringLiteral("yardstick.rzf")).toStdString();
    const std::string temporary = target + ".tmp";
    const auto size =
        static_cast<std::size_t>(QFileInfo(QString::fromStdString(d.state.drawingFile)).size());
    const std::string bytes(size, 'x');
    const int folder = ::open(d.dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY);
    for (auto _ : st) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        bool ok = fd >= 0 &&
                  ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ok && ::fsync(fd) == 0;
        ok = fd >= 0 && ::close(fd) == 0 && ok;
        ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0 && ::fsync(folder) == 0;
        if (!ok) {
            st.SkipWithError("the replacement failed");
            break;
        }
    }
    ::close(folder);
    st.counters["file_MB"] = static_cast<double>(size) / 1e6;
}
BENCHMARK(BM_ReplaceYardstick)->Unit(benchmark::kMillisecond);

// How a save that writes grows with the drawing: one player moved and the
// sequence saved in a drawing of about 4 KB (one sequence: ten players, a
// path and a few lines),
// 1 MB (12 busy sequences) or 8 MB (100 busy sequences). Saves follow each
// other at once, as a coach's quick saves do.
void BM_SaveGrowth(benchmark::State& st) {
    const int kilobytes = static_cast<int>(st.range(0));
    const int sequences = kilobytes <= 4 ? 1 : kilobytes <= 1024 ? 12 : kSequences;
    QTemporaryDir dir{QStringLiteral("/dev/shm/tactiform-bench-XXXXXX")};
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    state.drawingFile = dir.filePath(QStringLiteral("growth.rzf")).toStdString();
    SequenceStore store(state, scene, services);
    const auto sequenceOf = [&](int seq) {
        if (kilobytes > 4) {
            return busySequence(seq);
        }
        SceneLists s;
        for (int i = 0; i < 5; ++i) {
            const float k = static_cast<float>(i);
            appendPlayer(s.offPlayers, PlayerRecord{30 + 60 * k, 80, "1", 0, 90, 0});
            appendPlayer(s.defPlayers, PlayerRecord{40 + 60 * k, 160, "2", 0, 90, 0});
        }
        CurvePath cut = bench::busyPath(0, seq);
        cut.pts.resize(250);
        appendCurve(s.offCurves, cut);
        for (int i = 0; i < 12; ++i) {
            const float k = static_cast<float>(i);
            appendLine(s.lines, LineRecord{static_cast<std::uint8_t>(i % 5),
                                           255,
                                           false,
                                           {{10 + k, 20}, {40 + k, 60}, {80, 90 + k}, {120, 30}}});
        }
        return s;
    };
    for (int seq = 1; seq <= sequences; ++seq) {
        state.seqCurr = seq;
        scene = sequenceOf(seq);
        if (!store.saveFrame(seq, false)) {
            st.SkipWithError("the drawing could not be made");
            return;
        }
    }
    float shift = 1;
    for (auto _ : st) {
        scene.offPlayers[0].x += shift;
        shift = -shift;
        if (!store.saveFrame(state.seqCurr, false)) {
            st.SkipWithError("the save failed");
            break;
        }
    }
    st.counters["file_KB"] =
        static_cast<double>(QFileInfo(QString::fromStdString(state.drawingFile)).size()) / 1024;
}
BENCHMARK(BM_SaveGrowth)
    ->ArgName("KB")
    ->Arg(4)
    ->Arg(1024)
    ->Arg(8192)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tf

int main(int argc, char** argv) {
    return tf::bench::runBenchmarks<QGuiApplication>(argc, argv);
}
