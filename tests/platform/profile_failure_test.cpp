// Writes that cannot be carried out fail and leave everything as it was.

#include "platform/profile.h"
#include "platform/profile_batch.h"
#include "profile_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <optional>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char* const kContent = "banner\r\n[s]\r\nk=1\r\n";

std::vector<std::string> folderEntries(const QTemporaryDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path().toStdString())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

tf::ProfileResult batchWrite(const std::string& file) {
    tf::ProfileBatch batch(file);
    batch.write("s", "k", "2");
    return batch.apply();
}

// A drawing that cannot be written, and what is left after the attempts.
struct FailureCase {
    const char* name;
    // Puts the obstacle in place in the folder and gives the drawing's path.
    std::function<std::string(const QTemporaryDir&)> prepare;
    const char* error;                  // the batch's reason
    std::optional<std::string> content; // the drawing's bytes afterwards; none: no such file
    std::vector<std::string> entries;   // the folder afterwards
    int readBack;                       // "k" read from the drawing afterwards
};

TEST(ProfileFailureTest, UnwritableDrawingsAreLeftAlone) {
    const auto drawing = [](const char* name) {
        return [name](const QTemporaryDir& dir) {
            const std::string file = dir.filePath(name).toStdString();
            tf::test::writeBytes(file, kContent);
            return file;
        };
    };
    const FailureCase cases[] = {
        {"read-only file",
         [&](const QTemporaryDir& dir) {
             const std::string file = drawing("ro.rzf")(dir);
             EXPECT_EQ(::chmod(file.c_str(), 0444), 0);
             return file;
         },
         "The file is read-only.",
         kContent,
         {"ro.rzf"},
         1},
        {"read-only folder",
         [&](const QTemporaryDir& dir) {
             const std::string file = drawing("f.rzf")(dir);
             EXPECT_EQ(::chmod(dir.path().toUtf8().constData(), 0555), 0);
             // No new drawing either.
             EXPECT_FALSE(
                 WritePrivateProfileStringA("s", "new", "2", dir.filePath("new.rzf").toUtf8()));
             return file;
         },
         "The folder is read-only.",
         kContent,
         {"f.rzf"},
         1},
        {"missing folder",
         [](const QTemporaryDir& dir) { return dir.filePath("missing/f.rzf").toStdString(); },
         "The folder does not exist.",
         std::nullopt,
         {},
         -1},
        {"folder in place of the file",
         [](const QTemporaryDir& dir) {
             EXPECT_TRUE(QDir(dir.path()).mkdir("f.rzf"));
             return dir.filePath("f.rzf").toStdString();
         },
         "The name belongs to a folder.",
         std::nullopt,
         {"f.rzf"},
         -1},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const std::string file = c.prepare(dir);
        EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "2", file.c_str()));
        EXPECT_FALSE(WritePrivateProfileStringA("s", "k", nullptr, file.c_str()));
        EXPECT_FALSE(WritePrivateProfileStringA("s", nullptr, nullptr, file.c_str()));
        const tf::ProfileResult result = batchWrite(file);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, c.error);
        ASSERT_EQ(::chmod(dir.path().toUtf8().constData(), 0755), 0);
        EXPECT_EQ(std::filesystem::is_regular_file(file) ? tf::test::readBytes(file) : std::nullopt,
                  c.content);
        EXPECT_EQ(folderEntries(dir), c.entries);
        // Reads still work.
        EXPECT_EQ(GetPrivateProfileIntA("s", "k", -1, file.c_str()), c.readBack);
    }
}

// How a write made by an ordinary user ended.
enum Outcome { kRefused = 0, kWrote = 1, kCouldRead = 2, kNoOrdinaryUser = 3, kNoChild = 4 };

