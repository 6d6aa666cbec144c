#pragma once
// Whole-file reads and replacements that never leave a half-written file: the
// new content goes to a temporary file in the same folder, is flushed to the
// disk and then renamed over the old file, so a crash or a full disk at any
// moment leaves either the old or the new file.
//
// The temporary file is named "." name "." pid "." counter "." nanoseconds
// ".tmp" after the file it replaces and the process writing it; where that is
// longer than the folder allows, the shortened name (shortenedName) stands
// for the name, so that every file whose name fits can be replaced. It has the
// file's own mode (a new file's: 0666 less the umask) before its first byte,
// and is readable by nobody else while it is created. The temporary files of
// the same file that a process no longer running left behind (a save killed
// half-way) are removed by the next replacement.

#include <functional>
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
    // from a few milliseconds to two seconds, by file system). Never on a
    // file system off the local list (isLocalFileSystem): a network or FUSE
    // one may answer from a cache of the attributes that a change made by
    // another machine or through the backing folder has not reached, so no
    // stamp there vouches for the bytes.
    bool settled = false;
    std::string error;
};

// Reads the whole file.
FileRead readWholeFile(const std::string& path);

// The stamp of the file now; size -1 when it cannot be looked at.
FileStamp stampOf(const std::string& path, int* error = nullptr);

// What a replacement does with a symbolic link at the path.
enum class LinkHandling {
    // The file the link leads to is replaced, in its own folder, and the link
    // stays: a drawing opened through a link is saved where it lives.
    Follow,
    // The link itself is replaced by the new file, and what it leads to is
    // left alone: an export's pictures, logo and page go into the folder
    // chosen and nowhere else.
    Replace,
};

// Why a file cannot be replaced (a missing or read-only folder, a read-only
// file, something that is not a file); empty when it can.
std::string checkReplaceable(const std::string& path, LinkHandling links = LinkHandling::Follow);

// Replaces the file's content (or creates the file) keeping its permissions;
// the folder is synced after the rename. A link replaced by the new file
// gives it a new file's mode. `beforeRename`, when given, is the last step
// before the rename, with the new content on the disk: a text it returns
// refuses the replacement, the temporary file is removed and the file left
// as it is. Returns an empty text on success, else the reason for the user.
std::string replaceFile(const std::string& path, std::string_view bytes,
                        LinkHandling links = LinkHandling::Follow,
                        const std::function<std::string()>& beforeRename = {});

// A stand-in for a name too long to carry inside a longer one: its first 32
// and last 16 bytes (cut between characters) around a hash of the whole name,
// 66 bytes at most. The same name gives the same text in every program.
std::string shortenedName(std::string_view name);

// Removes from the folder (empty: the current one) the temporary files that
// writers no longer running left behind, of every file whose name `ofFile`
// accepts. It is given the name the temporary carries: the file's own name or
// its shortened name, which keeps the name's end (its extension). Those of
// running processes, this one included, stay.
void removeStaleTemporaries(const std::string& folder,
                            const std::function<bool(std::string_view name)>& ofFile);

// For tests: while alive, stampOf and readWholeFile give the file at `path`
// (the path as given) the stamp it has now, whatever is done to it, as a
// network or FUSE file system answering from its cache of the attributes
// can.
class FrozenStampOverride {
public:
    explicit FrozenStampOverride(const std::string& path);
    ~FrozenStampOverride();
    FrozenStampOverride(const FrozenStampOverride&) = delete;
    FrozenStampOverride& operator=(const FrozenStampOverride&) = delete;

    const std::string& path() const { return m_path; }
    const FileStamp& stamp() const { return m_stamp; }

private:
    std::string m_path;
    FileStamp m_stamp;
    const FrozenStampOverride* m_outer;
};

} // namespace tf
