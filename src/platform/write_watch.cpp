#include "platform/write_watch.h"

#include "platform/file_system.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

#if defined(__linux__)
#include <cerrno>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tf {

namespace {

thread_local WriteWatch* t_scoped = nullptr;

} // namespace

WriteWatch::Scope::Scope(WriteWatch& watch) : m_outer(t_scoped) {
    t_scoped = &watch;
}

WriteWatch::Scope::~Scope() {
    t_scoped = m_outer;
}

void WriteWatch::temporaryCreated(int fd, const std::string& path) {
    if (t_scoped != nullptr) {
        t_scoped->watchTemporary(fd, path);
    }
}

void WriteWatch::temporaryRenamed(const std::string& path) {
    if (t_scoped != nullptr) {
        t_scoped->renamed(path);
    }
}

#if defined(__linux__)

namespace {

// What a watch has seen.
struct Seen {
    bool renamed = false; // the rename happened: this process changes the file no more
    bool spoiled = false; // something else may have changed the file
};

// Events of this process's own making while it writes the temporary file:
// the writes, the mode and owner set on it, its closing after writing and
// its rename. Nothing opens it (this process holds it open from its
// creation), so an opening is someone else's.
constexpr std::uint32_t kOwnWriting = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF;
// Events that change nothing once the file is in place: readers opening and
// closing it.
constexpr std::uint32_t kReading = IN_OPEN | IN_CLOSE_NOWRITE;
constexpr std::uint32_t kWatched = kOwnWriting | kReading | IN_DELETE_SELF;

class Watches {
public:
    // Lives as long as the process: watches held by other objects with static
    // lifetimes may end after every static object of this file is gone.
    static Watches& instance() {
        static Watches* const watches = new Watches;
        return *watches;
    }

    int add(const std::string& path) {
        const std::lock_guard lock(m_mutex);
        if (m_fd < 0) {
            return -1;
        }
        drain();
        const int watch = ::inotify_add_watch(m_fd, path.c_str(), kWatched);
        if (watch >= 0) {
            // A number is used again only after its earlier watch ended.
            m_seen[watch] = Seen{};
        }
        return watch;
    }

    void remove(int watch) {
        const std::lock_guard lock(m_mutex);
        drain();
        m_seen.erase(watch);
        ::inotify_rm_watch(m_fd, watch);
    }

    // Whether nothing but this process's own writing has been seen, and from
    // now on only reading is allowed.
    bool markRenamed(int watch) {
        const std::lock_guard lock(m_mutex);
        drain();
        const auto found = m_seen.find(watch);
        if (found == m_seen.end() || found->second.spoiled) {
            return false;
        }
        found->second.renamed = true;
        return true;
    }

    // Whether the file has seen only reading since its rename.
    bool untouched(int watch) {
        const std::lock_guard lock(m_mutex);
        drain();
        const auto found = m_seen.find(watch);
        return found != m_seen.end() && found->second.renamed && !found->second.spoiled;
    }

private:
    Watches() : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}

    // Reads every event waiting.
    void drain() {
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0) {
                if (n < 0 && errno == EINTR) {
                    continue;
                }
                return; // EAGAIN: nothing more
            }
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                note(*event);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    void note(const inotify_event& event) {
        if ((event.mask & IN_Q_OVERFLOW) != 0) {
            // Events were lost: no watch can vouch for its file any more.
            for (auto& entry : m_seen) {
                entry.second.spoiled = true;
            }
            return;
        }
        const auto found = m_seen.find(event.wd);
        if (found == m_seen.end()) {
            return;
        }
        Seen& seen = found->second;
        const std::uint32_t allowed = seen.renamed ? kReading : kOwnWriting;
        const std::uint32_t kinds = event.mask & (kWatched | IN_IGNORED | IN_UNMOUNT);
        if ((kinds & ~allowed) != 0) {
            seen.spoiled = true;
        }
    }

    std::mutex m_mutex;
    int m_fd = -1;
    std::unordered_map<int, Seen> m_seen;
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

WriteWatch::~WriteWatch() {
    if (m_watch >= 0) {
        Watches::instance().remove(m_watch);
    }
}

void WriteWatch::watchTemporary(int fd, const std::string& path) {
    struct stat held {};
    if (m_watch >= 0 || ::fstat(fd, &held) != 0) {
        return;
    }
    // Elsewhere a change can reach the file without passing this kernel (a
    // network or FUSE file system): no event would tell of it.
    if (!isLocalFileSystem(fileSystemType(fd))) {
        return;
    }
    const int watch = Watches::instance().add(path);
    if (watch < 0) {
        return;
    }
    m_watch = watch;
    // The watch must be on the file this process holds, not on another that
    // took its name.
    struct stat named {};
    if (::stat(path.c_str(), &named) != 0 || !sameFile(held, named)) {
        Watches::instance().remove(m_watch);
        m_watch = -1;
        return;
    }
    m_device = static_cast<unsigned long long>(held.st_dev);
    m_inode = static_cast<unsigned long long>(held.st_ino);
}

void WriteWatch::renamed(const std::string& path) {
    if (m_watch < 0 || !Watches::instance().markRenamed(m_watch)) {
        return;
    }
    const FileStamp stamp = stampOf(path);
    if (stamp.size < 0 || stamp.device != m_device || stamp.inode != m_inode) {
        return;
    }
    m_stamp = stamp;
}

bool WriteWatch::holds(const FileStamp& now) {
    return m_watch >= 0 && m_stamp.size >= 0 && now == m_stamp &&
           Watches::instance().untouched(m_watch);
}

#else

WriteWatch::~WriteWatch() = default;
void WriteWatch::watchTemporary(int, const std::string&) {}
void WriteWatch::renamed(const std::string&) {}
bool WriteWatch::holds(const FileStamp&) {
    return false;
}

#endif

} // namespace tf
