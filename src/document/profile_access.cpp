#include "document/profile_access.h"

#include "platform/profile.h"
#include "platform/profile_store.h"
#include "platform/profile_text.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <unordered_map>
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

std::string sectionId(std::string_view section) {
    return profile::lowerAscii(profile::trimSpaces(section));
}

} // namespace

// The keys of some sections as they stood at one look at the file, by their
// names in lower case; the first key of a name counts, as in the file reads.
struct ProfileAccess::Snapshot {
    // A section missing from the file maps to no keys.
    std::unordered_map<std::string, std::optional<std::unordered_map<std::string, std::string>>>
        sections;
};

std::optional<std::string_view> ProfileAccess::sessionValue(const std::string& section,
                                                            const std::string& key) const {
    if (!m_snapshot) {
        return std::nullopt;
    }
    const auto found = m_snapshot->sections.find(sectionId(section));
    if (found == m_snapshot->sections.end()) {
        return std::nullopt;
    }
    const std::string_view keyName = profile::trimSpaces(key);
    if (!found->second || keyName.empty()) {
        return std::string_view();
    }
    const auto value = found->second->find(profile::lowerAscii(keyName));
    if (value == found->second->end()) {
        return std::string_view();
    }
    const std::string_view v = profile::unquote(value->second);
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
                                const std::function<void(const ProfileAccess&)>& work) const {
    if (m_snapshot) {
        work(*this);
        return;
    }
    auto snapshot = std::make_shared<Snapshot>();
    // Only copying happens while the file's text is held; work runs after.
    profile::ProfileStore::instance().read(m_fileName, [&](const profile::ProfileText* text) {
        for (const std::string& section : sections) {
            const std::string id = sectionId(section);
            std::optional<std::vector<profile::ProfileText::KeyValue>> found;
            if (text != nullptr) {
                found = text->keyValues(profile::trimSpaces(section));
            }
            if (!found) {
                snapshot->sections.emplace(id, std::nullopt);
                continue;
            }
            std::unordered_map<std::string, std::string> keys;
            keys.reserve(found->size());
            for (const auto& key : *found) {
                keys.try_emplace(profile::lowerAscii(key.name), key.value);
            }
            snapshot->sections.emplace(id, std::move(keys));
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
    // A value that fills the buffer (size - 2 characters) may have been cut:
    // read it again with a larger one.
    std::uint32_t size = kObjectBuffer;
    if (const std::optional<std::string_view> stored = sessionValue(section, key)) {
        // The same reads, taken from the session's copy at once.
        while (stored->size() >= size - 2 && size - 2 < kListValueLimit) {
            size = std::min<std::uint32_t>(size * 4, kListValueLimit + 2);
        }
        ListValue result;
        result.cut = stored->size() >= size - 2;
        result.text =
            std::string(stored->substr(0, std::min<std::size_t>(stored->size(), size - 2)));
        return result;
    }
    for (;;) {
        ListValue result;
        result.text = readValue(section, key, size);
        if (result.text.size() < size - 2) {
            return result;
        }
        if (size - 2 >= kListValueLimit) {
            result.cut = true;
            return result;
        }
        size = std::min<std::uint32_t>(size * 4, kListValueLimit + 2);
    }
}

std::int32_t ProfileAccess::readProfileInt(const std::string& section, const std::string& key,
                                           std::int32_t defaultValue) const {
    if (m_snapshot) {
        const auto found = m_snapshot->sections.find(sectionId(section));
        if (found != m_snapshot->sections.end()) {
            const std::string_view keyName = profile::trimSpaces(key);
            if (!found->second || keyName.empty()) {
                return defaultValue;
            }
            const auto value = found->second->find(profile::lowerAscii(keyName));
            return value == found->second->end() ? defaultValue : asInt(value->second);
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