// Runs `write` as an ordinary user, who is held to the file permissions. Run
// by root (who may read any file), it runs in a child that hands the folder
// and its files, but those named in `othersFiles`, to the user "nobody" and
// becomes that user. Run by an ordinary user, the files in `othersFiles`
// cannot be another account's: the outcome is then kNoOrdinaryUser.
Outcome asOrdinaryUser(const QTemporaryDir& dir, const std::function<Outcome()>& write,
                       const std::vector<std::string>& othersFiles = {}) {
    if (::geteuid() != 0) {
        return othersFiles.empty() ? write() : kNoOrdinaryUser;
    }
    constexpr uid_t kNobody = 65534;
    const std::string folder = dir.path().toStdString();
    if (::chown(folder.c_str(), kNobody, kNobody) != 0) {
        return kNoOrdinaryUser;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(othersFiles.begin(), othersFiles.end(), name) != othersFiles.end()) {
            continue;
        }
        if (::chown(entry.path().c_str(), kNobody, kNobody) != 0) {
            return kNoOrdinaryUser;
        }
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return kNoChild;
    }
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
            ::_exit(kNoOrdinaryUser);
        }
        ::_exit(write());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return kNoChild;
    }
    return static_cast<Outcome>(WEXITSTATUS(status));
}

TEST(ProfileFailureTest, UnreadableFileIsNotOverwritten) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("u.rzf").toStdString();
    tf::test::writeBytes(file, kContent);
    ASSERT_EQ(::chmod(file.c_str(), 0200), 0);
    const Outcome outcome = asOrdinaryUser(dir, [&] {
        if (::access(file.c_str(), R_OK) == 0) {
            return kCouldRead;
        }
        return WritePrivateProfileStringA("s", "k", "2", file.c_str()) ? kWrote : kRefused;
    });
    EXPECT_NE(outcome, kCouldRead) << "this user can read a file without read permission";
    EXPECT_NE(outcome, kNoOrdinaryUser) << "could not become the user nobody";
    EXPECT_NE(outcome, kNoChild) << "the child that writes did not end normally";
    EXPECT_EQ(outcome, kRefused);
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    EXPECT_EQ(tf::test::readBytes(file), kContent);
    // Beside it only the lock that writers of the file take.
    EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{".u.rzf.lock", "u.rzf"}));
}

TEST(ProfileFailureTest, ReplacedFileKeepsItsPermissionsAndLinks) {
    QTemporaryDir dir;
    const std::string file = dir.filePath("p.rzf").toStdString();
    tf::test::writeBytes(file, kContent);
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "2", file.c_str()));
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640U);

    const std::string link = dir.filePath("link.rzf").toStdString();
    ASSERT_EQ(::symlink("p.rzf", link.c_str()), 0);
    ASSERT_TRUE(WritePrivateProfileStringA("s", "k", "3", link.c_str()));
    struct stat lst {};
    ASSERT_EQ(::lstat(link.c_str(), &lst), 0);
    EXPECT_TRUE(S_ISLNK(lst.st_mode));
    EXPECT_EQ(tf::test::readBytes(file), "banner\r\n[s]\r\nk=3\r\n");
    // The lock is the file's, found through the link as well.
    EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{".p.rzf.lock", "link.rzf", "p.rzf"}));
}

// A lock file that cannot be opened as an ordinary file fails the write with
// a message naming it: going ahead unlocked would let two programs' writes
// overwrite each other.
TEST(ProfileFailureTest, ALockFileThatCannotBeOpenedFailsTheWrite) {
    const struct {
        const char* what;
        // Puts the obstacle at the lock file's name.
        std::function<void(const QTemporaryDir&, const std::string& lock)> prepare;
        const char* reason;
        std::vector<std::string> entries; // the folder afterwards
    } cases[] = {
        {"a folder",
         [](const QTemporaryDir&, const std::string& lock) {
             ASSERT_EQ(::mkdir(lock.c_str(), 0755), 0);
         },
         "it is a folder",
         {".d.rzf.lock", "d.rzf"}},
        {"a link to a file",
         [](const QTemporaryDir& dir, const std::string& lock) {
             tf::test::writeBytes(dir.filePath("other.txt").toStdString(), "other");
             ASSERT_EQ(::symlink("other.txt", lock.c_str()), 0);
         },
         "it is a symbolic link",
         {".d.rzf.lock", "d.rzf", "other.txt"}},
        {"a link leading nowhere",
         [](const QTemporaryDir&, const std::string& lock) {
             ASSERT_EQ(::symlink("nowhere.txt", lock.c_str()), 0);
         },
         "it is a symbolic link",
         {".d.rzf.lock", "d.rzf"}},
        {"a pipe",
         [](const QTemporaryDir&, const std::string& lock) {
             ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0);
         },
         "it is not an ordinary file",
         {".d.rzf.lock", "d.rzf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string file = dir.filePath("d.rzf").toStdString();
        const std::string lock = dir.filePath(".d.rzf.lock").toStdString();
        tf::test::writeBytes(file, kContent);
        c.prepare(dir, lock);
        EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "2", file.c_str()));
        const tf::ProfileResult result = batchWrite(file);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "The lock file " + lock +
                                    " cannot be opened as an ordinary file: " + c.reason + ".");
        EXPECT_EQ(tf::test::readBytes(file), kContent);
        EXPECT_EQ(folderEntries(dir), c.entries);
        if (std::filesystem::exists(dir.filePath("other.txt").toStdString())) {
            EXPECT_EQ(tf::test::readBytes(dir.filePath("other.txt").toStdString()), "other");
        }
    }
}

