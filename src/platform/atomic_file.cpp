#include "platform/atomic_file.h"

#include "platform/file_system.h"
#include "platform/write_watch.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tf {

namespace fs = std::filesystem;

namespace {

// File times are as coarse as the file system keeps them: whole seconds (two
// for FAT) where it keeps no fractions; the kernel's coarse clock tick on a
// local file system. A file whose time lies further back than that cannot
// change again without its time moving on. Off the local list the stamp
// proves nothing: the attributes may come from a cache.
bool settledWhenRead(int fd, long long modifiedNs, long long readNs) {
    if (!isLocalFileSystem(fileSystemType(fd))) {
        return false;
    }
    constexpr long long kSecond = 1'000'000'000LL;
    static const long long tick = [] {
        timespec resolution{};
        if (::clock_getres(CLOCK_REALTIME_COARSE, &resolution) != 0) {
            return 10'000'000LL;
        }
        return static_cast<long long>(resolution.tv_sec) * kSecond + resolution.tv_nsec;
    }();
    const long long granularity = modifiedNs % kSecond == 0 ? 2 * kSecond : 2 * tick;
    return readNs - modifiedNs > granularity;
}

// The stamp a test has frozen; null when none is.
std::atomic<const FrozenStampOverride*> g_frozenStamp{nullptr};

// The stamp the file layer sees for the file at `path`, whose status gives
// `stamp`.
FileStamp seenStamp(const std::string& path, const FileStamp& stamp) {
    const FrozenStampOverride* frozen = g_frozenStamp.load(std::memory_order_acquire);
    return frozen != nullptr && frozen->path() == path ? frozen->stamp() : stamp;
}

long long nanoseconds(const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

FileStamp stampOf(const struct stat& st) {
    FileStamp stamp;
    stamp.device = static_cast<unsigned long long>(st.st_dev);
    stamp.inode = static_cast<unsigned long long>(st.st_ino);
    stamp.size = static_cast<long long>(st.st_size);
    stamp.modifiedNs = nanoseconds(st.st_mtim);
    stamp.changedNs = nanoseconds(st.st_ctim);
    return stamp;
}

std::string errorText(int error) {
    return std::strerror(error);
}

// The file a path stands for: a link is followed, so the link stays a link.
fs::path resolveLinks(const std::string& path) {
    fs::path target = path;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code ec;
        if (!fs::is_symlink(target, ec)) {
            break;
        }
        const fs::path link = fs::read_symlink(target, ec);
        if (ec) {
            break;
        }
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    return target;
}

// The file a replacement writes: the path itself, or where its links lead.
fs::path replacedFile(const std::string& path, LinkHandling links) {
    return links == LinkHandling::Follow ? resolveLinks(path) : fs::path(path);
}

// The file's status; a link that is to be replaced is looked at itself.
int statusOf(const fs::path& file, LinkHandling links, struct stat& st) {
    return links == LinkHandling::Follow ? ::stat(file.c_str(), &st) : ::lstat(file.c_str(), &st);
}

fs::path folderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// A file or folder without any write permission counts as read-only even for
// a user (such as root) whom the system would let write anyway.
bool writable(const fs::path& path, const struct stat& st, int mode) {
    return ::access(path.c_str(), mode) == 0 && (st.st_mode & 0222) != 0;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary file of a replacement is named after the file it replaces and
// the process that writes it: "." name "." pid "." counter "." nanoseconds
// ".tmp", with the shortened name where the whole would be too long for the
// folder. It is created readable by its owner only.
int createTemporary(const fs::path& folder, const fs::path& target, fs::path& name) {
    static std::atomic<unsigned> counter{0};
    const std::string full = target.filename().string();
    std::string stem = full;
    for (int attempt = 0; attempt < 100; ++attempt) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME, &now);
        std::string leaf = ".";
        leaf.append(stem);
        for (const long long part :
             {static_cast<long long>(::getpid()), static_cast<long long>(counter.fetch_add(1)),
              static_cast<long long>(now.tv_nsec)}) {
            leaf.push_back('.');
            leaf.append(std::to_string(part));
        }
        leaf.append(".tmp");
        name = folder / leaf;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno == ENAMETOOLONG && stem == full) {
            stem = shortenedName(full);
            continue;
        }
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The process's file-creation mask, read without changing it (the umask call
// would set it for every thread); 022 where the system does not tell.
mode_t currentUmask() {
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr) {
            unsigned mask = 0;
            if (std::sscanf(line, "Umask: %o", &mask) == 1) {
                std::fclose(status);
                return static_cast<mode_t>(mask & 0777);
            }
        }
        std::fclose(status);
    }
    return 022;
}

