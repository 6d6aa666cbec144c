// The profile functions on a drawing-like file of about 1 MB: 100 sequence
// sections of 300 keys each. Goals: a read of one key in microseconds, a
// batch of 2000 keys applied well under 10 ms plus the flush to the disk.

#include "bench_fixtures.h"
#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "platform/profile_text.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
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

// The value of every "Line" key of the drawing text.
const std::string kLineValue = "1,0,0,120,200,180,260,300,310,";

// The drawing text after a write of `value` to "Frame50" "Line150": every
// other byte as it was.
std::string withLine150(const std::string& text, const std::string& value) {
    std::string edited = text;
    const std::size_t key = edited.find("Line150=", edited.find("[Frame50]"));
    const std::size_t start = key + std::string("Line150=").size();
    edited.replace(start, edited.find("\r\n", start) - start, value);
    return edited;
}

// The check of timed reads of "frame50" "line150": each read gave the value
// (the lengths they returned add up), and the last one left it in the buffer.
void checkReads(benchmark::State& state, std::uint64_t total, const char* buffer) {
    tf::bench::check(state,
                     total == kLineValue.size() * static_cast<std::uint64_t>(state.iterations()) &&
                         buffer == kLineValue,
                     "a read did not give the value \"" + kLineValue + "\"");
}

// The check of the batch of addBatchWrites(round) or the same edits in
// memory on the drawing text: read back from a fresh parse of the bytes,
// every key written holds the value, the existing keys written in another
// letter case were changed rather than added again, and keys not written
// kept theirs.
void checkBatchWrites(benchmark::State& state, const std::string& bytes, long round) {
    const tf::profile::ProfileText text(bytes);
    const std::string value = "2,1," + std::to_string(round) + ",10,20,30,40,";
    bool written = true;
    for (int n = 1; n <= 50; ++n) {
        const std::string section = "Frame" + std::to_string(n);
        for (int i = 1; i <= 30; ++i) {
            written = written && text.value(section, "Line" + std::to_string(i * 9)) == value;
        }
        for (int i = 0; i < 10; ++i) {
            written = written && text.value(section, "txtPic" + std::to_string(i)) == value;
        }
    }
    tf::bench::check(state, written,
                     "a key does not hold the value of round " + std::to_string(round));
    const auto keys = text.keyNames("Frame50");
    tf::bench::check(state, keys && keys->size() == kKeysPerSection + 10,
                     "section Frame50 does not hold its 300 keys and 10 new ones");
    tf::bench::check(state,
                     text.value("Frame50", "Line10") == kLineValue &&
                         text.value("Frame51", "Line9") == kLineValue &&
                         text.value("Frame50", "frame") == "50",
                     "a key not written changed");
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
    std::uint64_t total = 0;
    for (auto _ : state) {
        const std::uint32_t n =
            GetPrivateProfileStringA("frame50", "line150", "", buffer, 6999, file.path());
        total += n;
        benchmark::DoNotOptimize(n);
    }
    state.counters["bytes"] = static_cast<double>(file.text().size());
    checkReads(state, total, buffer);
}
BENCHMARK(BM_ReadOneKey)->Unit(benchmark::kMicrosecond);

// Right after a write the file's times cannot vouch for it, so each read
// compares the bytes (but does not parse them again).
void BM_ReadOneKeyOfAFreshFile(benchmark::State& state) {
    DrawingFile file;
    char buffer[7000];
    std::uint64_t total = 0;
    for (auto _ : state) {
        const std::uint32_t n =
            GetPrivateProfileStringA("frame50", "line150", "", buffer, 6999, file.path());
        total += n;
        benchmark::DoNotOptimize(n);
    }
    checkReads(state, total, buffer);
}
BENCHMARK(BM_ReadOneKeyOfAFreshFile)->Unit(benchmark::kMicrosecond);

