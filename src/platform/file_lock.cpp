#include "platform/file_lock.h"

#include "platform/atomic_file.h"
#include "platform/file_system.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tf {

namespace fs = std::filesystem;

namespace {

// Opens the lock file as an ordinary file: never through a link, without
// waiting on a pipe or taking a terminal; -1 with errno set otherwise.
int openLockFile(const std::string& name) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd < 0 && errno == EACCES) {
        // Someone else's lock file: a read-only descriptor locks as well.
        fd = ::open(name.c_str(), O_RDONLY | kFlags);
    }
    if (fd < 0) {
        return -1;
    }
    struct stat st {};
    int error = 0;
    if (::fstat(fd, &st) != 0) {
        error = errno;
    } else if (S_ISDIR(st.st_mode)) {
        error = EISDIR;
    } else if (!S_ISREG(st.st_mode)) {
        error = ENXIO;
    }
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::string cannotOpen(const std::string& name, int error) {
    std::string reason;
    switch (error) {
    case EISDIR:
        reason = "it is a folder";
        break;
    case ELOOP:
        reason = "it is a symbolic link";
        break;
    case ENXIO:
        reason = "it is not an ordinary file";
        break;
    default:
        reason = std::strerror(error);
        break;
    }
    return "The lock file " + name + " cannot be opened as an ordinary file: " + reason + ".";
}

} // namespace

std::string lockFileOf(const std::string& path) {
    std::error_code ec;
    fs::path target = fs::weakly_canonical(fs::path(path), ec);
    if (ec || target.empty()) {
        target = path;
    }
    const std::string name = target.filename().string();
    const fs::path folder = target.parent_path();
    constexpr std::size_t kAdded = std::char_traits<char>::length("..lock");
    const bool fits = static_cast<long>(name.size() + kAdded) <= longestNameIn(folder.string());
    std::string leaf = ".";
    leaf.append(fits ? name : shortenedName(name)).append(".lock");
    return (folder / leaf).string();
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience)
    : m_file(lockFileOf(path)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        const int fd = openLockFile(m_file);
        if (fd < 0) {
            m_error = cannotOpen(m_file, errno);
            return;
        }
        while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                // A file system without locks: nothing to take.
                ::close(fd);
                return;
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(fd);
                m_error = "Another program is writing the file.";
                return;
            }
            ::usleep(2000);
        }
        m_fd = fd;
        if (stillHeld()) {
            return;
        }
        // The file locked was removed or replaced while this program opened
        // or waited for it: the lock is taken again on the file at the path.
        ::close(m_fd);
        m_fd = -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            m_error = "The lock file " + m_file +
                      " is being removed or replaced by another program again and again.";
            return;
        }
    }
}

bool FileLock::stillHeld() const {
    struct stat locked {};
    struct stat named {};
    return m_fd >= 0 && ::fstat(m_fd, &locked) == 0 && ::lstat(m_file.c_str(), &named) == 0 &&
           locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

FileLock::~FileLock() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file releases the lock.
        ::close(m_fd);
    }
}

} // namespace tf
