#include "document/profile_access.h"

#include "platform/codepage.h"
#include "platform/profile.h"

#include <algorithm>
#include <cstring>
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

} // namespace

ProfileAccess::ProfileAccess(std::string fileName, int charset)
    : m_fileName(std::move(fileName)), m_charset(charset) {}

std::string ProfileAccess::readProfileRaw(const std::string& section, const std::string& key,
                                          int bufferSize) const {
    if (bufferSize < 2) {
        return {};
    }
    return programRead(m_fileName, section, key, static_cast<std::uint32_t>(bufferSize));
}

std::string ProfileAccess::readProfileString(const std::string& section, const std::string& key,
                                             int bufferSize) const {
    return decode(readProfileRaw(section, key, bufferSize));
}

ProfileAccess::ListValue ProfileAccess::readListValue(const std::string& section,
                                                      const std::string& key) const {
    // A value that fills the buffer (size - 2 characters) may have been cut:
    // read it again with a larger one.
    std::uint32_t size = kObjectBuffer;
    for (;;) {
        ListValue result;
        result.text = programRead(m_fileName, section, key, size);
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
    return GetPrivateProfileIntA(section.c_str(), key.c_str(), defaultValue, m_fileName.c_str());
}

std::string ProfileAccess::encode(const std::string& utf8) const {
    return toCodePage(utf8, m_charset);
}

std::string ProfileAccess::decode(const std::string& bytes) const {
    return fromCodePage(bytes, m_charset);
}

bool ProfileAccess::writeProfileString(const std::string& section, const std::string& key,
                                       const std::string& utf8Value) const {
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), encode(utf8Value).c_str(),
                                      m_fileName.c_str());
}

} // namespace tf