void BM_ParseDrawing(benchmark::State& state) {
    const std::string text = drawingText();
    bool found = true;
    for (auto _ : state) {
        tf::profile::ProfileText parsed(text);
        const auto value = parsed.value("Frame50", "Line150");
        found = found && value == kLineValue;
        benchmark::DoNotOptimize(value);
    }
    tf::bench::check(state, found, "a parse did not give the value \"" + kLineValue + "\"");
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
    checkBatchWrites(state, tf::bench::fileBytes(file.path()), round);
}
BENCHMARK(BM_BatchApply2000Keys)->Unit(benchmark::kMillisecond);

// The edits of addBatchWrites(round) made on the parsed text.
void editInMemory(tf::profile::ProfileText& parsed, long round) {
    const std::string value = "2,1," + std::to_string(round) + ",10,20,30,40,";
    for (int n = 1; n <= 50; ++n) {
        const std::string section = "frame" + std::to_string(n);
        for (int i = 1; i <= 30; ++i) {
            parsed.setValue(section, "LINE" + std::to_string(i * 9), value);
        }
        for (int i = 0; i < 10; ++i) {
            parsed.setValue(section, "txtPic" + std::to_string(i), value);
        }
    }
}

// The same edits without the file: what the batch costs before the disk.
void BM_Batch2000KeysInMemory(benchmark::State& state) {
    const std::string text = drawingText();
    long round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto parsed = std::make_unique<tf::profile::ProfileText>(text);
        state.ResumeTiming();
        editInMemory(*parsed, ++round);
        benchmark::DoNotOptimize(parsed->bytes());
    }
    // Each round parses the text afresh, so the last round made again gives
    // what the timed one gave (keeping the timed text alive would change how
    // the next round's memory is had).
    tf::profile::ProfileText again(text);
    editInMemory(again, round);
    checkBatchWrites(state, again.bytes(), round);
}
BENCHMARK(BM_Batch2000KeysInMemory)->Unit(benchmark::kMillisecond);

// A save followed at once by the load of a sequence: the first read compares
// the new file's bytes once, the others trust its times.
void BM_SaveThenRead100Keys(benchmark::State& state) {
    DrawingFile file;
    long round = 0;
    char buffer[7000];
    bool saved = true;
    std::uint64_t total = 0;
    for (auto _ : state) {
        tf::ProfileBatch batch(file.path());
        batch.write("Frame50", "frame", std::to_string(++round));
        saved = batch.apply().ok && saved;
        for (int i = 1; i <= 100; ++i) {
            total += GetPrivateProfileStringA("frame50", ("line" + std::to_string(i)).c_str(), "",
                                              buffer, 6999, file.path());
        }
    }
    tf::bench::check(state, saved, "a save failed");
    tf::bench::check(
        state, total == 100 * kLineValue.size() * static_cast<std::uint64_t>(state.iterations()),
        "a read did not give its value");
    const tf::profile::ProfileText text(tf::bench::fileBytes(file.path()));
    tf::bench::check(state, text.value("Frame50", "frame") == std::to_string(round),
                     "the file does not hold the last save");
}
BENCHMARK(BM_SaveThenRead100Keys)->Unit(benchmark::kMillisecond);

// The check of timed writes of round numbers to "Frame50" "Line150": every
// write succeeded, and the file is the drawing text with the last number in
// that key.
void checkWrites(benchmark::State& state, bool written, const std::string& path,
                 const std::string& text, long round) {
    tf::bench::check(state, written, "a write failed");
    tf::bench::check(state, tf::bench::fileBytes(path) == withLine150(text, std::to_string(round)),
                     "the file is not the drawing with the last value written");
}

void BM_WriteOneKey(benchmark::State& state) {
    DrawingFile file;
    long round = 0;
    bool written = true;
    for (auto _ : state) {
        written = WritePrivateProfileStringA("Frame50", "Line150", std::to_string(++round).c_str(),
                                             file.path()) &&
                  written;
    }
    checkWrites(state, written, file.path(), file.text(), round);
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
    bool written = true;
    for (auto _ : state) {
        written = WritePrivateProfileStringA("Frame50", "Line150", std::to_string(++round).c_str(),
                                             path.c_str()) &&
                  written;
    }
    checkWrites(state, written, path, drawingText(), round);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteOneKeyBeside2000Files)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
