// Two programs writing one file: each read, edit and replacement holds the lock
// beside the file, so neither loses a write of the other.

#include "platform/file_lock.h"
#include "platform/profile.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Rounds each program writes into its own section.
constexpr int kRounds = 400;

// A forked program that writes round after round into its own section and,
// before each write, checks that its previous write is still in the file.
// Its exit code is the number of rounds that found their previous write
// missing (at most 100), or 101 and up when it could not write at all.
pid_t startWriter(const std::string& file, const std::string& section) {
    const pid_t pid = ::fork();
    if (pid != 0) {
        return pid;
    }
    int missing = 0;
    for (int round = 1; round <= kRounds; ++round) {
        char buffer[32] = {};
        GetPrivateProfileStringA(section.c_str(), "round", "0", buffer, sizeof buffer,
                                 file.c_str());
        if (std::stoi(buffer) != round - 1) {
            ++missing;
        }
        const std::string value = std::to_string(round);
        if (!WritePrivateProfileStringA(section.c_str(), "round", value.c_str(), file.c_str())) {
            ::_exit(101);
        }
    }
    ::_exit(missing > 100 ? 100 : missing);
}

int exitCode(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST(FileLockTest, TwoProgramsWritingTheirOwnSectionsLoseNoWrite) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("two.rzf").toStdString();
    tf::test::writeBytes(file, "[Config]\r\nline=1\r\n");
    const pid_t first = startWriter(file, "Frame1");
    const pid_t second = startWriter(file, "Frame2");
    EXPECT_EQ(exitCode(first), 0) << "rounds of the first program that found their write lost";
    EXPECT_EQ(exitCode(second), 0) << "rounds of the second program that found their write lost";
    EXPECT_EQ(tf::test::readValue(file, "Frame1", "round", ""), std::to_string(kRounds));
    EXPECT_EQ(tf::test::readValue(file, "Frame2", "round", ""), std::to_string(kRounds));
    EXPECT_EQ(tf::test::readValue(file, "Config", "line", ""), "1");
}

TEST(FileLockTest, ALockHeldByAnotherProgramIsWaitedForAndThenGivenUp) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("held.rzf").toStdString();
    EXPECT_EQ(tf::lockFileOf(file), dir.filePath(".held.rzf.lock").toStdString());
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        const tf::FileLock lock(file);
        const char held = lock.held() ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &held, 1);
        ::pause();
        ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    {
        const tf::FileLock waited(file, 100ms);
        EXPECT_FALSE(waited.held());
        EXPECT_FALSE(waited.error().empty());
    }
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    // The lock ends with its holder.
    const tf::FileLock after(file, 100ms);
    EXPECT_TRUE(after.held());
}

} // namespace
