#include "platform/profile_store.h"

#include "platform/file_lock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tf::profile {

namespace {

constexpr std::size_t kMaxEntries = 8;

// One pass that looks for either byte (find_first_of would search the set
// once per byte), with no early exit so that it runs as vector code: values
// of long paths are tens of kilobytes and hold no line break.
bool hasLineBreak(std::string_view text) {
    unsigned char found = 0;
    for (const char c : text) {
        found |= static_cast<unsigned char>((c == '\r') | (c == '\n'));
    }
    return found != 0;
}

} // namespace

std::optional<Edit> makeEdit(std::string_view section, const std::optional<std::string_view>& key,
                             const std::optional<std::string_view>& value, std::string& error) {
    Edit edit;
    edit.section = trimSpaces(section);
    if (hasLineBreak(edit.section)) {
        error = "A section name holds a line break.";
        return std::nullopt;
    }
    // The reader ends a section's name at the first "]" and trims it of every
    // blank, where a caller's name loses only its spaces.
    if (edit.section.find(']') != std::string::npos) {
        error = "A section name cannot hold \"]\".";
        return std::nullopt;
    }
    if (trimBlanks(edit.section).size() != edit.section.size()) {
        error = "A section name cannot start or end with a tab or a vertical tab.";
        return std::nullopt;
    }
    if (key) {
        const std::string_view name = trimSpaces(*key);
        const std::string_view visible = trimBlanks(name);
        // Such a key would not read back: the line would be blank, a comment or
        // a section header.
        if (visible.empty()) {
            error = "The key name is empty.";
            return std::nullopt;
        }
        if (visible.front() == '[' || visible.front() == ';') {
            error = "A key name cannot start with \"[\" or \";\".";
            return std::nullopt;
        }
        if (hasLineBreak(name)) {
            error = "A key name holds a line break.";
            return std::nullopt;
        }
        // The reader ends a key's name at the first "=" and trims it of every
        // blank.
        if (name.find('=') != std::string_view::npos) {
            error = "A key name cannot hold \"=\".";
            return std::nullopt;
        }
        if (visible.size() != name.size()) {
            error = "A key name cannot start or end with a tab or a vertical tab.";
            return std::nullopt;
        }
        edit.key = name;
        if (value) {
            if (hasLineBreak(*value)) {
                error = "A value holds a line break.";
                return std::nullopt;
            }
            edit.value = *value;
        }
    }
    return edit;
}

ProfileStore& ProfileStore::instance() {
    static ProfileStore store;
    return store;
}

ProfileStore::Entry* ProfileStore::current(const std::string& path, std::string& error) {
    error.clear();
    const auto found = m_entries.find(path);
    int statError = 0;
    const FileStamp stamp = stampOf(path, &statError);
    if (found != m_entries.end() && stamp.size >= 0 && found->second.stamp == stamp &&
        (found->second.settled || (found->second.written && found->second.written->holds(stamp)))) {
        found->second.lastUse = ++m_uses;
        return &found->second;
    }
    if (found != m_entries.end()) {
        found->second.written.reset(); // it could not vouch: the bytes decide
    }
    FileRead file = readWholeFile(path);
    if (file.status != FileRead::Status::Ok) {
        if (found != m_entries.end()) {
            m_entries.erase(found);
        }
        if (file.status == FileRead::Status::Failed) {
            error = file.error;
        }
        return nullptr;
    }
    if (found != m_entries.end() && found->second.bytes == file.bytes) {
        // Touched or replaced by identical content: the parsed text still holds.
        found->second.stamp = file.stamp;
        found->second.settled = file.settled;
        found->second.lastUse = ++m_uses;
        return &found->second;
    }
    Entry& entry = m_entries[path];
    entry.text = std::make_shared<ProfileText>(file.bytes);
    entry.bytes = std::move(file.bytes);
    entry.stamp = file.stamp;
    entry.settled = file.settled;
    entry.lastUse = ++m_uses;
    evictOld();
    return &entry;
}

void ProfileStore::evictOld() {
    while (m_entries.size() > kMaxEntries) {
        const auto oldest =
            std::min_element(m_entries.begin(), m_entries.end(), [](const auto& a, const auto& b) {
                return a.second.lastUse < b.second.lastUse;
            });
        m_entries.erase(oldest);
    }
}