// A temporary file's name taken apart: the name of the file it replaces and
// the pid of the process that wrote it.
struct TemporaryName {
    std::string_view file;
    long long writer = 0;
};

// `leaf` as the name of a temporary file: "." name "." pid "." counter "."
// nanoseconds ".tmp", the three numbers decimal; nothing when it is not one.
std::optional<TemporaryName> parseTemporary(std::string_view leaf) {
    constexpr std::string_view kSuffix = ".tmp";
    if (leaf.size() <= 1 + kSuffix.size() || leaf.front() != '.' || !leaf.ends_with(kSuffix)) {
        return std::nullopt;
    }
    std::string_view rest = leaf.substr(1, leaf.size() - 1 - kSuffix.size());
    long long numbers[3] = {};
    for (int i = 2; i >= 0; --i) {
        const std::size_t dot = rest.rfind('.');
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        const std::string_view part = rest.substr(dot + 1);
        if (part.empty() || part.size() > 18) {
            return std::nullopt;
        }
        for (char c : part) {
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            numbers[i] = numbers[i] * 10 + (c - '0');
        }
        rest = rest.substr(0, dot);
    }
    if (rest.empty()) {
        return std::nullopt;
    }
    return TemporaryName{rest, numbers[0]};
}

// Whether a process of that id is running; one that has ended but was not
// yet waited for (a zombie) is not.
bool processRunning(long long pid) {
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) {
        return false;
    }
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) {
        return false;
    }
    std::string statPath("/proc/");
    statPath.append(std::to_string(pid)).append("/stat");
    if (FILE* stat = std::fopen(statPath.c_str(), "re")) {
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, stat) != nullptr;
        std::fclose(stat);
        // "pid (name) state ...": the name may hold blanks and parentheses.
        const char* close = read ? std::strrchr(line, ')') : nullptr;
        if (close != nullptr && close[1] == ' ' && (close[2] == 'Z' || close[2] == 'X')) {
            return false;
        }
    }
    return true;
}

// Removes the temporary files of the files whose names `ofFile` accepts in
// the folder open as `folderFd` that writers now gone left behind (a save
// killed half-way); those of running processes, this one included, may still
// be in use and stay. Takes over the descriptor.
void removeStaleTemporaries(int folderFd, const std::function<bool(std::string_view)>& ofFile) {
    DIR* dir = ::fdopendir(folderFd);
    if (dir == nullptr) {
        ::close(folderFd);
        return;
    }
    const long long self = ::getpid();
    while (const dirent* entry = ::readdir(dir)) {
        const std::optional<TemporaryName> temporary = parseTemporary(entry->d_name);
        if (!temporary || !ofFile(temporary->file) || temporary->writer == self ||
            processRunning(temporary->writer)) {
            continue;
        }
        struct stat st {};
        if (::fstatat(folderFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

// After a replacement: the folder is synced, so that the rename lasts, and
// cleared of what killed saves of the same file left.
void settleFolder(const fs::path& folder, const fs::path& target) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return;
    }
    ::fsync(fd);
    const std::string name = target.filename().string();
    const std::string shortened = shortenedName(name);
    removeStaleTemporaries(
        fd, [&](std::string_view file) { return file == name || file == shortened; });
}

} // namespace

std::string shortenedName(std::string_view name) {
    constexpr std::size_t kHead = 32;
    constexpr std::size_t kTail = 16;
    // A cut never splits the bytes of one UTF-8 character.
    const auto continues = [&name](std::size_t at) {
        return at < name.size() && (static_cast<unsigned char>(name[at]) & 0xC0) == 0x80;
    };
    std::size_t headEnd = std::min(kHead, name.size());
    while (headEnd > 0 && continues(headEnd)) {
        --headEnd;
    }
    std::size_t tailStart = name.size() - std::min(kTail, name.size());
    while (continues(tailStart)) {
        ++tailStart;
    }
    // FNV-1a: the same name gives the same text in every program and version.
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    std::string shortened(name.substr(0, headEnd));
    shortened.append("~").append(digits).append("~").append(name.substr(tailStart));
    return shortened;
}

FileStamp stampOf(const std::string& path, int* error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (error != nullptr) {
            *error = errno;
        }
        return {};
    }
    return seenStamp(path, stampOf(st));
}

