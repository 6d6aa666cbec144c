#pragma once
// The player-drawing library: paints the disc tokens and the body figures of
// the players. The program calls it only through drawPlayerC and drawBodyC.
//
// Calling contract, kept from the library's first form: every argument is one
// value; surfaces stand where device contexts stood and images where bitmap
// handles stood (a null pointer is a bad handle); a label is NUL-terminated
// bytes that the library reads during the call only, in the code page of the
// Windows character set passed along with it (the drawing's character set, as
// for the canvas texts; 0 is windows-1252). The result is 16-bit: 0 means failure,
// and the caller shows its own message ("Drawing error." for a token, "Low
// level Drawing error." for a figure).
//
// The library keeps the labels' pixels and the turned stencils for the life
// of the process. For a canvas, or a token's image, that remembers nothing
// (PictureSurface::remembers) it works them out afresh and uses nothing kept.

#include "platform/color.h"
#include "platform/picture_surface.h"

#include <QImage>

#include <cstdint>

namespace tf::gx {

using Result = std::int16_t;

// Side of a token cell and of a figure cell, in pixels.
constexpr int kTokenCell = 26;
constexpr int kBodyCell = 50;

// Prepares a token in the work bitmaps; the caller composes it on the canvas
// with three 26 x 26 BitBlt at (x, y): mask SRCAND, image SRCPAINT, ring mask
// SRCAND.
//   canvas    the canvas (must be given; the library paints nothing on it)
//   mask      top-left 26 x 26 become the AND mask: black on the token's disc
//             (radius 9 around pixel (13, 13)), white elsewhere
//   image     top-left 26 x 26 become the token: the disc in `fill` with
//             `label` centred on it in bold 8-point Arial in `labelColour`,
//             black wherever the mask is white
//   ringMask  left as it is (it holds the ring picture "pKrugMask")
//   ring      not used (must be given)
//   charset   the character set of `label`'s bytes
//   x, y      the cell's top-left corner; only the low 16 bits count (signed)
// Fails (0, nothing written) when a surface is missing or smaller than
// 26 x 26, or the label is missing. An empty label gives a plain disc.
Result drawPlayerC(PictureSurface* canvas, PictureSurface* mask, PictureSurface* image,
                   PictureSurface* ringMask, PictureSurface* ring, std::int32_t x, std::int32_t y,
                   Rgb fill, const char* label, std::int32_t charset, Rgb labelColour);

// Paints a body figure on the canvas with its 50 x 50 cell at (x, y).
//   skinStencil   white where the skin colour goes (image of "ilpskin")
//   shirtStencil  white where the team colour goes (image of "ilptshirt")
//   figureMask    black where the figure is (image of "ilpmask"); figure
//                 pixels that are neither skin nor shirt are painted black
//                 (the outline); pixels outside the figure are left alone
//   rotation      degrees, a multiple of 90; the stencils are turned by
//                 -rotation counterclockwise on the screen (the caller passes
//                 minus the base rotation: 0, -90, -180, -270)
//   label         drawn upright in bold 8-point Arial in `labelColour`,
//                 centred on the shirt; its bytes are in the code page of
//                 `charset`
// The stencils may have any format; a pixel counts as white when its grey
// level is at least 128. Fails (0, nothing painted) when the canvas or an
// image is missing, an image is smaller than 50 x 50, the rotation is not a
// multiple of 90, or the label is missing.
Result drawBodyC(PictureSurface* canvas, const QImage* skinStencil, const QImage* shirtStencil,
                 const QImage* figureMask, Rgb skin, Rgb team, std::int32_t rotation,
                 std::int32_t x, std::int32_t y, const char* label, std::int32_t charset,
                 Rgb labelColour);

} // namespace tf::gx
