#pragma once
// Helpers shared by the profile tests: raw file bytes in and out, and string
// reads that show the whole buffer the way a caller's memory would see it.

#include "platform/profile.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace tf::test {

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::optional<std::string> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct StringRead {
    std::string buffer; // `size` bytes of the caller's buffer and two guard bytes
    std::uint32_t count = 0;
};

// Reads into a buffer filled with '#' so untouched bytes stay visible.
inline StringRead readString(const std::string& file, const char* section, const char* key,
                             const char* defaultValue, std::uint32_t size) {
    StringRead read;
    read.buffer.assign(size + 2, '#');
    read.count = GetPrivateProfileStringA(section, key, defaultValue, read.buffer.data(), size,
                                          file.c_str());
    return read;
}

// The text a caller gets: the bytes before the first NUL.
inline std::string readValue(const std::string& file, const char* section, const char* key,
                             const char* defaultValue = "", std::uint32_t size = 255) {
    const StringRead read = readString(file, section, key, defaultValue, size);
    return read.buffer.substr(0, read.buffer.find('\0'));
}

} // namespace tf::test