// A drawing whose path is as long as a path can be, less a few bytes: the
// lock file's path is too long to open.
TEST(ProfileFailureTest, ALockFileWhosePathIsTooLongFailsTheWrite) {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    constexpr std::size_t kLongest = PATH_MAX - 1;
    const std::string leaf = "/d.rzf";
    while (folder.size() + leaf.size() < kLongest - 3) {
        const std::size_t room = kLongest - 3 - leaf.size() - folder.size();
        folder.append("/").append(std::min<std::size_t>(room, 200), 'f');
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder.size();
    }
    const std::string file = folder + leaf;
    ASSERT_LE(file.size(), kLongest);
    tf::test::writeBytes(file, kContent);
    ASSERT_EQ(tf::test::readBytes(file), kContent);

    const std::string lock = folder + "/.d.rzf.lock";
    ASSERT_GT(lock.size(), kLongest);
    EXPECT_FALSE(WritePrivateProfileStringA("s", "k", "2", file.c_str()));
    const tf::ProfileResult result = batchWrite(file);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, "The lock file " + lock +
                                " cannot be opened as an ordinary file: File name too long.");
    EXPECT_EQ(tf::test::readBytes(file), kContent);
}

// A lock file this user may only read locks as well (the write goes ahead,
// locked: a read-only descriptor locks), one this user may not even read
// fails the write with a message naming it. Run by root, the lock file is
// another account's and the write is made as the user nobody; run by an
// ordinary user, it is this user's own, with no read or write permission.
TEST(ProfileFailureTest, ALockFileThisUserMayOnlyReadLocksOneItCannotReadFailsTheWrite) {
    const bool root = ::geteuid() == 0;
    const struct {
        const char* what;
        mode_t othersMode; // the lock file's mode as root's file
        mode_t ownMode;    // its mode as this user's own
        Outcome outcome;
        const char* content;
    } cases[] = {
        {"readable only", 0644, 0444, kWrote, "banner\r\n[s]\r\nk=2\r\n"},
        {"unreadable", 0600, 0000, kRefused, kContent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const std::string file = dir.filePath("a.rzf").toStdString();
        const std::string lock = dir.filePath(".a.rzf.lock").toStdString();
        tf::test::writeBytes(file, kContent);
        tf::test::writeBytes(lock, "");
        const mode_t lockMode = root ? c.othersMode : c.ownMode;
        ASSERT_EQ(::chmod(lock.c_str(), lockMode), 0);
        const uid_t lockOwner = ::geteuid();
        const Outcome outcome = asOrdinaryUser(
            dir,
            [&] {
                const tf::ProfileResult result = batchWrite(file);
                if (result.ok) {
                    return kWrote;
                }
                return result.error == "The lock file " + lock +
                                           " cannot be opened as an ordinary file: "
                                           "Permission denied."
                           ? kRefused
                           : kCouldRead;
            },
            root ? std::vector<std::string>{".a.rzf.lock"} : std::vector<std::string>{});
        ASSERT_NE(outcome, kNoOrdinaryUser) << "could not become the user nobody";
        ASSERT_NE(outcome, kNoChild) << "the child that writes did not end normally";
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(tf::test::readBytes(file), c.content);
        struct stat st {};
        ASSERT_EQ(::stat(lock.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, lockOwner); // still its owner's
        EXPECT_EQ(st.st_mode & 07777, lockMode);
        EXPECT_EQ(folderEntries(dir), (std::vector<std::string>{".a.rzf.lock", "a.rzf"}));
    }
}

} // namespace
