// Reads never show a stale file, whatever another program did to it.

#include "platform/atomic_file.h"
#include "platform/file_system.h"
#include "platform/profile.h"
#include "profile_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

timespec modifiedTime(const std::string& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mtim;
}

timespec changeTime(const std::string& file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_ctim;
}

bool sameTime(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

void setModifiedTime(const std::string& file, timespec time) {
    const timespec times[2] = {time, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

TEST(ProfileCacheTest, SameSizeSameTimeChangeOfANewFileIsSeen) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("new.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\nk=1\r\n");
    const timespec time = modifiedTime(file);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 1);
    tf::test::writeBytes(file, "[s]\r\nk=2\r\n");
    setModifiedTime(file, time);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 2);
}

TEST(ProfileCacheTest, SameSizeSameTimeChangeOfAnOldFileIsSeen) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("old.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\nk=1\r\n");
    const timespec hourAgo{::time(nullptr) - 3600, 123456789};
    setModifiedTime(file, hourAgo);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 1);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 1);
    // The status change time cannot be set back: the change is seen by it
    // alone. The file is written again until the file system's clock has
    // moved on from the time of the first version.
    const timespec changedBefore = changeTime(file);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    timespec changedAfter = changedBefore;
    while (sameTime(changedAfter, changedBefore) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        tf::test::writeBytes(file, "[s]\r\nk=2\r\n");
        setModifiedTime(file, hourAgo);
        changedAfter = changeTime(file);
    }
    ASSERT_FALSE(sameTime(changedAfter, changedBefore)) << "the change time never moved";
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 2);
}

TEST(ProfileCacheTest, FileReplacedByAnotherOfTheSameSizeAndTimeIsSeen) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("f.rzf").toStdString();
    const std::string other = dir.filePath("other.rzf").toStdString();
    tf::test::writeBytes(file, "[s]\r\nk=1\r\n");
    const timespec hourAgo{::time(nullptr) - 3600, 0};
    setModifiedTime(file, hourAgo);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 1);
    tf::test::writeBytes(other, "[s]\r\nk=3\r\n");
    setModifiedTime(other, hourAgo);
    ASSERT_EQ(std::rename(other.c_str(), file.c_str()), 0);
    EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 3);
}

TEST(ProfileCacheTest, WritesAfterAnOutsideChangeBuildOnTheChange) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("f.rzf").toStdString();
    ASSERT_TRUE(WritePrivateProfileStringA("s", "a", "1", file.c_str()));
    tf::test::writeBytes(file, "[s]\r\nb=2\r\n");
    ASSERT_TRUE(WritePrivateProfileStringA("s", "c", "3", file.c_str()));
    EXPECT_EQ(tf::test::readBytes(file), "[s]\r\nb=2\r\nc=3\r\n");
}

// On a network or FUSE file system stat may answer from a cache of the
// attributes: a file changed by another machine, or through the backing
// folder, keeps the stamp it had, however long ago it was last changed. No
// stamp vouches there: the change is read by the next read, and kept by the
// next write, which reads the file again.
TEST(ProfileCacheTest, OnANetworkOrFuseFileASettledFileChangedBehindAnUnchangedStampIsSeen) {
    const struct {
        const char* what;
        unsigned long type;
    } places[] = {
        {"FUSE", tf::fs_type::kFuse},
        {"NFS", tf::fs_type::kNfs},
        {"SMB", tf::fs_type::kSmb2},
    };
    const struct {
        const char* what;
        std::function<void(const std::string&)> change;
    } changes[] = {
        {"rewritten in place",
         [](const std::string& f) { tf::test::writeBytes(f, "[s]\r\nk=2\r\n"); }},
        {"replaced",
         [](const std::string& f) {
             tf::test::writeBytes(f + ".new", "[s]\r\nk=2\r\n");
             ASSERT_EQ(std::rename((f + ".new").c_str(), f.c_str()), 0);
         }},
    };
    for (const auto& place : places) {
        const tf::FileSystemTypeOverride type(place.type);
        for (const auto& change : changes) {
            for (const bool readFirst : {true, false}) {
                SCOPED_TRACE(std::string(place.what) + ", " + change.what +
                             (readFirst ? ", then read" : ", then written"));
                QTemporaryDir dir;
                const std::string file = dir.filePath("net.rzf").toStdString();
                tf::test::writeBytes(file, "[s]\r\nk=1\r\n");
                setModifiedTime(file, timespec{::time(nullptr) - 3600, 123456789});
                EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 1);
                EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 1);
                {
                    const tf::FrozenStampOverride cached(file);
                    change.change(file);
                    if (readFirst) {
                        EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), 2);
                    }
                    ASSERT_TRUE(WritePrivateProfileStringA("s", "j", "3", file.c_str()));
                }
                EXPECT_EQ(tf::test::readBytes(file), "[s]\r\nk=2\r\nj=3\r\n");
            }
        }
    }
}

TEST(ProfileCacheTest, ManyFilesInTurn) {
    QTemporaryDir dir;
    std::vector<std::string> files;
    for (int i = 0; i < 20; ++i) {
        files.push_back(dir.filePath(QString("f%1.rzf").arg(i)).toStdString());
        ASSERT_TRUE(
            WritePrivateProfileStringA("s", "k", std::to_string(i).c_str(), files.back().c_str()));
    }
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, files[i].c_str()), i);
        }
    }
}

} // namespace