void ProfileStore::read(const std::string& path,
                        const std::function<void(const ProfileText*)>& read) {
    const std::lock_guard lock(m_mutex);
    std::string error;
    const Entry* entry = current(path, error);
    read(entry == nullptr ? nullptr : entry->text.get());
}

void ProfileStore::readHeld(const std::string& path,
                            const std::function<void(const HeldText&)>& read) {
    const std::lock_guard lock(m_mutex);
    std::string error;
    const Entry* entry = current(path, error);
    read(entry == nullptr ? HeldText() : HeldText(entry->text));
}

std::string ProfileStore::modify(const std::string& path, const std::vector<Edit>& edits,
                                 const EditHooks& hooks) {
    const std::lock_guard lock(m_mutex);
    if (std::string reason = checkReplaceable(path); !reason.empty()) {
        return reason;
    }
    const FileLock fileLock(path);
    if (!fileLock.error().empty()) {
        return fileLock.error();
    }
    std::string error;
    Entry* entry = current(path, error);
    if (!error.empty()) {
        return error;
    }
    if (hooks.check) {
        if (std::string refused = hooks.check(entry == nullptr ? nullptr : entry->text.get());
            !refused.empty()) {
            return refused;
        }
    }
    std::shared_ptr<ProfileText> created;
    std::shared_ptr<ProfileText> text;
    if (entry != nullptr) {
        text = entry->text;
    } else {
        created = std::make_shared<ProfileText>();
        text = created;
    }

    bool changed = false;
    for (const Edit& edit : edits) {
        if (!edit.key) {
            changed |= text->deleteSection(edit.section);
        } else if (!edit.value) {
            changed |= text->deleteKey(edit.section, *edit.key);
        } else {
            changed |= text->setValue(edit.section, *edit.key, *edit.value);
        }
    }
    std::string bytes;
    if (hooks.rewrite) {
        bytes = hooks.rewrite(text->bytes());
        changed |= bytes != (entry == nullptr ? std::string() : entry->bytes);
    }
    if (!changed) {
        if (hooks.written) {
            hooks.written(text);
        }
        return {};
    }

    if (!hooks.rewrite) {
        bytes = text->bytes();
    }
    // The last step before the rename: the lock must still be on the lock
    // file at its path (else another program may be writing the file under a
    // new one) and the file at the path still the one read under the lock
    // (still missing if it was missing); otherwise the replacement would
    // lose another program's write, and it is refused.
    const std::optional<FileStamp> read =
        entry == nullptr ? std::nullopt : std::optional<FileStamp>(entry->stamp);
    const auto stillTheFileRead = [&]() -> std::string {
        if (fileLock.held() && !fileLock.stillHeld()) {
            return "The lock file " + fileLock.file() +
                   " was removed or replaced by another program while this program held it; "
                   "the change was not written.";
        }
        const FileStamp now = stampOf(path);
        if (!read && now.size >= 0) {
            return "Another program created the file while this program was writing it; the "
                   "change was not written.";
        }
        if (read && (now.size < 0 || now.device != read->device || now.inode != read->inode)) {
            return "Another program replaced or removed the file while this program was writing "
                   "it; the change was not written.";
        }
        return {};
    };
    auto written = std::make_unique<WriteWatch>();
    const WriteWatch::Scope watched(*written);
    if (std::string reason = replaceFile(path, bytes, LinkHandling::Follow, stillTheFileRead);
        !reason.empty()) {
        // The parsed text was edited in place and no longer matches the file.
        m_entries.erase(path);
        return reason;
    }
    Entry& stored = m_entries[path];
    if (created) {
        stored.text = std::move(created);
    }
    // The file is new, so its times cannot yet vouch for it: the next read
    // compares the bytes, unless the watch vouches for them.
    stored.stamp = stampOf(path);
    stored.settled = false;
    stored.written = std::move(written);
    stored.bytes = std::move(bytes);
    stored.lastUse = ++m_uses;
    if (hooks.rewrite || stored.text->editedBytes() > stored.bytes.size() / 2 + 65536) {
        stored.text = std::make_shared<ProfileText>(stored.bytes);
    }
    if (hooks.written) {
        hooks.written(stored.text);
    }
    evictOld();
    return {};
}

} // namespace tf::profile
