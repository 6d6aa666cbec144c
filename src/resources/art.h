#pragma once
// The program's pictures. They are drawn at build time by tools/artgen and
// compiled into this library; nothing is read from disk at run time.
//
// Every accessor returns a shared copy of an image that is loaded once, so a
// call is cheap and the caller may keep or modify its copy freely. An unknown
// name or an image number out of range gives a null QImage.
//
// Formats:
//   RGB32 - QImage::Format_RGB32, opaque.
//   Mono  - QImage::Format_Mono with the colour table [0] black, [1] white, so
//           a raster call reads it bit for bit. Use rasterImage() for a 32-bit
//           copy made once, instead of converting a mask on every call.
//
// Pictures, by name:
//
// Court line art and parquet (the canvas background). The line art of a court
// cell is the same drawing in every strip: a pixel that is a line pixel in the
// colour strip is black in the 1-bit strip and the other way round.
//   "picT"          361 x 1980 RGB32. Narrow views, dark lines on white: six
//                   cells of 360 x 330 stacked (courts 1, 2, 4, 5, 7, 8 at
//                   y 0, 330, 660, 990, 1320, 1650). Column 360 is white.
//   "picTblack"     361 x 1980 Mono. The same line art, lines 0 on 1.
//   "picTbig"       530 x 870 RGB32. Wide views (full courts 3, 6, 9 at y 0,
//                   290, 580), three cells of 530 x 290, dark lines on white.
//   "picTbigBlack"  530 x 870 Mono. The same, lines 0 on 1.
//   "picTparket"    360 x 329 RGB32. Parquet behind the narrow views.
//   "picTbigParket" 530 x 290 RGB32. Parquet behind the wide views.
// Cells: half court with the basket at the bottom (1, 4, 7), half court with
// the basket at the top (2, 5, 8), full court across (3, 6, 9); lane styles by
// group: trapezoid lane (1-3), narrow rectangular lane (4-6), wide rectangular
// lane (7-9).
//
// Tokens and balls (26 x 26 cells).
//   "pBall"      26 x 26 RGB32. A ball inside the disc of radius 7 around
//                pixel (13, 13); black everywhere else (SRCPAINT source after
//                the ball mask).
//   "pKrugMask"  26 x 26 RGB32, only black and white pixels. A black ring
//                around pixel (13, 13), from just inside radius 9 to about 11,
//                white elsewhere (SRCAND over a token).
//
// Body-figure stencils (50 x 50 Mono each). Image n of a list is
// "<list><n>", n counted from 1, e.g. "ilpskin7"; or use the functions below.
// Body type t (0 to 3) and step k (0 to 5) use skin and mask image k + 1 + 6t
// and shirt image k + 1. Step k shows the figure facing 15 (k + 1) degrees
// counterclockwise from the right (k 5 faces straight up); the library turns
// it further by the base rotation.
//   "ilpskin1".."ilpskin24"   skin stencil: white (1) where skin shows (head,
//                              arms, hands), black elsewhere.
//   "ilptshirt1".."ilptshirt6" shirt stencil: white where the shirt shows.
//   "ilpmask1".."ilpmask24"   figure mask: black (0) where the figure is
//                              (shirt, skin and the dark outline), white outside.
// Body types: 0 one hand reaching forward, 1 both hands forward (defensive
// stance), 2 arms spread to the sides, 3 holding a ball in front.
//
// Players page.
//   "plistConfig1".."plistConfig5" 26 x 26 Mono: 1 the figure's outline
//              (black on white), 2 skin mask (black where skin goes, white
//              elsewhere), 3 skin stencil (white where skin goes, black
//              elsewhere), 4 suit mask, 5 suit stencil.
//   "optBodyType0", "optBodyType1" 26 x 26 RGB32 icons beside the style
//              options: a round token, a body figure.
//
// Playfield page.
//   "courtSheet"      160 x 1755 RGB32, dark lines on white. Groups of 585
//                     rows per lane style (trapezoid, narrow, wide); inside a
//                     group: half court basket at the bottom (rows 0-145),
//                     basket at the top (146-291), full court (292-584,
//                     160 x 293). Same geometry as the canvas strips, scaled to
//                     160 wide. The full court block is the canvas's wide view
//                     centred in 160 x 146 with every row doubled, so the
//                     page's StretchBlt to half height shows it as the canvas
//                     will paint it.
//   "courtSheetWhite" 160 x 1755 Mono, the same lines white (1) on black (0)
//                     (SRCPAINT source).
//   "courtPreviewParquet" 160 x 146 RGB32 parquet.
//
// Start-up.
//   "splash"          400 x 200 RGB32, the splash window's picture.
//   "startBackground" 313 x 208 RGB32, the start dialog's background.
//
// Main window.
//   "pToolBox1"  20 x 440 RGB32 icon strip: 22 cells of 20 x 20, for tool
//                button i the released icon at y 40 i and the pressed icon at
//                y 40 i + 20. Buttons: 0 plain arrow, 1 dashed arrow, 2 wavy
//                arrow, 3 line with end bar, 4 double line, 5 ball, 6 triangle,
//                7 text, 8 shadow, 9 eraser, 10 colour.
//   "bodyTool1".."bodyTool4" 20 x 20 RGB32 body chooser buttons; button n
//                shows body type n - 1.
//   "imgLogoExport" 173 x 53 RGB32, the logo of the print-out and web page.

#include <QImage>
#include <QString>

namespace tf::art {

// The picture of that name (list above); null for an unknown name.
QImage image(const QString& name);

// The picture as a 32-bit raster source (Format_RGB32, bit for bit what a
// raster call reads from it), converted once and kept.
QImage rasterImage(const QString& name);

// Every name above, in a fixed order (for tests and previews).
QStringList names();

// Image lists, n counted from 1; null when n is out of range.
QImage ilpskin(int n);     // 1 to 24
QImage ilptshirt(int n);   // 1 to 6
QImage ilpmask(int n);     // 1 to 24
QImage plistConfig(int n); // 1 to 5
QImage bodyTool(int n);    // 1 to 4

} // namespace tf::art
