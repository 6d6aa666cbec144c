#pragma once
// A canvas with its painter and everything the painter reads, as the main
// window holds them, plus pixel helpers for probing the canvas.

#include "platform/scripted_services.h"
#include "render/canvas_painter.h"

#include <QImage>

#include <memory>

namespace tf::test {

struct PainterRig {
    PainterRig() {
        drawing.court = 1;
        drawing.courtColor = rgb(40, 120, 60);
        drawing.colorOff = rgb(200, 30, 30);
        drawing.colorDef = rgb(30, 30, 200);
        drawing.colorOffFont = kWhite;
        drawing.colorDefFont = rgb(255, 255, 0);
        drawing.colorLine = rgb(255, 0, 255);
        painter.setRefresh([this] { ++refreshes; });
    }

    PictureSurface canvas{361, 330};
    WorkBitmaps work;
    SceneLists scene;
    AnimationLists anim;
    DrawingState drawing;
    EditingState editing;
    ScriptedServices services;
    CanvasPainter painter{canvas, work, scene, drawing, editing, services};
    int refreshes = 0;

    // A plain white field without line art, so probes see only what is drawn.
    void plainField(Rgb back = kWhite) {
        drawing.court = 0;
        drawing.courtTexture = 0;
        drawing.courtColor = back;
        canvas.resize(361, 330);
        painter.drawCourt();
    }

    Rgb at(int x, int y) const { return pixelAt(canvas.image(), x, y); }

    static Rgb pixelAt(const QImage& image, int x, int y) {
        return fromQColor(QColor::fromRgb(image.pixel(x, y)));
    }
};

// Pixels of `image` inside the rectangle that differ from `back`.
inline int countNot(const QImage& image, Rgb back, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (PainterRig::pixelAt(image, x, y) != back) {
                ++n;
            }
        }
    }
    return n;
}

// Pixels of the whole image that equal `c`.
inline int countColour(const QImage& image, Rgb c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (PainterRig::pixelAt(image, x, y) == c) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace tf::test
