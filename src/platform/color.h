#pragma once
// Colours travel through the program as the drawing file stores them: a signed
// 32-bit RGB value with red in the low byte (0x00BBGGRR).

#include <QColor>
#include <cstdint>

namespace tf {

using Rgb = std::int32_t;

constexpr Rgb rgb(int r, int g, int b) {
    return static_cast<Rgb>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Rgb c) { return c & 0xFF; }
constexpr int greenOf(Rgb c) { return (c >> 8) & 0xFF; }
constexpr int blueOf(Rgb c) { return (c >> 16) & 0xFF; }

inline QColor toQColor(Rgb c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }
inline Rgb fromQColor(const QColor& c) { return rgb(c.red(), c.green(), c.blue()); }
// The pixel value of a colour in a 32-bit image (0xFFRRGGBB).
constexpr std::uint32_t toPixel(Rgb c) {
    return 0xFF000000u | (static_cast<std::uint32_t>(redOf(c)) << 16) |
           (static_cast<std::uint32_t>(greenOf(c)) << 8) | static_cast<std::uint32_t>(blueOf(c));
}

constexpr Rgb kBlack = rgb(0, 0, 0);
constexpr Rgb kWhite = rgb(255, 255, 255);

} // namespace tf
