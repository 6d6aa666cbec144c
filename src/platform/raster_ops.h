#pragma once
// The device-context calls of the earlier program, on picture surfaces, in
// pixels. Raster codes are the GDI ones; results are bit-exact:
//   SRCCOPY d = s, SRCAND d = d & s, SRCPAINT d = d | s, MERGEPAINT d = d | ~s.
// Sources may be any QImage; 32-bit sources are fastest, so keep masks made
// with prepareRasterSource() instead of converting 1-bit masks on every call.
// A 1-bit source is read through its colour table (one without a table as
// [0] black, [1] white); 32-bit sources give their colour bits as they stand,
// whatever their alpha. The destination keeps an opaque alpha byte.
// Each call returns false when nothing could be done (empty or bad arguments,
// a raster code other than the four above). Only the part where destination
// and source overlap their images is touched; a call whose rectangles lie
// wholly outside changes nothing and returns true. A surface may be its own
// source: the source is read before anything is written.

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
// Nearest neighbour: each destination pixel takes the source pixel under its
// centre. The destination interval from x to x + w maps onto the source
// interval from sx to sx + sw (likewise for y); a negative extent runs left or
// up from its origin, so extents of opposite signs mirror the picture.
bool StretchBlt(PictureSurface& dst, int x, int y, int w, int h, const QImage& src, int sx, int sy,
                int sw, int sh, std::uint32_t rop);
bool StretchBlt(PictureSurface& dst, int x, int y, int w, int h, const PictureSurface& src, int sx,
                int sy, int sw, int sh, std::uint32_t rop);

// Outlined with the current pen (foreground colour, pen width), filled with the
// fill colour when the fill style is solid. The box may be given reversed; its
// right and bottom edges lie outside, so (0, 0, 10, 6) covers pixels 0 to 9
// across and 0 to 5 down. A box without width or height draws nothing.
bool Ellipse(PictureSurface& dst, int left, int top, int right, int bottom);
// A closed polygon (at least two points), outlined and filled like Ellipse;
// the inside is what an odd number of edges encloses.
bool Polygon(PictureSurface& dst, const std::vector<QPoint>& points);
// Cubic Bezier pieces: 3k + 1 points (k >= 1), stroked with the current pen
// (foreground colour, width, style), never filled.
bool PolyBezier(PictureSurface& dst, const std::vector<QPoint>& points);

} // namespace tf
