// Two programs writing one file: each read, edit and replacement holds the lock
// beside the file, so neither loses a write of the other, also while a third
// removes or replaces the lock file.

#include "platform/file_lock.h"
#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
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

// A forked program that writes the keys "key1" to "key<keys>" into its own
// section one write at a time, and reports through a pipe the number of each
// key whose write was reported as made.
struct KeyWriter {
    pid_t pid = -1;
    int reports = -1;
};

KeyWriter startKeyWriter(const std::string& file, const std::string& section, int keys) {
    int fds[2];
    if (::pipe(fds) != 0) {
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        for (int key = 1; key <= keys; ++key) {
            const std::string name = "key" + std::to_string(key);
            if (WritePrivateProfileStringA(section.c_str(), name.c_str(), "1", file.c_str()) &&
                ::write(fds[1], &key, sizeof key) != sizeof key) {
                ::_exit(1);
            }
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

// The keys the writer reported as written, once it has ended.
std::vector<int> keysMade(const KeyWriter& writer) {
    std::vector<int> keys;
    int key = 0;
    while (::read(writer.reports, &key, sizeof key) == sizeof key) {
        keys.push_back(key);
    }
    ::close(writer.reports);
    EXPECT_EQ(exitCode(writer.pid), 0) << "the writer could not report";
    return keys;
}

// A third program removes the lock file every millisecond (a sync client or
// a clean-up of hidden files may) while two programs write their own keys: a
// write may be refused, but every write reported as made is in the file.
TEST(FileLockTest, ALockFileRemovedOverAndOverLosesNoWriteReportedAsMade) {
    constexpr int kKeys = 150;
    QTemporaryDir dir;
    const std::string file = dir.filePath("removed.rzf").toStdString();
    tf::test::writeBytes(file, "[Config]\r\nline=1\r\n");
    const std::string lock = tf::lockFileOf(file);
    const pid_t remover = ::fork();
    ASSERT_GE(remover, 0);
    if (remover == 0) {
        for (;;) {
            ::unlink(lock.c_str());
            ::usleep(1000);
        }
    }
    const KeyWriter first = startKeyWriter(file, "Frame1", kKeys);
    const KeyWriter second = startKeyWriter(file, "Frame2", kKeys);
    ASSERT_GE(first.pid, 0);
    ASSERT_GE(second.pid, 0);
    const std::vector<int> madeByFirst = keysMade(first);
    const std::vector<int> madeBySecond = keysMade(second);
    ::kill(remover, SIGKILL);
    ::waitpid(remover, nullptr, 0);

    int lost = 0;
    for (const auto& [section, made] :
         {std::pair{"Frame1", &madeByFirst}, std::pair{"Frame2", &madeBySecond}}) {
        for (const int key : *made) {
            const std::string name = "key" + std::to_string(key);
            lost += tf::test::readValue(file, section, name.c_str()) == "1" ? 0 : 1;
        }
    }
    EXPECT_EQ(lost, 0) << "of " << madeByFirst.size() + madeBySecond.size()
                       << " writes reported as made";
    EXPECT_GT(madeByFirst.size() + madeBySecond.size(), 0u) << "no write was made at all";
    EXPECT_EQ(tf::test::readValue(file, "Config", "line"), "1");
}

// How many descriptors of this process are open on the file at `path`.
int openCount(const std::string& path) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (std::filesystem::read_symlink(entry.path(), ec).string() == path) {
            ++count;
        }
    }
    return count;
}

// Another program holds the lock while this one opens the lock file and waits
// for it; meanwhile the lock file at the path is removed or replaced, and then
// the other program lets go. The lock this program then gets on the file it
// opened would keep no one out: it is taken again on the file at the path.
TEST(FileLockTest, ALockFileRemovedOrReplacedWhileWaitedForIsTakenAgain) {
    const struct {
        const char* what;
        std::function<void(const std::string& lock)> change;
        bool held;
        const char* error; // after the lock file's path
    } cases[] = {
        {"removed", [](const std::string& lock) { ASSERT_EQ(::unlink(lock.c_str()), 0); }, true,
         ""},
        {"replaced by another file",
         [](const std::string& lock) {
             tf::test::writeBytes(lock + ".new", "");
             ASSERT_EQ(::rename((lock + ".new").c_str(), lock.c_str()), 0);
         },
         true, ""},
        {"replaced by a link to the file locked",
         [](const std::string& lock) {
             ASSERT_EQ(::rename(lock.c_str(), (lock + ".moved").c_str()), 0);
             const std::string leaf = std::filesystem::path(lock).filename().string();
             ASSERT_EQ(::symlink((leaf + ".moved").c_str(), lock.c_str()), 0);
         },
         false, " cannot be opened as an ordinary file: it is a symbolic link."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string file = dir.filePath("held.rzf").toStdString();
        const std::string lock = tf::lockFileOf(file);
        const int other = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(other, 0);
        ASSERT_EQ(::flock(other, LOCK_EX), 0);

        struct Taken {
            bool held;
            bool stillHeld;
            std::string error;
        };
        std::promise<Taken> taken;
        std::promise<void> release;
        std::thread waiter([&] {
            const tf::FileLock waited(file, 5s);
            taken.set_value({waited.held(), waited.stillHeld(), waited.error()});
            release.get_future().wait();
        });
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (openCount(lock) < 2 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(openCount(lock), 2) << "the waiter never opened the lock file";
        c.change(lock);
        ::close(other);

        const Taken got = taken.get_future().get();
        EXPECT_EQ(got.held, c.held);
        EXPECT_EQ(got.stillHeld, c.held);
        EXPECT_EQ(got.error, c.held ? std::string() : "The lock file " + lock + c.error);
        if (c.held) {
            // Held on the file at the path: a third program is kept out.
            const tf::FileLock third(file, 50ms);
            EXPECT_FALSE(third.held());
            EXPECT_EQ(third.error(), "Another program is writing the file.");
        }
        release.set_value();
        waiter.join();
    }
}

// Another program acts on the lock file or the file while this one writes,
// after it read the file under the lock (here as the write's bytes are made,
// the moment a write is longest open to it): the write is refused, the
// reason says why, and the file stays as the other program left it.
TEST(FileLockTest, AWriteWhoseLockFileOrFileWasReplacedMeanwhileIsRefused) {
    const std::string theirs = "[s]\r\nk=9\r\n";
    const auto lockGone = [](const std::string& lock) {
        return "The lock file " + lock +
               " was removed or replaced by another program while this program held it; the "
               "change was not written.";
    };
    const std::string replaced = "Another program replaced or removed the file while this "
                                 "program was writing it; the change was not written.";
    const struct {
        const char* what;
        bool existed;
        std::function<void(const std::string& file, const std::string& lock)> act;
        std::function<std::string(const std::string& lock)> reason;
        std::optional<std::string> content; // the file afterwards; none: no file
        std::set<std::string> entries;      // the folder afterwards
    } cases[] = {
        {"lock file removed",
         true,
         [](const std::string&, const std::string& lock) { ASSERT_EQ(::unlink(lock.c_str()), 0); },
         lockGone,
         "[s]\r\nk=1\r\n",
         {"w.rzf"}},
        {"lock file replaced",
         true,
         [](const std::string&, const std::string& lock) {
             tf::test::writeBytes(lock + ".new", "");
             ASSERT_EQ(::rename((lock + ".new").c_str(), lock.c_str()), 0);
         },
         lockGone,
         "[s]\r\nk=1\r\n",
         {".w.rzf.lock", "w.rzf"}},
        {"file replaced",
         true,
         [&](const std::string& file, const std::string&) {
             tf::test::writeBytes(file + ".new", theirs);
             ASSERT_EQ(::rename((file + ".new").c_str(), file.c_str()), 0);
         },
         [&](const std::string&) { return replaced; },
         theirs,
         {".w.rzf.lock", "w.rzf"}},
        {"file removed",
         true,
         [](const std::string& file, const std::string&) { ASSERT_EQ(::unlink(file.c_str()), 0); },
         [&](const std::string&) { return replaced; },
         std::nullopt,
         {".w.rzf.lock"}},
        {"file created where there was none",
         false,
         [&](const std::string& file, const std::string&) { tf::test::writeBytes(file, theirs); },
         [](const std::string&) {
             return std::string("Another program created the file while this program was "
                                "writing it; the change was not written.");
         },
         theirs,
         {".w.rzf.lock", "w.rzf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string file = dir.filePath("w.rzf").toStdString();
        const std::string lock = tf::lockFileOf(file);
        if (c.existed) {
            tf::test::writeBytes(file, "[s]\r\nk=1\r\n");
            EXPECT_EQ(tf::test::readValue(file, "s", "k"), "1");
        }
        tf::ProfileBatch batch(file);
        batch.write("s", "k", "2");
        tf::profile::EditHooks hooks;
        hooks.rewrite = [&](std::string bytes) {
            c.act(file, lock);
            return bytes;
        };
        const tf::ProfileResult result = batch.apply(hooks);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.reason(lock));
        EXPECT_EQ(tf::test::readBytes(file), c.content);
        std::set<std::string> entries;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString())) {
            entries.insert(entry.path().filename().string());
        }
        EXPECT_EQ(entries, c.entries);
        // Reads show the file as the other program left it.
        const std::string expected = !c.content ? "none" : *c.content == theirs ? "9" : "1";
        EXPECT_EQ(tf::test::readValue(file, "s", "k", "none"), expected);
    }
}

} // namespace
