#include "document/profile_access.h"

#include "platform/name_table.h"
#include "platform/profile.h"
#include "platform/profile_store.h"
#include "platform/profile_text.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

namespace tf {

namespace {

constexpr std::uint32_t kObjectBuffer = 7000;

// Reads into a buffer of `size` bytes passed with the size `size - 1`.
std::string programRead(const std::string& file, const std::string& section, const std::string& key,
                        std::uint32_t size) {
    if (size < 2) {
        return {};
    }
    std::string buffer(size, ' ');
    buffer[size - 1] = '\0';
    std::uint32_t n = GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(),
                                               size - 1, file.c_str());
    n = std::min(n, size - 1);
    // The text before the terminating NUL.
    std::size_t len = ::strnlen(buffer.data(), n);
    buffer.resize(len);
    return buffer;
}

// A value as GetPrivateProfileIntA reads it.
std::int32_t asInt(std::string_view stored) {
    return profile::integerValue(stored);
}

} // namespace

// The keys of some sections as they stood at one look at the file, by their
// names without regard to case; the first key of a name counts, as in the file
// reads. The names and values are views of the held text's bytes.
struct ProfileAccess::Snapshot {
    using Keys = profile::NameTable;
    struct Section {
        std::string name;         // as the session named it, trimmed
        std::optional<Keys> keys; // none: missing from the file
    };
    profile::HeldText text;
    std::vector<Section> sections; // the first of a name counts

    const Section* find(std::string_view section) const {
        const std::string_view name = profile::trimSpaces(section);
        for (const Section& s : sections) {
            if (profile::NameEqual{}(s.name, name)) {
                return &s;
            }
        }
        return nullptr;
    }
};

std::optional<std::string_view> ProfileAccess::sessionValue(const std::string& section,
                                                            const std::string& key) const {
    if (!m_snapshot) {
        return std::nullopt;
    }
    const Snapshot::Section* found = m_snapshot->find(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const std::string_view keyName = profile::trimSpaces(key);
    if (!found->keys || keyName.empty()) {
        return std::string_view();
    }
    const std::string_view* value = found->keys->find(keyName);
    if (value == nullptr) {
        return std::string_view();
    }
    const std::string_view v = profile::unquote(*value);
    return v.substr(0, v.find('\0'));
}

std::string ProfileAccess::readValue(const std::string& section, const std::string& key,
                                     std::uint32_t size) const {
    if (const std::optional<std::string_view> stored = sessionValue(section, key)) {
        if (size < 2) {
            return {};
        }
        return std::string(stored->substr(0, std::min<std::size_t>(stored->size(), size - 2)));
    }
    return programRead(m_fileName, section, key, size);
}

void ProfileAccess::readSession(const std::vector<std::string>& sections,
                                const std::function<void(const ProfileAccess&)>& work,
                                const Look& look) const {
    if (m_snapshot) {
        if (look) {
            profile::ProfileStore::instance().readHeld(m_fileName, look);
        }
        work(*this);
        return;
    }
    auto snapshot = std::make_shared<Snapshot>();
    // Only indexing happens while the file's text is looked at; work runs
    // after, on views of the text, which the snapshot holds.
    profile::ProfileStore::instance().readHeld(m_fileName, [&](const profile::HeldText& text) {
        snapshot->text = text;
        for (const std::string& section : sections) {
            const std::string_view name = profile::trimSpaces(section);
            if (snapshot->find(name) != nullptr) {
                continue;
            }
            std::optional<std::vector<profile::ProfileText::KeyValue>> found;
            if (text != nullptr) {
                found = text->keyValues(name);
            }
            if (!found) {
                snapshot->sections.push_back({std::string(name), std::nullopt});
                continue;
            }
            Snapshot::Keys keys(found->size());
            for (const auto& key : *found) {
                keys.add(key.name, key.value);
            }
            snapshot->sections.push_back({std::string(name), std::move(keys)});
        }
        if (look) {
            look(text);
        }
    });
    ProfileAccess held(*this);
    held.m_snapshot = std::move(snapshot);
    work(held);
}

ProfileAccess::ProfileAccess(std::string fileName, int charset)
    : m_fileName(std::move(fileName)), m_charset(charset) {}

std::string ProfileAccess::readProfileRaw(const std::string& section, const std::string& key,
                                          int bufferSize) const {
    if (bufferSize < 2) {
        return {};
    }
    return readValue(section, key, static_cast<std::uint32_t>(bufferSize));
}

std::string ProfileAccess::readProfileString(const std::string& section, const std::string& key,
                                             int bufferSize) const {
    return readProfileRaw(section, key, bufferSize);
}

ProfileAccess::ListValue ProfileAccess::readListValue(const std::string& section,
                                                      const std::string& key) const {
    std::string storage;
    const ListView view = readListView(section, key, storage);
    // A value read from the file is in storage already.
    if (view.text.data() != storage.data()) {
        storage = std::string(view.text);
    }
    return ListValue{std::move(storage), view.cut};
}

ProfileAccess::ListView ProfileAccess::readListView(const std::string& section,
                                                    const std::string& key,
                                                    std::string& storage) const {
    // A value that fills the buffer (size - 2 characters) may have been cut:
    // read it again with a larger one.
    std::uint32_t size = kObjectBuffer;
    if (const std::optional<std::string_view> stored = sessionValue(section, key)) {
        // The same reads, taken from the session's look at once.
        while (stored->size() >= size - 2 && size - 2 < kListValueLimit) {
            size = std::min<std::uint32_t>(size * 4, kListValueLimit + 2);
        }
        ListView result;
        result.cut = stored->size() >= size - 2;
        result.text = stored->substr(0, std::min<std::size_t>(stored->size(), size - 2));
        return result;
    }
    for (;;) {
        storage = readValue(section, key, size);
        if (storage.size() < size - 2) {
            return ListView{storage, false};
        }
        if (size - 2 >= kListValueLimit) {
            return ListView{storage, true};
        }
        size = std::min<std::uint32_t>(size * 4, kListValueLimit + 2);
    }
}

std::int32_t ProfileAccess::readProfileInt(const std::string& section, const std::string& key,
                                           std::int32_t defaultValue) const {
    if (m_snapshot) {
        const Snapshot::Section* found = m_snapshot->find(section);
        if (found != nullptr) {
            const std::string_view keyName = profile::trimSpaces(key);
            if (!found->keys || keyName.empty()) {
                return defaultValue;
            }
            const std::string_view* value = found->keys->find(keyName);
            return value == nullptr ? defaultValue : asInt(*value);
        }
    }
    return GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, m_fileName.c_str());
}

bool ProfileAccess::writeProfileString(const std::string& section, const std::string& key,
                                       const std::string& value) const {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(),
                                      m_fileName.c_str());
}

} // namespace tf
