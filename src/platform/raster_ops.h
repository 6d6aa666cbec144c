#pragma once
// The device-context calls of the earlier program, on picture surfaces, in
// pixels. Raster codes are the GDI ones; results are bit-exact:
//   SRCCOPY d = s, SRCAND d = d & s, SRCPAINT d = d | s, MERGEPAINT d = d | ~s.
// Sources may be any QImage; 32-bit sources are fastest, so keep masks made
// with prepareRasterSource() instead of converting 1-bit masks on every call.
// Each call returns false when nothing could be done (empty or bad arguments).

#include "platform/picture_surface.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <vector>

namespace tf {

constexpr std::uint32_t SRCCOPY = 0xCC0020;
constexpr std::uint32_t SRCAND = 0x8800C6;
constexpr std::uint32_t SRCPAINT = 0xEE0086;
constexpr std::uint32_t MERGEPAINT = 0xBB0226;

// A 1-bit (colour table [0] black, [1] white) or any other image as a 32-bit
// source, bit for bit as a raster call would read it.
QImage prepareRasterSource(const QImage& source);

bool BitBlt(PictureSurface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
            std::uint32_t rop);
bool BitBlt(PictureSurface& dst, int x, int y, int w, int h, const PictureSurface& src, int sx,
            int sy, std::uint32_t rop);
bool StretchBlt(PictureSurface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                int sw, int sh, std::uint32_t rop);
bool StretchBlt(PictureSurface& dst, int x, int y, int w, int h, const PictureSurface& src, int sx,
                int sy, int sw, int sh, std::uint32_t rop);

// Outlined with the current pen (foreground colour, pen width), filled with the
// fill colour when the fill style is solid. The box may be given reversed.
bool Ellipse(PictureSurface& dst, int left, int top, int right, int bottom);
// A closed polygon, outlined and filled like Ellipse.
bool Polygon(PictureSurface& dst, const std::vector<QPoint>& points);
// Cubic Bezier pieces: 3k + 1 points, stroked with the current pen.
bool PolyBezier(PictureSurface& dst, const std::vector<QPoint>& points);

} // namespace tf