FileRead readWholeFile(const std::string& path) {
    FileRead result;
    timespec start{};
    ::clock_gettime(CLOCK_REALTIME, &start);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        result.status = (error == ENOENT || error == ENOTDIR) ? FileRead::Status::Missing
                                                              : FileRead::Status::Failed;
        result.error = errorText(error);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        result.status = FileRead::Status::Failed;
        result.error = errorText(error);
        return result;
    }
    result.stamp = seenStamp(path, stampOf(st));
    result.settled = settledWhenRead(fd, result.stamp.modifiedNs, nanoseconds(start));
    result.bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n == 0) {
            break;
        }
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            result = FileRead{};
            result.status = FileRead::Status::Failed;
            result.error = errorText(error);
            return result;
        }
        result.bytes.append(chunk, static_cast<std::size_t>(n));
    }
    ::close(fd);
    result.status = FileRead::Status::Ok;
    return result;
}

std::string checkReplaceable(const std::string& path, LinkHandling links) {
    if (path.empty()) {
        return "The file has no name.";
    }
    const fs::path target = replacedFile(path, links);
    const fs::path folder = folderOf(target);
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? "The folder does not exist."
                                                   : errorText(errno);
    }
    if (!S_ISDIR(st.st_mode)) {
        return "The folder does not exist.";
    }
    if (!writable(folder, st, W_OK | X_OK)) {
        return "The folder is read-only.";
    }
    if (statusOf(target, links, st) != 0) {
        return errno == ENOENT ? std::string() : errorText(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        return {}; // replaced by the new file; what it leads to is not touched
    }
    if (S_ISDIR(st.st_mode)) {
        return "The name belongs to a folder.";
    }
    if (!S_ISREG(st.st_mode)) {
        return "The name does not belong to an ordinary file.";
    }
    if (!writable(target, st, W_OK)) {
        return "The file is read-only.";
    }
    return {};
}

std::string replaceFile(const std::string& path, std::string_view bytes, LinkHandling links,
                        const std::function<std::string()>& beforeRename) {
    if (std::string reason = checkReplaceable(path, links); !reason.empty()) {
        return reason;
    }
    const fs::path target = replacedFile(path, links);
    const fs::path folder = folderOf(target);
    struct stat old {};
    // A link that the new file replaces lends it nothing of what it leads to.
    const bool existed = statusOf(target, links, old) == 0 && S_ISREG(old.st_mode);

    fs::path temporary;
    const int fd = createTemporary(folder, target, temporary);
    if (fd < 0) {
        return errorText(errno);
    }
    WriteWatch::temporaryCreated(fd, temporary.string());
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return errorText(error);
    };
    // The file gets the drawing's own mode (a new one the mode a new file
    // gets) before any byte is in it, so a private drawing is never readable
    // by others through its temporary file.
    if (existed) {
        if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
            // Only possible for a privileged user; a failure keeps our ownership.
            [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
        }
        if (::fchmod(fd, old.st_mode & 07777) != 0) {
            return fail(errno);
        }
    } else if (::fchmod(fd, 0666 & ~currentUmask()) != 0) {
        return fail(errno);
    }
    if (!writeAll(fd, bytes)) {
        return fail(errno);
    }
    if (::fsync(fd) != 0) {
        return fail(errno);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return errorText(error);
    }
    if (beforeRename) {
        if (std::string refused = beforeRename(); !refused.empty()) {
            ::unlink(temporary.c_str());
            return refused;
        }
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return errorText(error);
    }
    WriteWatch::temporaryRenamed(target.string());
    settleFolder(folder, target);
    return {};
}

void removeStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view)>& ofFile) {
    const fs::path where = folder.empty() ? fs::path(".") : fs::path(folder);
    const int fd = ::open(where.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        removeStaleTemporaries(fd, ofFile);
    }
}

FrozenStampOverride::FrozenStampOverride(const std::string& path)
    : m_path(path), m_stamp(stampOf(path)), m_outer(g_frozenStamp.exchange(this)) {}

FrozenStampOverride::~FrozenStampOverride() {
    g_frozenStamp.store(m_outer);
}

} // namespace tf
