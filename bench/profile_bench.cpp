// The profile functions on a drawing-like file of about 1 MB: 100 sequence
// sections of 300 keys each. Goals: a read of one key in microseconds, a
// batch of 2000 keys applied well under 10 ms plus the flush to the disk.

#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "platform/profile_text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kSections = 100;
constexpr int kKeysPerSection = 300;

std::string drawingText() {
    std::string text = "       Tactiform        \r\n  www.example.com       \r\n"
                       " GX  Script  Generator  \r\n\r\n========================\r\n\r\n";
    text += "[Config]\r\ncolorOff=255\r\nfont=Arial,238,\r\n";
    for (int n = 1; n <= kSections; ++n) {
        text += "Notes" + std::to_string(n) + "=your comment here...\r\n";
    }
    for (int n = 1; n <= kSections; ++n) {
        text += "[Frame" + std::to_string(n) + "]\r\nframe=" + std::to_string(n) + "\r\n";
        for (int i = 1; i < kKeysPerSection; ++i) {
            text += "Line" + std::to_string(i) + "=1,0,0,120,200,180,260,300,310,\r\n";
        }
    }
    return text;
}

class DrawingFile {
public:
    DrawingFile() {
        m_path = (std::filesystem::temp_directory_path() /
                  ("profile_bench_" + std::to_string(::getpid()) + ".rzf"))
                     .string();
        m_text = drawingText();
        std::ofstream(m_path, std::ios::binary) << m_text;
    }
    ~DrawingFile() { std::filesystem::remove(m_path); }
    DrawingFile(const DrawingFile&) = delete;
    DrawingFile& operator=(const DrawingFile&) = delete;

    const char* path() const { return m_path.c_str(); }
    const std::string& text() const { return m_text; }
    // Makes the file look long settled, as a drawing is between edits.
    void age() const {
        const timespec hourAgo{::time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        ::utimensat(AT_FDCWD, m_path.c_str(), times, 0);
    }

private:
    std::string m_path;
    std::string m_text;
};

void BM_ReadOneKey(benchmark::State& state) {
    DrawingFile file;
    file.age();
    char buffer[7000];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GetPrivateProfileStringA("frame50", "line150", "", buffer, 6999, file.path()));
    }
    state.counters["bytes"] = static_cast<double>(file.text().size());
}
BENCHMARK(BM_ReadOneKey)->Unit(benchmark::kMicrosecond);

// Right after a write the file's times cannot vouch for it, so each read
// compares the bytes (but does not parse them again).
void BM_ReadOneKeyOfAFreshFile(benchmark::State& state) {
    DrawingFile file;
    char buffer[7000];
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            GetPrivateProfileStringA("frame50", "line150", "", buffer, 6999, file.path()));
    }
}
BENCHMARK(BM_ReadOneKeyOfAFreshFile)->Unit(benchmark::kMicrosecond);

void BM_ParseDrawing(benchmark::State& state) {
    const std::string text = drawingText();
    for (auto _ : state) {
        tf::profile::ProfileText parsed(text);
        benchmark::DoNotOptimize(parsed.value("Frame50", "Line150"));
    }
}
BENCHMARK(BM_ParseDrawing)->Unit(benchmark::kMillisecond);

void addBatchWrites(tf::ProfileBatch& batch, long round) {
    const std::string value = "2,1," + std::to_string(round) + ",10,20,30,40,";
    // 1500 existing keys over 50 sections, written in another letter case, and
    // 500 new keys.
    for (int n = 1; n <= 50; ++n) {
        const std::string section = "frame" + std::to_string(n);
        for (int i = 1; i <= 30; ++i) {
            batch.write(section, "LINE" + std::to_string(i * 9), value);
        }
        for (int i = 0; i < 10; ++i) {
            batch.write(section, "txtPic" + std::to_string(i), value);
        }
    }
}

void BM_BatchApply2000Keys(benchmark::State& state) {
    DrawingFile file;
    long round = 0;
    for (auto _ : state) {
        tf::ProfileBatch batch(file.path());
        addBatchWrites(batch, ++round);
        const tf::ProfileResult result = batch.apply();
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
    }
}
BENCHMARK(BM_BatchApply2000Keys)->Unit(benchmark::kMillisecond);

// The same edits without the file: what the batch costs before the disk.
void BM_Batch2000KeysInMemory(benchmark::State& state) {
    const std::string text = drawingText();
    long round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto parsed = std::make_unique<tf::profile::ProfileText>(text);
        state.ResumeTiming();
        const std::string value = "2,1," + std::to_string(++round) + ",10,20,30,40,";
        for (int n = 1; n <= 50; ++n) {
            const std::string section = "frame" + std::to_string(n);
            for (int i = 1; i <= 30; ++i) {
                parsed->setValue(section, "LINE" + std::to_string(i * 9), value);
            }
            for (int i = 0; i < 10; ++i) {
                parsed->setValue(section, "txtPic" + std::to_string(i), value);
            }
        }
        benchmark::DoNotOptimize(parsed->bytes());
    }
}
BENCHMARK(BM_Batch2000KeysInMemory)->Unit(benchmark::kMillisecond);

// A save followed at once by the load of a sequence: the first read compares
// the new file's bytes once, the others trust its times.
void BM_SaveThenRead100Keys(benchmark::State& state) {
    DrawingFile file;
    long round = 0;
    char buffer[7000];
    for (auto _ : state) {
        tf::ProfileBatch batch(file.path());
        batch.write("Frame50", "frame", std::to_string(++round));
        batch.apply();
        for (int i = 1; i <= 100; ++i) {
            GetPrivateProfileStringA("frame50", ("line" + std::to_string(i)).c_str(), "", buffer,
                                     6999, file.path());
        }
    }
}
BENCHMARK(BM_SaveThenRead100Keys)->Unit(benchmark::kMillisecond);

void BM_WriteOneKey(benchmark::State& state) {
    DrawingFile file;
    long round = 0;
    for (auto _ : state) {
        WritePrivateProfileStringA("Frame50", "Line150", std::to_string(++round).c_str(),
                                   file.path());
    }
}
BENCHMARK(BM_WriteOneKey)->Unit(benchmark::kMillisecond);

// A save looks through the drawing's folder for temporary files that killed
// saves left: the cost in a folder of 2000 other files.
void BM_WriteOneKeyBeside2000Files(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("profile_bench_folder_" + std::to_string(::getpid()));
    std::filesystem::create_directory(folder);
    for (int i = 0; i < 2000; ++i) {
        std::ofstream(folder / ("play" + std::to_string(i) + ".rzf")) << "[Config]\r\n";
    }
    const std::string path = (folder / "drawing.rzf").string();
    std::ofstream(path, std::ios::binary) << drawingText();
    long round = 0;
    for (auto _ : state) {
        WritePrivateProfileStringA("Frame50", "Line150", std::to_string(++round).c_str(),
                                   path.c_str());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteOneKeyBeside2000Files)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
