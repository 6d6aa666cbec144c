#include "platform/file_lock.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace tf {

namespace fs = std::filesystem;

std::string lockFileOf(const std::string& path) {
    std::error_code ec;
    fs::path target = fs::weakly_canonical(fs::path(path), ec);
    if (ec || target.empty()) {
        target = path;
    }
    std::string leaf = ".";
    leaf.append(target.filename().string()).append(".lock");
    return (target.parent_path() / leaf).string();
}

FileLock::FileLock(const std::string& path, std::chrono::milliseconds patience) {
    const std::string name = lockFileOf(path);
    int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0 && errno == EACCES) {
        // Someone else's lock file: a read-only descriptor locks as well.
        fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (fd < 0) {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            m_fd = fd;
            return;
        }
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
}

FileLock::~FileLock() {
    if (m_fd >= 0) {
        // Closing the only descriptor of the open file releases the lock.
        ::close(m_fd);
    }
}

} // namespace tf
