#pragma once
// What the file layer asks of the file system that holds a file: whether it is
// local (so that its file watches report every change and its file times are
// fine-grained), and how long a name it allows.

#include <string>

namespace tf {

// The file system type (the magic number statfs reports) of the file open as
// `fd`; 0 when it cannot be told.
unsigned long fileSystemType(int fd);

// Whether files on a file system of that type are changed only through this
// machine's kernel, which then reports every change to a file watch and stamps
// it with its own fine clock: local disk and memory file systems. Not network
// (NFS, SMB) nor FUSE file systems, whose files another machine or a backing
// folder can change without an event here, and whose attributes may come from
// a cache.
bool isLocalFileSystem(unsigned long type);

// The longest file name, in bytes, that the folder allows: what its file
// system reports, but never more than 255 (FAT and exFAT report 1530 though
// they take 255 characters), and 255 when it does not tell.
long longestNameIn(const std::string& folder);

// For tests: while alive, fileSystemType answers `type` for every file.
class FileSystemTypeOverride {
public:
    explicit FileSystemTypeOverride(unsigned long type);
    ~FileSystemTypeOverride();
    FileSystemTypeOverride(const FileSystemTypeOverride&) = delete;
    FileSystemTypeOverride& operator=(const FileSystemTypeOverride&) = delete;

private:
    unsigned long m_outer;
};

// For tests: while alive, every folder's file system reports `bytes` as its
// longest name.
class LongestNameOverride {
public:
    explicit LongestNameOverride(long bytes);
    ~LongestNameOverride();
    LongestNameOverride(const LongestNameOverride&) = delete;
    LongestNameOverride& operator=(const LongestNameOverride&) = delete;

private:
    long m_outer;
};

// Magic numbers of file systems the file layer treats apart.
namespace fs_type {
constexpr unsigned long kExt4 = 0xEF53; // ext2, ext3 and ext4
constexpr unsigned long kTmpfs = 0x01021994;
constexpr unsigned long kFuse = 0x65735546;
constexpr unsigned long kNfs = 0x6969;
constexpr unsigned long kSmb = 0x517B;
constexpr unsigned long kCifs = 0xFF534D42;
constexpr unsigned long kSmb2 = 0xFE534D42;
} // namespace fs_type

} // namespace tf
