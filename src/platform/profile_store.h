#pragma once
// The one place where profile files are read and written. It keeps the parsed
// text of a few recently used files and checks it against the file on every
// call (identity, size, times in nanoseconds, and the bytes themselves where
// the stamp cannot vouch: always on a network or FUSE file system, whose
// attributes may come from a cache, and on a local one while the file is so
// new that its times could miss a change, unless this process wrote it and a
// watch on it proves nothing else touched it since), so a caller always sees
// the file as it is on disk now.

#include "platform/atomic_file.h"
#include "platform/profile_text.h"
#include "platform/write_watch.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace tf::profile {

// One write: no key deletes the section, no value deletes the key. Names are
// trimmed of spaces and checked by makeEdit. The texts are views of the
// caller's strings (a value can be tens of kilobytes), which must stay alive
// until the edit is applied.
struct Edit {
    std::string_view section;
    std::optional<std::string_view> key;
    std::optional<std::string_view> value;
};

// Builds an edit from a caller's arguments; the text says why it cannot be
// written. Every name the reader would not find again is refused: an empty
// key, a key starting with "[" or ";" or holding "=", a section holding "]",
// a name starting or ending with a tab or vertical tab, a line break.
std::optional<Edit> makeEdit(std::string_view section, const std::optional<std::string_view>& key,
                             const std::optional<std::string_view>& value, std::string& error);

// A parsed text kept alive by whoever holds it. The names and values read from
// it (views, see ProfileText) stay valid and unchanged while it is held, also
// when the store edits or drops the text meanwhile; anything else must be read
// from it within a call of the store.
using HeldText = std::shared_ptr<const ProfileText>;

// What a caller adds to a modify; all of it runs while the file is locked
// against other programs (platform/file_lock.h), and none of it may call the
// store again.
struct EditHooks {
    // Looks at the file as it now stands (null: no file) before anything is
    // changed. A text it returns refuses the edit: modify returns that text
    // and the file is not touched.
    std::function<std::string(const ProfileText* text)> check;
    // Turns the edited file's bytes into the bytes to write.
    std::function<std::string(std::string bytes)> rewrite;
    // Sees the text the file holds after the edit (also when the edit
    // changed nothing); not called when the edit was refused or failed.
    std::function<void(const HeldText& text)> written;
};

class ProfileStore {
public:
    static ProfileStore& instance();

    // Calls read with the file's text, or with null when the file is missing
    // or cannot be read.
    void read(const std::string& path, const std::function<void(const ProfileText*)>& read);
    // The same with the text held (null when there is none), for a caller that
    // keeps views of it after the call.
    void readHeld(const std::string& path, const std::function<void(const HeldText&)>& read);

    // Applies the edits in order and replaces the file once; an empty text on
    // success, else the reason, and the file is left as it was. The read, the
    // edit and the replacement hold the file's lock, so that a write of
    // another program in between is neither lost nor overwritten; when the
    // lock file or the file was removed or replaced meanwhile, the write is
    // refused.
    std::string modify(const std::string& path, const std::vector<Edit>& edits,
                       const EditHooks& hooks = {});

private:
    struct Entry {
        std::shared_ptr<ProfileText> text;
        std::string bytes; // the file's content that text stands for
        FileStamp stamp;
        bool settled = false;
        // Set when this process wrote the file: vouches for it while it holds.
        std::unique_ptr<WriteWatch> written;
        unsigned long long lastUse = 0;
    };

    // The entry of the file as it is now; null when the file is missing (error
    // empty) or cannot be read (error says why).
    Entry* current(const std::string& path, std::string& error);
    void evictOld();

    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_entries;
    unsigned long long m_uses = 0;
};

} // namespace tf::profile
