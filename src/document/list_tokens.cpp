/*
 * Reads and writes the comma-terminated field lists of the drawing file. listTokens cuts a value
 * into tokens, numericToken parses each one with its own strict syntax, and the field converters
 * round and clamp the number into its field. The writers go the other way, and the clean functions
 * keep a text from breaking the line or the field split.
 */
#include "document/list_tokens.h"

#include "platform/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

namespace tf {

namespace {

// Only space and tab count as blanks; any other whitespace makes a token non-numeric.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && isBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Rough decimal magnitude of a number that from_chars found out of range:
// positive for an overflow, zero or negative for an underflow.
long magnitudeOf(std::string_view mantissa, long exponent) {
    // Counts the integer digits after leading zeros, plus the exponent: "00123.4" with exponent
    // 400 gives 3 + 400 = 403, an overflow.
    std::size_t dot = mantissa.find('.');
    std::string_view intPart = mantissa.substr(0, dot);
    std::size_t firstNonZero = intPart.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        return static_cast<long>(intPart.size() - firstNonZero) + exponent;
    }
    if (dot == std::string_view::npos) {
        return exponent;
    }
    // With no non-zero integer digit, the leading fraction zeros count down: "0.005" with exponent
    // -400 gives -2 - 400 = -402, an underflow.
    std::string_view frac = mantissa.substr(dot + 1);
    std::size_t lead = frac.find_first_not_of('0');
    return -static_cast<long>(lead == std::string_view::npos ? frac.size() : lead) + exponent;
}

// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

double roundHalfEvenDouble(double v) {
    // Under the default rounding mode, ties go to even: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(v);
}

} // namespace

std::vector<std::string_view> listTokens(std::string_view value) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    for (;;) {
        // Text after the last comma is dropped: "1,2,x" gives "1" and "2", and a value with no
        // comma gives no token.
        std::size_t comma = value.find(',', start);
        if (comma == std::string_view::npos) {
            break;
        }
        tokens.push_back(value.substr(start, comma - start));
        start = comma + 1;
    }
    return tokens;
}

std::optional<double> numericToken(std::string_view token) {
    std::string_view t = trimBlanks(token);
    if (t.empty()) {
        return std::nullopt;
    }
    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // mantissa: digits [. digits], at least one digit
    std::size_t i = 0;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    std::uint64_t whole = 0; // the digits as one integer while it fits (digits <= 19)
    while (i < t.size() && isDigit(t[i])) {
        whole = whole * 10 + static_cast<std::uint64_t>(t[i] - '0');
        ++i;
        ++digits;
    }
    // Both "5." and ".5" pass, since the digits of both parts count; "." alone is rejected below.
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i])) {
            whole = whole * 10 + static_cast<std::uint64_t>(t[i] - '0');
            ++i;
            ++digits;
            ++fractionDigits;
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    // Plain decimals of up to 15 digits, the usual case: the digits and the
    // power of ten are both exact doubles, so the one division is correctly
    // rounded and gives the very double the full conversion below gives.
    if (i == t.size() && digits <= 15 && fractionDigits < std::size(kExactPowersOfTen)) {
        const double value = static_cast<double>(whole) / kExactPowersOfTen[fractionDigits];
        return negative ? -value : value;
    }
    std::string_view mantissa = t.substr(0, i);
    long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
            expNegative = t[j] == '-';
            ++j;
        }
        std::size_t expStart = j;
        while (j < t.size() && isDigit(t[j])) {
            // Digits past 100000 are still consumed but no longer added, so exponent cannot
            // overflow a long; only its sign and rough size matter.
            if (exponent < 100000) {
                exponent = exponent * 10 + (t[j] - '0');
            }
            ++j;
        }
        if (j == expStart) {
            return std::nullopt;
        }
        if (expNegative) {
            exponent = -exponent;
        }
        i = j;
    }
    if (i != t.size()) {
        return std::nullopt;
    }
    double value = 0;
    // The sign was taken off above because from_chars does not accept a leading '+'; it is put
    // back on the result.
    auto [ptr, ec] =
        std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    // On out of range, from_chars leaves value unset, so magnitudeOf decides: "-1e400" gives
    // -infinity and "1e-400" gives 0.
    if (ec == std::errc::result_out_of_range) {
        value = magnitudeOf(mantissa, exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != t.data() + t.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

Rgb toColorField(double v) {
    return roundHalfEven(v);
}

std::int16_t toInt16Field(double v) {
    return roundHalfEven16(v);
}

// NaN gives 0. Rounding comes before clamping, so 255.5 rounds to 256 and is clamped to 255.
std::uint8_t toByteField(double v) {
    if (std::isnan(v)) {
        return 0;
    }
    double r = roundHalfEvenDouble(v);
    if (r < 0) {
        return 0;
    }
    if (r > 255) {
        return 255;
    }
    return static_cast<std::uint8_t>(r);
}

void appendFloat(std::string& out, float v) {
    if (!std::isfinite(v)) {
        out += '0';
        return;
    }
    char buffer[64];
    // Fixed format without a precision gives the shortest text that reads back to v; 64 bytes hold
    // even the largest float's 39 digits and its sign.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    out.append(buffer, ptr);
}

std::string formatFloat(float v) {
    std::string text;
    appendFloat(text, v);
    return text;
}

std::string formatInt(long long v) {
    return std::to_string(v);
}

std::string cleanTextField(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\r' || c == '\n' || c == '\0') {
            c = ' ';
        }
    }
    return out;
}

std::string cleanFaceField(std::string_view face) {
    std::string out = cleanTextField(face);
    for (char& c : out) {
        if (c == ',') {
            c = ' ';
        }
    }
    return out;
}

} // namespace tf
