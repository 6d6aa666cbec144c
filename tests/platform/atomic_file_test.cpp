// The temporary file of a whole-file replacement: private from its creation,
// given the file's own mode before its first byte, and removed by the next
// replacement when the save that made it was killed.

#include "platform/atomic_file.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/profile.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Runs a replacement in a child process that dies (as a killed save would)
// after `limit` bytes of the temporary file were written; returns its pid.
pid_t killedReplacement(const std::string& path, std::size_t limit, mode_t umask) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::umask(umask);
        std::signal(SIGXFSZ, [](int) { ::_exit(3); });
        const rlimit size{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &size);
        tf::replaceFile(path, std::string(10 * limit, 'x'));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the save was not cut short";
    return child;
}

// The temporary file a process left for the drawing.
std::string leftover(const std::string& folder, const std::string& drawing, pid_t pid) {
    const std::string prefix = "." + drawing + "." + std::to_string(pid) + ".";
    for (const std::string& name : filesIn(folder)) {
        if (name.rfind(prefix, 0) == 0) {
            return folder + "/" + name;
        }
    }
    return {};
}

// The names of the temporary files a process left in the folder, whatever
// file they were for.
std::set<std::string> leftoversOf(const std::string& folder, pid_t pid) {
    const std::string writer = "." + std::to_string(pid) + ".";
    std::set<std::string> names;
    for (const std::string& name : filesIn(folder)) {
        if (name.front() == '.' && name.find(writer) != std::string::npos &&
            name.ends_with(".tmp")) {
            names.insert(name);
        }
    }
    return names;
}

TEST(AtomicFileTest, TemporaryFileHasTheDrawingsModeBeforeItsFirstByte) {
    struct Case {
        const char* what;
        int drawingMode; // -1: a new drawing
        mode_t umask;
        int expected;
    } const cases[] = {
        {"private drawing", 0600, 022, 0600},         {"group-readable drawing", 0640, 022, 0640},
        {"drawing readable by all", 0644, 077, 0644}, {"new drawing", -1, 027, 0640},
        {"new drawing, open umask", -1, 0, 0666},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string path = folder + "/play.rzf";
        if (c.drawingMode >= 0) {
            tf::test::writeBytes(path, "[Config]\r\nline=1\r\n");
            ASSERT_EQ(::chmod(path.c_str(), static_cast<mode_t>(c.drawingMode)), 0);
        }
        const pid_t writer = killedReplacement(path, 100, c.umask);
        const std::string temporary = leftover(folder, "play.rzf", writer);
        ASSERT_FALSE(temporary.empty()) << c.what;
        struct stat st {};
        ASSERT_EQ(::stat(temporary.c_str(), &st), 0) << c.what;
        EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(c.expected)) << c.what;
        EXPECT_EQ(st.st_size, 100) << c.what; // bytes were written under that mode
        if (c.drawingMode >= 0) {
            EXPECT_EQ(tf::test::readBytes(path), "[Config]\r\nline=1\r\n") << c.what;
        }
    }
}

TEST(AtomicFileTest, NextReplacementRemovesTheTemporaryFilesOfGoneWriters) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const std::string path = folder + "/play.rzf";
    tf::test::writeBytes(path, "[Config]\r\n");
    for (int kill = 0; kill < 3; ++kill) {
        killedReplacement(path, 50, 022);
    }
    ASSERT_EQ(filesIn(folder).size(), 4u);

    // A writer that has ended, for names made up below.
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string g = std::to_string(gone);
    const std::set<std::string> kept = {
        ".play.rzf.1.0.0.tmp",                                  // its writer is running
        ".play.rzf." + std::to_string(::getpid()) + ".9.9.tmp", // this process's own
        ".other.rzf." + g + ".0.0.tmp",                         // another drawing's
        ".play.rzf." + g + ".x.0.tmp",                          // not a name we make
        "play.rzf." + g + ".0.0.tmp",
        ".play.rzf." + g + ".0.0.tmp.bak",
    };
    for (const std::string& name : kept) {
        tf::test::writeBytes(folder + "/" + name, "x");
    }
    tf::test::writeBytes(folder + "/.play.rzf." + g + ".4.5.tmp", "x");
    // A writer that has ended but was not waited for yet counts as gone.
    const pid_t zombie = ::fork();
    if (zombie == 0) {
        ::_exit(0);
    }
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(zombie), &info, WEXITED | WNOWAIT), 0);
    tf::test::writeBytes(folder + "/.play.rzf." + std::to_string(zombie) + ".0.1.tmp", "x");

    ASSERT_EQ(tf::replaceFile(path, "[Config]\r\nline=2\r\n"), "");
    ::waitpid(zombie, nullptr, 0);
    std::set<std::string> expected = kept;
    expected.insert("play.rzf");
    EXPECT_EQ(filesIn(folder), expected);
    EXPECT_EQ(tf::test::readBytes(path), "[Config]\r\nline=2\r\n");
}

} // namespace

