#pragma once
// The body figures: a player seen from above, shoulders in the shirt, head and
// arms in skin, a dark outline around it. The four body types differ in the
// arms: 0 one hand reaching forward, 1 both hands forward (defensive stance),
// 2 arms spread to the sides, 3 both hands on a ball in front.

#include <QColor>
#include <QImage>

#include <vector>

namespace artgen {

enum class FigurePixel { Outside, Outline, Skin, Shirt, Ball };

// The figure in a square of `size` pixels: body type, facing in degrees
// (counterclockwise on the screen, 0 to the right), zoom 1 for the 50-pixel
// cell of the canvas. With supersample n every pixel is split n x n (the
// result then has (size n)^2 entries).
std::vector<FigurePixel> figurePixels(int bodyType, double facing, int size, double zoom,
                                      int supersample = 1);

struct Stencils {
    QImage skin;  // white where the skin goes
    QImage shirt; // white where the shirt goes
    QImage mask;  // black where the figure is
};

// The canvas stencils (50 x 50, 1-bit) of a body type and a step k: facing
// 15 (k + 1) degrees. The shirt depends only on the step.
Stencils bodyStencils(int bodyType, int step);

// The players page's five 26 x 26 images (n from 1): outline, skin mask, skin
// stencil, suit mask, suit stencil.
QImage plistConfigImage(int n);

// A smooth coloured figure for icons and pictures; background shows outside.
QImage colourFigure(int bodyType, double facing, int size, double zoom, QColor skin, QColor shirt,
                    QColor background);

} // namespace artgen
