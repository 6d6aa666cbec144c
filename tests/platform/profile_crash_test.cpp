// A write that is cut short (the process killed, the disk full) leaves either
// the old or the new file, never a mixture.

#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Round n writes the value n into every key, so a file that mixes two rounds
// shows at once.
constexpr int kKeys = 400;

std::string valueOfRound(int round) {
    return std::to_string(round) + std::string(200, 'v');
}

void writeRound(const std::string& file, int round) {
    tf::ProfileBatch batch(file);
    for (int k = 0; k < kKeys; ++k) {
        batch.write("Frame1", "Line" + std::to_string(k), valueOfRound(round));
    }
    batch.apply();
}

TEST(ProfileCrashTest, KilledWriterLeavesAWholeFile) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("crash.rzf").toStdString();
    writeRound(file, 0);
    std::mt19937 random(7);
    int lastRound = 0;
    for (int kill = 0; kill < 8; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int round = lastRound + 1;; ++round) {
                writeRound(file, round);
            }
        }
        ::usleep(5000 + random() % 40000);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        char buffer[300];
        GetPrivateProfileStringA("Frame1", "Line0", "", buffer, sizeof buffer, file.c_str());
        const std::string first = buffer;
        ASSERT_FALSE(first.empty());
        for (int k = 1; k < kKeys; ++k) {
            GetPrivateProfileStringA("Frame1", ("Line" + std::to_string(k)).c_str(), "", buffer,
                                     sizeof buffer, file.c_str());
            ASSERT_EQ(buffer, first) << "key " << k << " after kill " << kill;
        }
        lastRound = std::stoi(first) + 1000;
    }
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
    EXPECT_EQ(names, std::set<std::string>{"full.rzf"});
}

} // namespace
