#pragma once
// The numeric fields of a list value read in one pass, for the long lists
// (paths and lines): the commas are found 64 bytes at a time and the short
// plain decimals that fill these lists are read eight digits at once; every
// other token goes through numericToken.

#include "document/list_tokens.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace tf {

namespace numeric_detail {

inline constexpr std::uint64_t kEveryByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = kEveryByte * 0x80;
// The powers of ten a double holds exactly, as far as eight digits need them.
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
// The quick read of a token looks at most this many bytes from its start.
inline constexpr std::ptrdiff_t kQuickReach = 16;

// The eight bytes at p as one word, the first byte lowest.
inline std::uint64_t eightBytes(const char* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        word = __builtin_bswap64(word);
    }
    return word;
}

// The high bit of each byte above 9 (of bytes that hold digit values after
// the digits' code was taken off), without carries between bytes.
inline std::uint64_t nonDigitBits(std::uint64_t values) {
    return (((values & ~kHighBits) + kEveryByte * 0x76) | values) & kHighBits;
}

// The number written by eight digit values 0..9, one a byte, the first (most
// significant) byte lowest.
inline std::uint64_t eightDigitsValue(std::uint64_t digits) {
    digits = (digits * (10 * 256 + 1)) >> 8;                            // pairs
    digits = ((digits & 0x00FF00FF00FF00FF) * (100 * 65536 + 1)) >> 16; // fours
    return ((digits & 0x0000FFFF0000FFFF) * (10000 * 4294967296ULL + 1)) >> 32;
}

// Bit i set when byte i of the 64 bytes at p is a ",".
inline std::uint64_t commaBits(const char* p) {
    std::uint64_t bits = 0;
    for (int w = 0; w < 8; ++w) {
        const std::uint64_t x = eightBytes(p + 8 * w) ^ (kEveryByte * ',');
        // The high bit of each zero byte, without carries between bytes.
        const std::uint64_t zeros = ~(((x & ~kHighBits) + ~kHighBits) | x) & kHighBits;
        // Those eight bits side by side, the first byte's lowest.
        bits |= (((zeros >> 7) * 0x0102040810204080) >> 56) << (8 * w);
    }
    return bits;
}

// The usual token [p, comma): an optional sign and 1 to 8 digits with at most
// one "." among or after them; kQuickReach bytes from p lie in the value, and
// comma is the first "," from p. Gives false for any other token. The digits
// and the power of ten are exact doubles, so the one division is correctly
// rounded: the very double numericToken gives.
inline bool readShortDecimal(const char* p, const char* comma, double& value) {
    const char sign = *p;
    if (sign == '-' || sign == '+') {
        ++p;
    }
    const auto length = static_cast<std::size_t>(comma - p);
    if (length - 1 >= 9) { // 1 to 9 characters
        return false;
    }
    const std::uint64_t values = eightBytes(p) ^ (kEveryByte * '0');
    const auto dot = static_cast<std::size_t>(std::countr_zero(nonDigitBits(values))) / 8;
    std::uint64_t digits = values;
    std::size_t count = length;
    std::size_t fraction = 0;
    if (dot < length) {
        if (dot == 8 || p[dot] != '.' || length == 1) {
            return false;
        }
        // The digits after the "." moved up to close the gap.
        const std::uint64_t before = (std::uint64_t{1} << (8 * dot)) - 1;
        digits = (values & before) | ((eightBytes(p + 1) ^ (kEveryByte * '0')) & ~before);
        count = length - 1;
        fraction = count - dot;
        const std::uint64_t counted =
            count == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
        if ((nonDigitBits(digits) & counted) != 0) {
            return false;
        }
    }
    // The counted digits moved to the top, zeros in front of them.
    const auto whole = static_cast<double>(eightDigitsValue(digits << (8 * (8 - count))));
    const double v = whole / kPowersOfTen[fraction];
    value = sign == '-' ? -v : v;
    return true;
}

// Reads the token [p, comma) as numericToken does: false when it holds no
// number.
inline bool readToken(const char* p, const char* comma, const char* end, double& value) {
    if (end - p >= kQuickReach && readShortDecimal(p, comma, value)) {
        return true;
    }
    const std::optional<double> read =
        numericToken(std::string_view(p, static_cast<std::size_t>(comma - p)));
    if (read) {
        value = *read;
    }
    return read.has_value();
}

} // namespace numeric_detail

// Calls visit(number, text) for the tokens of listTokens(value) that
// numericToken reads as a number, in order, with that number (the very same
// double) and the token's text. Stops early when visit returns false.
template <typename Visit> void forEachNumericToken(std::string_view value, Visit&& visit) {
    using namespace numeric_detail;
    const char* p = value.data(); // the start of the next token
    const char* const end = p + value.size();
    // The commas are found 64 bytes at a time apart from reading the numbers,
    // so the next token's start never waits for this one's digits; the last
    // bytes are searched one "," after the other.
    const char* block = p;   // the 64 bytes whose commas are in bits
    const char* scanned = p; // all commas before here are in bits or taken
    std::uint64_t bits = 0;
    for (;;) {
        while (bits == 0 && end - scanned >= 64 + kQuickReach) {
            block = scanned;
            bits = commaBits(block);
            scanned += 64;
        }
        const char* comma = nullptr;
        if (bits != 0) {
            comma = block + std::countr_zero(bits);
            bits &= bits - 1;
        } else {
            const char* const from = std::max(p, scanned);
            if (from == end) {
                return;
            }
            const void* found = std::memchr(from, ',', static_cast<std::size_t>(end - from));
            if (found == nullptr) {
                return;
            }
            comma = static_cast<const char*>(found);
        }
        double number = 0;
        if (readToken(p, comma, end, number) &&
            !visit(number, std::string_view(p, static_cast<std::size_t>(comma - p)))) {
            return;
        }
        p = comma + 1;
    }
}

} // namespace tf
