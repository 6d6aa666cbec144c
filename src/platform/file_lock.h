#pragma once
// An advisory lock (flock) that programs editing the same file hold around
// each read, edit and replacement of it, so that no program's write is lost
// to another's replacement made from an older read.
//
// The lock is taken on the file "." name ".lock" beside the file (with the
// shortened name, see atomic_file.h, where that is longer than the folder
// allows), made when missing and never replaced or removed: the file itself is
// renamed over by every replacement, so a lock on it would not outlast the
// next save. Links to the file are followed, so every path to the same file
// finds the same lock; the lock file itself must be an ordinary file.
//
// Another program (a sync client, a clean-up of hidden files) may still
// remove or replace the lock file: a lock on a file no longer at the path
// keeps out no one who opens the path afresh. The lock is therefore held
// only while the path names the very file locked, which is checked when the
// lock is taken (and it is taken again when it is not) and which a writer
// checks again (stillHeld) as the last step before its replacement.

#include <chrono>
#include <string>

namespace tf {

// The lock file of the file at `path`.
std::string lockFileOf(const std::string& path);

class FileLock {
public:
    // Waits up to `patience` for the lock; a program holds it only while it
    // writes, which takes milliseconds.
    explicit FileLock(const std::string& path,
                      std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Whether the lock is held. On a file system without locks there is no
    // lock to take and the caller goes on without one: error() is then empty.
    bool held() const { return m_fd >= 0; }
    // Whether the lock is held and the lock file's path still names the file
    // locked (its device and inode; a link at the path does not count).
    bool stillHeld() const;
    // The lock file's path.
    const std::string& file() const { return m_file; }
    // Why the write must not go ahead: another program holds the lock, or the
    // lock file cannot be opened as an ordinary file (a folder, a link, a file
    // this user may not open, a name too long), so that other programs could
    // not be kept out. Empty otherwise.
    const std::string& error() const { return m_error; }

private:
    std::string m_file;
    int m_fd = -1;
    std::string m_error;
};

} // namespace tf
