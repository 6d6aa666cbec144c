#pragma once
// Hashing and comparison of section and key names without regard to ASCII
// letter case, so that a map of names is looked up by a view of the name as
// a caller spells it, without a lower-cased copy. Two names are equal exactly
// when their lowerAscii forms are.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tf::profile {

constexpr char lowerAsciiChar(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
        // FNV-1a over the lower-cased bytes.
        std::uint64_t hash = 14695981039346656037ULL;
        for (const char c : name) {
            hash ^= static_cast<unsigned char>(lowerAsciiChar(c));
            hash *= 1099511628211ULL;
        }
        return static_cast<std::size_t>(hash);
    }
};

struct NameEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i] && lowerAsciiChar(a[i]) != lowerAsciiChar(b[i])) {
                return false;
            }
        }
        return true;
    }
};

} // namespace tf::profile
