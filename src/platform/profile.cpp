#include "platform/profile.h"

#include "platform/profile_store.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using tf::profile::ProfileStore;
using tf::profile::ProfileText;

namespace {

// A string result stops at a NUL byte, as the caller's C string would.
std::string_view upToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

std::uint32_t copyString(std::string_view text, char* buffer, std::uint32_t size) {
    text = upToNul(text);
    const auto count = static_cast<std::uint32_t>(std::min<std::size_t>(text.size(), size - 1));
    if (count > 0) {
        // A caller may pass its buffer as the default too.
        std::memmove(buffer, text.data(), count);
    }
    buffer[count] = '\0';
    return count;
}

// Names each followed by a NUL and one more NUL at the end; a list that does
// not fit is cut and closed by two NULs, and the count is then size - 2.
std::uint32_t copyList(const std::vector<std::string_view>& names, char* buffer,
                       std::uint32_t size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::string list;
    for (std::string_view name : names) {
        name = upToNul(name);
        // An empty name would end the list early.
        if (!name.empty()) {
            list.append(name).push_back('\0');
        }
    }
    if (list.size() <= size - 2) {
        if (!list.empty()) {
            std::memcpy(buffer, list.data(), list.size());
        }
        buffer[list.size()] = '\0';
        return static_cast<std::uint32_t>(list.size());
    }
    if (size > 2) {
        std::memcpy(buffer, list.data(), size - 2);
    }
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

std::string_view defaultText(const char* defaultValue) {
    std::string_view text = defaultValue == nullptr ? std::string_view{} : defaultValue;
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::uint32_t GetPrivateProfileStringA(const char* section, const char* key,
                                       const char* defaultValue, char* buffer, std::uint32_t size,
                                       const char* fileName) {
    if (buffer == nullptr || size == 0) {
        return 0;
    }
    const std::string_view fallback = defaultText(defaultValue);
    if (fileName == nullptr) {
        return section == nullptr ? copyList({}, buffer, size) : copyString(fallback, buffer, size);
    }
    std::uint32_t result = 0;
    ProfileStore::instance().read(fileName, [&](const ProfileText* text) {
        if (section == nullptr) {
            result =
                copyList(text == nullptr ? std::vector<std::string_view>{} : text->sectionNames(),
                         buffer, size);
            return;
        }
        const std::string_view sectionName = tf::profile::trimSpaces(section);
        if (key == nullptr) {
            const auto keys = text == nullptr ? std::nullopt : text->keyNames(sectionName);
            result = keys && !keys->empty() ? copyList(*keys, buffer, size)
                                            : copyString(fallback, buffer, size);
            return;
        }
        const std::string_view keyName = tf::profile::trimSpaces(key);
        const auto value =
            text == nullptr || keyName.empty() ? std::nullopt : text->value(sectionName, keyName);
        result = copyString(value ? tf::profile::unquote(*value) : fallback, buffer, size);
    });
    return result;
}

std::int32_t GetPrivateProfileIntA(const char* section, const char* key, std::int32_t defaultValue,
                                   const char* fileName) {
    if (section == nullptr || key == nullptr || fileName == nullptr) {
        return defaultValue;
    }
    std::int32_t result = defaultValue;
    ProfileStore::instance().read(fileName, [&](const ProfileText* text) {
        const std::string_view keyName = tf::profile::trimSpaces(key);
        if (text == nullptr || keyName.empty()) {
            return;
        }
        const auto value = text->value(tf::profile::trimSpaces(section), keyName);
        if (!value) {
            return;
        }
        result = tf::profile::integerValue(*value);
    });
    return result;
}

bool WritePrivateProfileStringA(const char* section, const char* key, const char* value,
                                const char* fileName) {
    if (fileName == nullptr) {
        return false;
    }
    if (section == nullptr) {
        // With no key as well this is the request to flush a cache, and every
        // write is on disk already.
        return key == nullptr;
    }
    std::string error;
    const auto edit = tf::profile::makeEdit(
        section, key == nullptr ? std::nullopt : std::optional<std::string_view>(key),
        value == nullptr ? std::nullopt : std::optional<std::string_view>(value), error);
    if (!edit) {
        return false;
    }
    return ProfileStore::instance().modify(fileName, {*edit}).empty();
}
