#pragma once
// The records of a sequence's elements. Coordinates are canvas pixels (origin
// top-left, y down) held as 32-bit floats; colours are Rgb (red in the low byte);
// flags are bool in memory and "1"/"0" in the drawing file. Texts (a player's
// label, a text object's text and font name) are the bytes the drawing file
// holds, in the code page of the drawing's character set: a reader that shows
// or measures one decodes it with fromCodePage(bytes, fontCharset) at that
// moment, and only what the user types is encoded (toCodePage). A save thus
// writes back every byte it read, also bytes the code page leaves undefined,
// and a change of the character set changes only how the texts are shown.

#include "platform/color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tf {

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};

struct PlayerRecord {
    float x = 0;
    float y = 1000;
    std::string txt = "0";
    std::int16_t body = 0;
    std::int16_t angle = 0;
    Rgb skin = 0;
    bool operator==(const PlayerRecord&) const = default;
};

struct CurvePath {
    std::uint8_t owner = 0;
    std::vector<Point> pts{Point{0, 0}};
    bool operator==(const CurvePath&) const = default;
};

struct LineRecord {
    std::uint8_t kind = 0;
    Rgb color = 0;
    bool curved = false;
    std::vector<Point> pts{Point{0, 1000}};
    bool operator==(const LineRecord&) const = default;
};

struct TriangleRecord {
    float x = 0;
    float y = 0;
    Rgb color = 0;
    bool operator==(const TriangleRecord&) const = default;
};

struct ShadowRecord {
    float x1 = 0;
    float y1 = 0;
    std::int16_t x2 = 0;
    std::int16_t y2 = 0;
    Rgb color = 0;
    bool operator==(const ShadowRecord&) const = default;
};

struct TextRecord {
    std::string text;
    float x = 0;
    float y = 0;
    std::string fontName;
    std::int16_t size = 8;
    Rgb color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    bool operator==(const TextRecord&) const = default;
};

// Default-constructed records are the reset entries of their lists.

} // namespace tf
