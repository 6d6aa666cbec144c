#pragma once
// The value syntax of the drawing file's list keys: every field is followed by
// ",", the last one included; text after the last "," is no field. Numbers go
// into float fields as they are and into integer fields rounded to the nearest
// whole number (ties to even); values beyond a field's range are clamped, so a
// hand-edited file cannot overflow a field.

#include "platform/color.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The pieces between one "," and the next, the first starting at the
// beginning of the value. Two commas in a row give an empty token.
std::vector<std::string_view> listTokens(std::string_view value);

// The number a token holds: optional blanks, an optional sign, decimal digits
// with an optional "." fraction and an optional exponent, optional blanks. An
// empty token, or one with anything else in it, is not numeric. A magnitude
// beyond a double gives +-infinity (clamped by the field conversions below).
std::optional<double> numericToken(std::string_view token);

// Coordinates are clamped to the 16-bit range of the program's integer
// coordinates: anything beyond lies far off every canvas, and painting huge
// coordinates would stall the rasteriser.
inline constexpr float kCoordinateLimit = 32767.0f;

// Clamped to +-kCoordinateLimit, NaN -> 0 (inline: every path point passes).
inline float toCoordinate(double v) {
    if (std::isnan(v)) {
        return 0.0f;
    }
    if (v > kCoordinateLimit) {
        return kCoordinateLimit;
    }
    if (v < -kCoordinateLimit) {
        return -kCoordinateLimit;
    }
    return static_cast<float>(v);
}
Rgb toColorField(double v);          // rounded, clamped to the 32-bit range
std::int16_t toInt16Field(double v); // rounded, clamped to the 16-bit range
std::uint8_t toByteField(double v);  // rounded, clamped to 0..255

// Field texts as the writers put them into a value.
// A float: the shortest text that reads back to the same float, plain
// decimal with "." as decimal mark and no exponent ("127", "10.25",
// "-0.1"); infinities and NaN are written as "0".
std::string formatFloat(float v);
// The same text added to the end of `out`.
void appendFloat(std::string& out, float v);
std::string formatInt(long long v);
inline const char* formatFlag(bool v) {
    return v ? "1" : "0";
}

// A text field of a list value: characters that would break the line or the
// value (CR, LF, NUL) become blanks. "," is kept: the text reader takes the
// surplus leading fields back into the text.
std::string cleanTextField(std::string_view text);
// A font face field: as above, and "," becomes a blank, since the text
// reader relies on the face holding no ",".
std::string cleanFaceField(std::string_view face);

} // namespace tf
