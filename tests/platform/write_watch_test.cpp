// A file this process just wrote is trusted without reading it back only while
// nothing else has touched it, and only on a local file system, where no
// change can pass unseen by the watch; whatever another program does to it
// right after a save is seen by the next read, wherever the file is.

#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "platform/profile.h"
#include "platform/write_watch.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tf::FileStamp;
using tf::WriteWatch;
namespace fs_type = tf::fs_type;

// Where the drawing is taken to be: this test's folder as it is, or a file
// system of another type (which the file layer is told it is).
struct Place {
    const char* what;
    unsigned long type; // 0: the folder's own
};
const Place kPlaces[] = {
    {"this folder", 0},
    {"FUSE", fs_type::kFuse},
    {"NFS", fs_type::kNfs},
    {"SMB", fs_type::kSmb2},
};

// Tells the file layer, while `override` lives, that every file is of the
// place's type.
void takeAsIn(const Place& place, std::optional<tf::FileSystemTypeOverride>& override) {
    if (place.type != 0) {
        override.emplace(place.type);
    }
}

// Replaces the file with the watch set on the new one.
std::string replaceWatched(const std::string& file, std::string_view bytes, WriteWatch& watch) {
    const WriteWatch::Scope scope(watch);
    return tf::replaceFile(file, bytes);
}

// Whether a watch can vouch for a file here: inotify present and not at its
// limit, on a file system that reports every change.
bool watchesWork(const std::string& folder) {
    WriteWatch watch;
    const std::string file = folder + "/probe.rzf";
    if (!replaceWatched(file, "probe", watch).empty()) {
        return false;
    }
    const bool works = watch.holds(tf::stampOf(file));
    std::remove(file.c_str());
    return works;
}

// A shared mapping of the start of a file, written through as a program that
// maps files writes: inotify reports no such write (see inotify(7)), and none
// of the closing either while the mapping lasts.
class MappedWrite {
public:
    MappedWrite(const std::string& file, std::string_view bytes) : m_size(bytes.size()) {
        const int fd = ::open(file.c_str(), O_RDWR);
        EXPECT_GE(fd, 0);
        if (fd < 0) {
            return;
        }
        void* map = ::mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        EXPECT_NE(map, MAP_FAILED);
        if (map != MAP_FAILED) {
            m_map = map;
            std::memcpy(m_map, bytes.data(), m_size);
        }
    }
    ~MappedWrite() {
        if (m_map != nullptr) {
            ::munmap(m_map, m_size);
        }
    }
    MappedWrite(const MappedWrite&) = delete;
    MappedWrite& operator=(const MappedWrite&) = delete;

private:
    void* m_map = nullptr;
    std::size_t m_size;
};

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
    // Where no watch can vouch (no inotify here, or a file system whose files
    // change without events here), it vouches for nothing and every read
    // compares the bytes.
    const bool watchesHere = watchesWork(m_folder);
    for (const Place& place : kPlaces) {
        std::optional<tf::FileSystemTypeOverride> override;
        takeAsIn(place, override);
        const bool vouching = place.type == 0 && watchesHere;
        for (const Touch& t : touches) {
            SCOPED_TRACE(std::string(place.what) + ": " + t.what);
            WriteWatch watch;
            ASSERT_EQ(replaceWatched(m_file, "[s]\r\nk=1\r\n", watch), "");
            const FileStamp saved = tf::stampOf(m_file);
            EXPECT_EQ(watch.holds(saved), vouching);
            t.touch(m_file);
            EXPECT_EQ(watch.holds(saved), vouching && !t.changes);
            std::remove((m_file + ".link").c_str());
            std::remove((m_file + ".away").c_str());
        }
    }
}

TEST_F(WriteWatchTest, VouchesOnlyForTheStampTheFileHadAfterTheSave) {
    const bool watchesHere = watchesWork(m_folder);
    WriteWatch watch;
    ASSERT_EQ(replaceWatched(m_file, "[s]\r\nk=1\r\n", watch), "");
    const FileStamp saved = tf::stampOf(m_file);
    EXPECT_EQ(watch.holds(saved), watchesHere);
    const struct {
        const char* what;
        void (*change)(FileStamp&);
    } changes[] = {
        {"device", [](FileStamp& s) { ++s.device; }},
        {"inode", [](FileStamp& s) { ++s.inode; }},
        {"size", [](FileStamp& s) { ++s.size; }},
        {"modified", [](FileStamp& s) { ++s.modifiedNs; }},
        {"changed", [](FileStamp& s) { ++s.changedNs; }},
    };
    for (const auto& c : changes) {
        FileStamp other = saved;
        c.change(other);
        EXPECT_FALSE(watch.holds(other)) << c.what;
    }
    // The watch still vouches for the stamp it had.
    EXPECT_EQ(watch.holds(saved), watchesHere);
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
    for (const Place& place : kPlaces) {
        std::optional<tf::FileSystemTypeOverride> override;
        takeAsIn(place, override);
        for (const OutsideChange& c : changes) {
            SCOPED_TRACE(std::string(place.what) + ": " + c.what);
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
}

// On a network or FUSE file system, another machine (or the backing folder)
// changes the file without an event here, and the attributes may still show
// the stamp the file had after this program's save: the watch must not vouch
// for that stamp, so the bytes are compared and the change is seen.
TEST_F(WriteWatchTest, OnANetworkOrFuseFileAChangeWithoutAnEventIsSeen) {
    for (const Place& place : kPlaces) {
        if (place.type == 0) {
            continue;
        }
        SCOPED_TRACE(place.what);
        const tf::FileSystemTypeOverride override(place.type);
        EXPECT_FALSE(tf::isLocalFileSystem(place.type));

        WriteWatch watch;
        ASSERT_EQ(replaceWatched(m_file, "[s]\r\nk=1\r\n", watch), "");
        const FileStamp saved = tf::stampOf(m_file);
        {
            const MappedWrite other(m_file, "[s]\r\nk=4");
            EXPECT_FALSE(watch.holds(saved));
        }

        std::remove(m_file.c_str());
        ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "1", m_file.c_str()));
        EXPECT_EQ(tf::test::readValue(m_file, "s", "k"), "1");
        {
            const MappedWrite other(m_file, "[s]\r\nk=5");
            EXPECT_EQ(tf::test::readValue(m_file, "s", "k"), "5");
            ASSERT_TRUE(WritePrivateProfileStringA("s", "j", "2", m_file.c_str()));
        }
        EXPECT_EQ(tf::test::readValue(m_file, "s", "k"), "5");
        EXPECT_EQ(tf::test::readValue(m_file, "s", "j"), "2");
    }
}

TEST(FileSystemTypes, OnlyLocalOnesAreTrustedToReportEveryChange) {
    const struct {
        const char* what;
        unsigned long type;
        bool local;
    } types[] = {
        {"ext4", fs_type::kExt4, true},  {"tmpfs", fs_type::kTmpfs, true},
        {"xfs", 0x58465342, true},       {"btrfs", 0x9123683E, true},
        {"FUSE", fs_type::kFuse, false}, {"NFS", fs_type::kNfs, false},
        {"SMB", fs_type::kSmb, false},   {"CIFS", fs_type::kCifs, false},
        {"SMB2", fs_type::kSmb2, false}, {"9p", 0x01021997, false},
        {"unknown", 0, false},
    };
    for (const auto& t : types) {
        EXPECT_EQ(tf::isLocalFileSystem(t.type), t.local) << t.what;
    }
}

} // namespace
