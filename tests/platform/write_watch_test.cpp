// A file this process just wrote is trusted without reading it back only while
// nothing else has touched it; whatever another program does to it right
// after a save is seen by the next read.

#include "platform/atomic_file.h"
#include "platform/profile.h"
#include "platform/write_watch.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tf::FileStamp;
using tf::WriteWatch;

// Replaces the file with the watch set on the new one.
std::string replaceWatched(const std::string& file, std::string_view bytes, WriteWatch& watch) {
    const WriteWatch::Scope scope(watch);
    return tf::replaceFile(file, bytes);
}

// Whether a watch could be had here at all (inotify present, not at its limit).
bool watchesWork(const std::string& folder) {
    WriteWatch watch;
    const std::string file = folder + "/probe.rzf";
    if (!replaceWatched(file, "probe", watch).empty()) {
        return false;
    }
    return watch.holds(tf::stampOf(file));
}

// Writes `bytes` over the start of the file in place, as another program's
// editor could, and puts the file's modification time back.
void rewriteInPlace(const std::string& file, const std::string& bytes) {
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    const int fd = ::open(file.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::futimens(fd, times), 0);
    ::close(fd);
}

void replaceByRename(const std::string& file, const std::string& bytes) {
    const std::string other = file + ".other";
    tf::test::writeBytes(other, bytes);
    ASSERT_EQ(::rename(other.c_str(), file.c_str()), 0);
}

class WriteWatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path().toStdString();
        m_file = m_folder + "/play.rzf";
    }
    QTemporaryDir m_dir;
    std::string m_folder;
    std::string m_file;
};

// What is done to a file right after this process wrote it, and whether the
// watch must stop vouching for it. The stamp the file had after the write is
// held against the watch, so only what the watch saw decides (file systems
// whose times are coarse can leave a changed file with the same stamp).
struct Touch {
    const char* what;
    std::function<void(const std::string&)> touch;
    bool changes;
};

TEST_F(WriteWatchTest, VouchesForItsOwnWriteUntilTheFileIsTouched) {
    if (!watchesWork(m_folder)) {
        GTEST_SKIP() << "no file watches here";
    }
    const Touch touches[] = {
        {"read", [](const std::string& f) { EXPECT_TRUE(tf::test::readBytes(f).has_value()); },
         false},
        {"opened and closed for reading",
         [](const std::string& f) { ::close(::open(f.c_str(), O_RDONLY)); }, false},
        {"opened and closed for writing, nothing written (counts as a change)",
         [](const std::string& f) { ::close(::open(f.c_str(), O_WRONLY)); }, true},
        {"same-size rewrite, time put back",
         [](const std::string& f) { rewriteInPlace(f, "[s]\r\nk=2\r\n"); }, true},
        {"truncated", [](const std::string& f) { ASSERT_EQ(::truncate(f.c_str(), 3), 0); }, true},
        {"mode changed", [](const std::string& f) { ASSERT_EQ(::chmod(f.c_str(), 0640), 0); },
         true},
        {"linked under another name",
         [](const std::string& f) { ASSERT_EQ(::link(f.c_str(), (f + ".link").c_str()), 0); },
         true},
        {"renamed away",
         [](const std::string& f) { ASSERT_EQ(::rename(f.c_str(), (f + ".away").c_str()), 0); },
         true},
        {"replaced", [](const std::string& f) { replaceByRename(f, "[s]\r\nk=3\r\n"); }, true},
    };
    for (const Touch& t : touches) {
        SCOPED_TRACE(t.what);
        WriteWatch watch;
        ASSERT_EQ(replaceWatched(m_file, "[s]\r\nk=1\r\n", watch), "");
        const FileStamp saved = tf::stampOf(m_file);
        EXPECT_TRUE(watch.holds(saved));
        t.touch(m_file);
        EXPECT_EQ(watch.holds(saved), !t.changes);
        std::remove((m_file + ".link").c_str());
        std::remove((m_file + ".away").c_str());
    }
}

TEST_F(WriteWatchTest, VouchesForNothingElse) {
    WriteWatch unused;
    tf::test::writeBytes(m_file, "[s]\r\nk=1\r\n");
    EXPECT_FALSE(unused.holds(tf::stampOf(m_file)));

    // A later replacement, even by this process, ends the earlier proof.
    WriteWatch first;
    WriteWatch second;
    ASSERT_EQ(replaceWatched(m_file, "[s]\r\nk=1\r\n", first), "");
    ASSERT_EQ(replaceWatched(m_file, "[s]\r\nk=1\r\n", second), "");
    EXPECT_FALSE(first.holds(tf::stampOf(m_file)));
}

TEST_F(WriteWatchTest, TemporaryFileOpenedByAnotherBeforeTheRenameVouchesForNothing) {
    if (!watchesWork(m_folder)) {
        GTEST_SKIP() << "no file watches here";
    }
    const std::string temporary = m_folder + "/.play.rzf.tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    WriteWatch watch;
    watch.watchTemporary(fd, temporary);
    const int other = ::open(temporary.c_str(), O_WRONLY); // someone else's handle
    ASSERT_GE(other, 0);
    ASSERT_EQ(::write(fd, "[s]\r\n", 5), 5);
    ::close(fd);
    ASSERT_EQ(::rename(temporary.c_str(), m_file.c_str()), 0);
    watch.renamed(m_file);
    EXPECT_FALSE(watch.holds(tf::stampOf(m_file)));
    ::close(other);
}

// What another program does to the drawing right after this one saved it.
struct OutsideChange {
    const char* what;
    std::function<void(const std::string&)> change;
    const char* expected; // the value of [s] k afterwards
};

TEST_F(WriteWatchTest, ChangesRightAfterASaveAreSeen) {
    const OutsideChange changes[] = {
        {"same-size rewrite, time put back",
         [](const std::string& f) { rewriteInPlace(f, "[s]\r\nk=7\r\n"); }, "7"},
        {"replaced by a file of the same size",
         [](const std::string& f) { replaceByRename(f, "[s]\r\nk=8\r\n"); }, "8"},
        {"rewritten shorter", [](const std::string& f) { tf::test::writeBytes(f, "[s]\nk=9\n"); },
         "9"},
        {"mode changed only", [](const std::string& f) { ::chmod(f.c_str(), 0640); }, "1"},
        {"removed", [](const std::string& f) { std::remove(f.c_str()); }, "gone"},
    };
    for (const OutsideChange& c : changes) {
        SCOPED_TRACE(c.what);
        std::remove(m_file.c_str());
        ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "1", m_file.c_str()));
        EXPECT_EQ(tf::test::readValue(m_file, "s", "k"), "1");
        c.change(m_file);
        EXPECT_EQ(tf::test::readValue(m_file, "s", "k", "gone"), c.expected);
        // And the next save builds on what the other program left.
        ASSERT_TRUE(WritePrivateProfileStringA("s", "j", "2", m_file.c_str()));
        EXPECT_EQ(tf::test::readValue(m_file, "s", "k", "gone"), c.expected);
    }
}

} // namespace
