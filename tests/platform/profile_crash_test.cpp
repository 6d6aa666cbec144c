// A write that is cut short (the process killed, the disk full) leaves either
// the old or the new file, never a mixture; the next save clears what the cut
// one left behind.

#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "profile_test_support.h"
#include "support/killed_writer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Round n writes the value n into every key, so a file that mixes two rounds
// shows at once.
constexpr int kKeys = 400;
// Kills of a writer; about half of them are aimed at the moment its
// temporary file is being written.
constexpr int kKills = 40;
// How long a writer that makes no progress is given: far more than one save
// takes even on a loaded machine.
constexpr auto kPatience = std::chrono::seconds(15);

std::string valueOfRound(int round) {
    return std::to_string(round) + std::string(200, 'v');
}

bool writeRound(const std::string& file, int round) {
    tf::ProfileBatch batch(file);
    for (int k = 0; k < kKeys; ++k) {
        batch.write("Frame1", "Line" + std::to_string(k), valueOfRound(round));
    }
    return batch.apply().ok;
}

// The round the file holds; fails the test when the keys disagree.
std::optional<int> roundInFile(const std::string& file) {
    char buffer[300];
    GetPrivateProfileStringA("Frame1", "Line0", "", buffer, sizeof buffer, file.c_str());
    const std::string first = buffer;
    if (first.empty()) {
        ADD_FAILURE() << "the drawing has lost its keys";
        return std::nullopt;
    }
    for (int k = 1; k < kKeys; ++k) {
        GetPrivateProfileStringA("Frame1", ("Line" + std::to_string(k)).c_str(), "", buffer,
                                 sizeof buffer, file.c_str());
        if (buffer != first) {
            ADD_FAILURE() << "key Line" << k << " holds another round than Line0";
            return std::nullopt;
        }
    }
    const int round = std::stoi(first);
    if (first != valueOfRound(round)) {
        ADD_FAILURE() << "Line0 holds no whole value: " << first;
        return std::nullopt;
    }
    return round;
}

std::set<std::string> folderEntries(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Waits until the folder holds a file it did not hold before: the temporary
// file of a save under way.
bool waitForTemporaryFile(const std::string& folder, const std::set<std::string>& before) {
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
        for (const std::string& name : folderEntries(folder)) {
            if (before.count(name) == 0) {
                return true;
            }
        }
        ::usleep(50);
    }
    return false;
}

TEST(ProfileCrashTest, KilledWriterLeavesAWholeFileAndTheNextSaveAClearFolder) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string drawing = "crash.rzf";
    // The lock that writers of the drawing take stays beside it.
    const std::string lock = ".crash.rzf.lock";
    const std::string file = dir.filePath("crash.rzf").toStdString();
    const auto start = Clock::now();
    ASSERT_TRUE(writeRound(file, 0));
    const auto saveTime =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    std::mt19937 random(7);
    int saved = 0;         // the round the drawing holds
    int leftBehind = 0;    // kills that left a temporary file: they cut a save short
    int leftAfterSave = 0; // kills after which the next save left files beside the drawing
    std::set<std::string> afterSave;
    for (int attempt = 0; attempt < kKills; ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt));
        const std::set<std::string> before = folderEntries(folder);
        tf::test::KilledWriter writer(saved + 1,
                                      [&file](int round) { return writeRound(file, round); });
        ASSERT_TRUE(writer.started());
        // A finished round shows the writer at work; the kill falls into one
        // of the rounds after it.
        const std::optional<int> first = writer.nextReport(kPatience);
        ASSERT_TRUE(first.has_value()) << "the writer finished no save";
        ASSERT_EQ(*first, saved + 1);
        if (attempt % 2 == 0) {
            ASSERT_TRUE(waitForTemporaryFile(folder, before))
                << "the writer's next save made no temporary file";
        } else {
            ::usleep(static_cast<useconds_t>(random() % (saveTime.count() + 1)));
        }
        const int last = writer.kill(*first);

        // The drawing is whole: the last reported round, or the one after it
        // when the kill came after its rename and before its report.
        const std::optional<int> held = roundInFile(file);
        ASSERT_TRUE(held.has_value());
        EXPECT_TRUE(*held == last || *held == last + 1)
            << "the drawing holds round " << *held << " after round " << last;
        if (folderEntries(folder) != before) {
            ++leftBehind;
        }

        // The next save writes the drawing and takes away what the killed
        // writer left: the folder holds the drawing alone.
        saved = *held + 1;
        ASSERT_TRUE(writeRound(file, saved));
        EXPECT_EQ(roundInFile(file), saved);
        const std::set<std::string> after = folderEntries(folder);
        if (after != std::set<std::string>{drawing, lock}) {
            ++leftAfterSave;
            afterSave = after;
        }
    }
    EXPECT_EQ(leftAfterSave, 0) << "after " << leftAfterSave << " of " << kKills
                                << " kills the next save left what the killed writers had begun, "
                                << "such as " << *afterSave.begin();
    // Most kills aimed at a temporary file find it still there: the kills did
    // cut saves short.
    EXPECT_GE(leftBehind, kKills / 4);
    RecordProperty("KillsInsideASave", leftBehind);
}

TEST(ProfileCrashTest, WriteThatDoesNotFitLeavesTheOldFile) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("full.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\nk=1\r\n");

    // A limit on the size of files this process writes stands in for a full disk.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    tf::ProfileBatch batch(file);
    batch.write("s", "big", std::string(10000, 'x'));
    const tf::ProfileResult result = batch.apply();
    const bool single =
        WritePrivateProfileStringA("s", "big", std::string(10000, 'x').c_str(), file.c_str());
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(single);
    EXPECT_EQ(tf::test::readBytes(file), "[s]\r\nk=1\r\n");
    EXPECT_EQ(tf::test::readValue(file, "s", "big", "none"), "none");
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString())) {
        names.insert(entry.path().filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{".full.rzf.lock", "full.rzf"}));
}

} // namespace
