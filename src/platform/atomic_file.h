#pragma once
// Whole-file reads and replacements that never leave a half-written file: the
// new content goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the old file, so a crash or a full disk at any
// moment leaves either the old or the new file.
//
// The temporary file is named "." name "." pid "." counter "." nanoseconds
// ".tmp" after the file it replaces and the process writing it. It has the
// file's own mode (a new file's: 0666 less the umask) before its first byte,
// and is readable by nobody else while it is created. The temporary files of
// the same file that a process no longer running left behind (a save killed
// half-way) are removed by the next replacement.

#include <string>
#include <string_view>

namespace tf {

struct FileStamp {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = -1;
    long long modifiedNs = 0;
    long long changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

struct FileRead {
    enum class Status { Ok, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;
    FileStamp stamp;
    // Whether the file was last changed so long before it was read that any
    // later change must give it a different stamp (file times are coarse:
    // from a few milliseconds to two seconds, by file system).
    bool settled = false;
    std::string error;
};

// Reads the whole file.
FileRead readWholeFile(const std::string& path);

// The stamp of the file now; size -1 when it cannot be looked at.
FileStamp stampOf(const std::string& path, int* error = nullptr);

// Why a file cannot be replaced (a missing or read-only folder, a read-only
// file, something that is not a file); empty when it can.
std::string checkReplaceable(const std::string& path);

// Replaces the file's content (or creates the file) keeping its permissions;
// the folder is synced after the rename. Returns an empty text on success,
// else the reason for the user.
std::string replaceFile(const std::string& path, std::string_view bytes);

} // namespace tf
