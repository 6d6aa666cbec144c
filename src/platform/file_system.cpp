#include "platform/file_system.h"

#include <algorithm>
#include <atomic>

#include <sys/statfs.h>

namespace tf {

namespace {

// The type every file is taken to have; 0: the one statfs reports.
std::atomic<unsigned long> g_typeOverride{0};
// The longest name every folder is taken to report; 0: the one statfs reports.
std::atomic<long> g_longestNameOverride{0};

} // namespace

unsigned long fileSystemType(int fd) {
    if (const unsigned long type = g_typeOverride.load(std::memory_order_relaxed); type != 0) {
        return type;
    }
    struct statfs info {};
    if (::fstatfs(fd, &info) != 0) {
        return 0;
    }
    return static_cast<unsigned long>(info.f_type);
}

bool isLocalFileSystem(unsigned long type) {
    switch (type) {
    case fs_type::kExt4:
    case 0x58465342: // xfs
    case 0x9123683E: // btrfs
    case fs_type::kTmpfs:
    case 0x858458F6: // ramfs
    case 0x794C7630: // overlayfs
    case 0xF2F52010: // f2fs
    case 0x2FC12FC1: // zfs
    case 0xCA451A4E: // bcachefs
        return true;
    default:
        return false;
    }
}

long longestNameIn(const std::string& folder) {
    constexpr long kUsual = 255;
    long reported = g_longestNameOverride.load(std::memory_order_relaxed);
    if (reported == 0) {
        struct statfs info {};
        if (::statfs(folder.empty() ? "." : folder.c_str(), &info) != 0) {
            return kUsual;
        }
        reported = static_cast<long>(info.f_namelen);
    }
    return reported <= 0 ? kUsual : std::min(reported, kUsual);
}

FileSystemTypeOverride::FileSystemTypeOverride(unsigned long type)
    : m_outer(g_typeOverride.exchange(type)) {}

FileSystemTypeOverride::~FileSystemTypeOverride() {
    g_typeOverride.store(m_outer);
}

LongestNameOverride::LongestNameOverride(long bytes)
    : m_outer(g_longestNameOverride.exchange(bytes)) {}

LongestNameOverride::~LongestNameOverride() {
    g_longestNameOverride.store(m_outer);
}

} // namespace tf