namespace {

mode_t currentMask() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

TEST(AtomicFileTest, ALinkIsFollowedOrReplacedAsTheWriterAsks) {
    struct Case {
        const char* what;
        bool targetExists;
        tf::LinkHandling links;
    } const cases[] = {
        {"link to a file, followed", true, tf::LinkHandling::Follow},
        {"link leading nowhere, followed", false, tf::LinkHandling::Follow},
        {"link to a file, replaced", true, tf::LinkHandling::Replace},
        {"link leading nowhere, replaced", false, tf::LinkHandling::Replace},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const std::string root = dir.path().toStdString();
        ASSERT_TRUE(fs::create_directory(root + "/elsewhere"));
        ASSERT_TRUE(fs::create_directory(root + "/here"));
        const std::string target = root + "/elsewhere/file.txt";
        const std::string path = root + "/here/name.bmp";
        if (c.targetExists) {
            tf::test::writeBytes(target, "old");
            ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
        }
        fs::create_symlink(target, path);

        ASSERT_EQ(tf::checkReplaceable(path, c.links), "") << c.what;
        ASSERT_EQ(tf::replaceFile(path, "new", c.links), "") << c.what;
        if (c.links == tf::LinkHandling::Follow) {
            // The link stays and the file it leads to has the new content.
            EXPECT_TRUE(fs::is_symlink(path)) << c.what;
            EXPECT_EQ(tf::test::readBytes(target), "new") << c.what;
            EXPECT_EQ(filesIn(root + "/here"), std::set<std::string>{"name.bmp"}) << c.what;
        } else {
            // The new file takes the link's place, with a new file's mode;
            // nothing is made or changed where the link led.
            EXPECT_FALSE(fs::is_symlink(path)) << c.what;
            EXPECT_EQ(tf::test::readBytes(path), "new") << c.what;
            struct stat st {};
            ASSERT_EQ(::stat(path.c_str(), &st), 0) << c.what;
            EXPECT_EQ(st.st_mode & 07777, 0666 & ~currentMask()) << c.what;
            EXPECT_EQ(filesIn(root + "/elsewhere"),
                      c.targetExists ? std::set<std::string>{"file.txt"} : std::set<std::string>{})
                << c.what;
            if (c.targetExists) {
                EXPECT_EQ(tf::test::readBytes(target), "old") << c.what;
            }
        }
    }
}

// A shortened name is the name's head (at most 32 bytes), a hash of the
// whole name and its tail (the last 16 bytes), each cut between characters:
// the head ends before a character that would cross byte 32, the tail
// starts after one that would cross its start.
TEST(AtomicFileTest, AShortenedNameCutsBetweenCharacters) {
    const std::string zhe = "\u0416"; // two bytes in UTF-8
    const auto times = [](const std::string& text, int n) {
        std::string repeated;
        for (int i = 0; i < n; ++i) {
            repeated += text;
        }
        return repeated;
    };
    const struct {
        const char* what;
        std::string name;
        std::string head;
        std::string tail;
    } names[] = {
        {"ASCII", "abcdefghijklmnopqrstuvwxyz012345" + std::string(150, '-') + "ABCDEFGHIJKL.rzf",
         "abcdefghijklmnopqrstuvwxyz012345", "ABCDEFGHIJKL.rzf"},
        {"two-byte letters, both cuts between them", times(zhe, 118) + ".rzf", times(zhe, 16),
         times(zhe, 6) + ".rzf"},
        {"two-byte letters after one byte, both cuts inside them", "a" + times(zhe, 120) + "b.rzf",
         "a" + times(zhe, 15), times(zhe, 5) + "b.rzf"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        const std::string shortened = tf::shortenedName(n.name);
        EXPECT_EQ(shortened.size(), n.head.size() + 18 + n.tail.size()) << shortened;
        if (shortened.size() != n.head.size() + 18 + n.tail.size()) {
            continue;
        }
        EXPECT_EQ(shortened.substr(0, n.head.size()), n.head);
        EXPECT_EQ(shortened.substr(shortened.size() - n.tail.size()), n.tail);
        const std::string hash = shortened.substr(n.head.size(), 18);
        EXPECT_EQ(hash.front(), '~') << hash;
        EXPECT_EQ(hash.back(), '~') << hash;
        EXPECT_EQ(hash.find_first_not_of("0123456789abcdef", 1), 17u) << hash;
        EXPECT_EQ(tf::shortenedName(n.name), shortened);
    }
}

TEST(AtomicFileTest, StaleTemporariesOfTheNamesAskedForAreRemoved) {
    QTemporaryDir dir;
    const std::string folder = dir.path().toStdString();
    const pid_t gone = ::fork();
    if (gone == 0) {
        ::_exit(0);
    }
    ::waitpid(gone, nullptr, 0);
    const std::string g = std::to_string(gone);
    const std::string self = std::to_string(::getpid());
    const std::set<std::string> removed = {".a1.bmp." + g + ".0.0.tmp",
                                           ".b.2.bmp." + g + ".3.4.tmp"};
    const std::set<std::string> kept = {
        ".a1.bmp." + self + ".0.0.tmp", // this process's own
        ".play.rzf." + g + ".0.0.tmp",  // a name not asked for
        ".a1.bmp." + g + ".0.tmp",      // not a temporary's name
        ".." + g + ".0.0.tmp",
    };
    for (const std::set<std::string>* names : {&removed, &kept}) {
        for (const std::string& name : *names) {
            tf::test::writeBytes(folder + "/" + name, "x");
        }
    }
    tf::removeStaleTemporaries(folder,
                               [](std::string_view name) { return name.ends_with(".bmp"); });
    EXPECT_EQ(filesIn(folder), kept);
}

// Names up to the longest the folder allows: the temporary file and the lock
// file stand in a shortened name where the drawing's own would make theirs
// too long, so every write works; what killed saves left is still removed,
// and every program finds the same lock.
// A drawing's name as far as the lock name ".name.lock" fits the folder
// (255 bytes, also where the file system reports more, as FAT and exFAT
// report 1530), and beyond; the temporaries of another drawing whose
// shortened name differs only before its last 16 bytes are its own.
TEST(AtomicFileTest, ADrawingWithTheLongestNameIsSavedLockedAndCleared) {
    std::string cyrillic;
    for (int i = 0; i < 118; ++i) {
        cyrillic += "\u0416"; // two bytes in UTF-8
    }
    const struct {
        const char* what;
        std::string name;
        bool lockOfItsOwnName; // ".name.lock" still fits
        long reportedLongest;  // the longest name the file system reports; 0: its own
        std::string lookAlike; // another drawing's name with the same last 16 bytes
    } drawings[] = {
        {"255 bytes", std::string(251, 'a') + ".rzf", false, 0,
         "b" + std::string(250, 'a') + ".rzf"},
        {"249 bytes, the lock name just fits", std::string(245, 'a') + ".rzf", true, 0,
         "b" + std::string(244, 'a') + ".rzf"},
        {"250 bytes, the lock name one byte too long", std::string(246, 'a') + ".rzf", false, 0,
         "b" + std::string(245, 'a') + ".rzf"},
        {"250 bytes where 1530 are reported", std::string(246, 'a') + ".rzf", false, 1530,
         "b" + std::string(245, 'a') + ".rzf"},
        {"118 Cyrillic letters", cyrillic + ".rzf", true, 0,
         "\u0411" + cyrillic.substr(2) + ".rzf"},
    };
    for (const auto& d : drawings) {
        SCOPED_TRACE(d.what);
        std::optional<tf::LongestNameOverride> reported;
        if (d.reportedLongest != 0) {
            reported.emplace(d.reportedLongest);
        }
        QTemporaryDir dir;
        const std::string folder = dir.path().toStdString();
        const std::string path = folder + "/" + d.name;
        ASSERT_LE(d.name.size(), 255u);

        ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "1", path.c_str()));
        ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "2", path.c_str()));
        EXPECT_EQ(tf::test::readValue(path, "s", "k"), "2");
        const std::string lock = fs::path(tf::lockFileOf(path)).filename().string();
        EXPECT_EQ(lock == "." + d.name + ".lock", d.lockOfItsOwnName) << lock;
        EXPECT_TRUE(lock.starts_with(".") && lock.ends_with(".lock")) << lock;
        EXPECT_EQ(filesIn(folder), (std::set<std::string>{d.name, lock}));

        // A save killed half-way leaves its temporary file, which fits the
        // folder; the next save removes it.
        const pid_t writer = killedReplacement(path, 10, 022);
        const std::set<std::string> left = leftoversOf(folder, writer);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_LE(left.begin()->size(), 255u);
        EXPECT_EQ(tf::test::readValue(path, "s", "k"), "2");
        const std::string othersLeftover =
            "." + tf::shortenedName(d.lookAlike) + "." + std::to_string(writer) + ".0.0.tmp";
        tf::test::writeBytes(folder + "/" + othersLeftover, "x");
        ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "3", path.c_str()));
        EXPECT_EQ(filesIn(folder), (std::set<std::string>{d.name, lock, othersLeftover}));
        EXPECT_EQ(tf::test::readValue(path, "s", "k"), "3");
        fs::remove(folder + "/" + othersLeftover);

        // Another program holding the lock keeps this one waiting.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t holder = ::fork();
        if (holder == 0) {
            const tf::FileLock held(path);
            const char answer = held.held() ? 'y' : 'n';
            [[maybe_unused]] const ssize_t n = ::write(ready[1], &answer, 1);
            ::pause();
            ::_exit(0);
        }
        char answer = 0;
        ASSERT_EQ(::read(ready[0], &answer, 1), 1);
        EXPECT_EQ(answer, 'y');
        {
            const tf::FileLock waited(path, std::chrono::milliseconds(100));
            EXPECT_FALSE(waited.held());
            EXPECT_EQ(waited.error(), "Another program is writing the file.");
        }
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        EXPECT_EQ(filesIn(folder), (std::set<std::string>{d.name, lock}));
    }
}

} // namespace
