#pragma once
// The arithmetic of the full-screen animation window, in pixels of its inner
// area: the exit hint near the bottom, the toolbar centred above it, the brand
// word centred in the margins beside the toolbar, and the enlarged canvas
// picture centred in the space above the toolbar.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QSizeF>

#include <functional>

namespace tf {

// y of the exit hint: three hint heights above the bottom, rounded.
int exitHintTop(int innerHeight, double hintHeight);

// Where the toolbar goes: centred across the window; two toolbar heights
// above the hint in a window up to 610 pixels high, three in a higher one.
QPoint toolbarPlace(int innerWidth, int innerHeight, int exitHintY, QSize toolbar);

struct BrandPlacement {
    bool shown = false;
    double points = 0; // font size of the word
    int leftX = 0;     // in the left margin
    int rightX = 0;    // in the right margin
    int y = 0;         // top, centred on the toolbar
};
// The brand word in the margins beside the toolbar: 20 points, made smaller by
// 2 points while the word is wider than the margin; not shown once it would
// need less than 8 points. `measure` gives the word's size at a point size.
BrandPlacement placeBrandWord(int innerWidth, QPoint toolbarAt, QSize toolbar,
                              const std::function<QSizeF(double points)>& measure);

struct RenderSurface {
    bool fits = false;     // false: not even a tenth of the canvas fits
    double scale = 1.0;    // the canvas enlargement
    bool oneToOne = false; // chosen as 1.0 and never lowered: the frame is shown as it is
    QRect rect;            // the picture's place and size
};
// The picture of the canvas: enlarged 1.4 times when the window is at least
// 810 pixels wide and the canvas narrower than 500 (a half court), else 1:1;
// lowered by tenths until it fits above the toolbar.
RenderSurface fitRenderSurface(int innerWidth, int toolbarTop, QSize canvas);

// The frame stretched to the picture's size, pixel for pixel (nearest
// neighbour, no smoothing).
QImage stretchFrame(const QImage& frame, QSize size);

} // namespace tf
