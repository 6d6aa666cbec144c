#pragma once
// Proof that a file still holds exactly what this process last wrote to it,
// so that a read right after a save can trust the text it kept instead of
// reading the whole file back and comparing it.
//
// The temporary file of a replacement is watched (inotify) from just after it
// is created, before its first byte; the watch follows the file through the
// rename. The proof holds while the file at the path is that same file, with
// the stamp it had right after the rename, and the watch has seen nothing but
// this process's own writing, closing and renaming of it, and reads by anyone
// afterwards. Another program can change the file only by replacing it (a
// different file at the path), or by opening the temporary file before the
// rename (an event this process never causes) or the file after it and
// writing to it (an event again: a write, a size or time change, a close
// after writing). That holds only on a local file system (isLocalFileSystem,
// platform/file_system.h): on a network or FUSE one, another machine or the
// backing folder changes the file without an event here, and its stamp may
// come from a cache. Where no proof can be had (such a file system, no
// inotify, the watch limit reached, a lost event) it never holds and the
// caller compares the bytes as before.
//
// Thread-safe; the watches of all files share one inotify instance.

#include "platform/atomic_file.h"

#include <string>

namespace tf {

class WriteWatch {
public:
    WriteWatch() = default;
    ~WriteWatch();
    WriteWatch(const WriteWatch&) = delete;
    WriteWatch& operator=(const WriteWatch&) = delete;

    // While a scope is alive, the next replacement of a file (replaceFile)
    // that this thread makes is watched by the scope's watch.
    class Scope {
    public:
        explicit Scope(WriteWatch& watch);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        WriteWatch* m_outer;
    };

    // The temporary file `path` was just created and is open as `fd`, with
    // nothing written yet: watches it.
    void watchTemporary(int fd, const std::string& path);
    // The temporary file was renamed to `path`: the proof starts now.
    void renamed(const std::string& path);
    // Whether the file still holds what was written, `now` being its stamp now.
    bool holds(const FileStamp& now);

    // What replaceFile tells the watch of the thread's scope, if there is one.
    static void temporaryCreated(int fd, const std::string& path);
    static void temporaryRenamed(const std::string& path);

private:
    int m_watch = -1;
    unsigned long long m_device = 0;
    unsigned long long m_inode = 0;
    FileStamp m_stamp;
};

} // namespace tf
