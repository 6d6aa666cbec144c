#pragma once
// The court pictures: the canvas line-art strips with their 1-bit twins and the
// playfield page's preview sheets, all drawn from court_geometry.

#include <QImage>

namespace artgen {

// Court type (1 to 9) -> line art and view: group (court - 1) / 3 and view
// (court - 1) % 3.
QImage narrowStrip(); // "picT": courts 1, 2, 4, 5, 7, 8 in 360 x 330 cells
QImage wideStrip();   // "picTbig": courts 3, 6, 9 in 530 x 290 cells

// Preview sheet, 160 x 1755, dark lines on white ("courtSheet").
QImage previewSheet();

// One court as the canvas shows it, dark lines on white, in a cell of its
// size (360 x 330 or 530 x 290), optionally scaled.
QImage courtCell(int court, double factor = 1.0, int penWidth = 2);

} // namespace artgen
