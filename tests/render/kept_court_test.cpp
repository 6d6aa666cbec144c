// The painter keeps the court as drawCourt leaves it and copies it in while
// the settings and the canvas state it was made from still hold. Whatever it
// kept, the canvas must end up as a painter that never kept a court leaves it:
// the same pixels and the same drawing state, the current position included.

#include "platform/surface_probe.h"
#include "render/render_fixture.h"

#include "resources/art.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tf {
namespace {

using test::PainterRig;

constexpr Rgb kGreen = rgb(40, 120, 60);
constexpr Rgb kBlue = rgb(30, 60, 170);

// drawCourt by a painter made for this one call, so that it keeps nothing
// from an earlier one.
void paintCourtFresh(PainterRig& rig) {
    CanvasPainter fresh{rig.canvas, rig.work, rig.scene, rig.drawing, rig.editing, rig.services};
    fresh.drawCourt();
}

// What the layers above the court leave: their pixels, a moved current
// position and a changed pen, colours and font.
void paintScene(PictureSurface& canvas) {
    canvas.setDrawWidth(2);
    canvas.line(12, 40, 250, 200, rgb(250, 0, 0));
    canvas.setDrawWidth(1);
    canvas.setFillColor(rgb(0, 0, 250));
    canvas.circle(100, 100, 20, rgb(250, 250, 0));
    canvas.setForeColor(rgb(7, 8, 9));
    canvas.setFontStrikethrough(true);
    canvas.setCurrentX(45.5);
    canvas.setCurrentY(61.25);
}

void courtSetting(PainterRig& rig, int court, int texture, int whiteLines, Rgb colour) {
    rig.drawing.court = court;
    rig.drawing.courtTexture = texture;
    rig.drawing.useTexture = whiteLines;
    rig.drawing.courtColor = colour;
}

// A picture of a parquet texture's size that is not the texture.
QImage otherPicture(const char* texture) {
    QImage picture = art::rasterImage(texture).convertToFormat(QImage::Format_RGB32);
    picture.fill(toQColor(rgb(200, 180, 20)));
    return picture;
}

using Step = std::function<void(PainterRig&)>;

struct Case {
    const char* name;
    std::vector<Step> steps; // each followed by drawCourt
};

TEST(KeptCourt, EveryChangeOfTheCourtOrTheCanvasShowsAsOnAFreshPainter) {
    const Step narrow = [](PainterRig& r) { courtSetting(r, 1, 0, 0, kGreen); };
    const Step parquet = [](PainterRig& r) { courtSetting(r, 1, 1, 0, kGreen); };
    const Case cases[] = {
        {"court type", {narrow, [](PainterRig& r) { r.drawing.court = 2; }}},
        {"wide court type",
         {[](PainterRig& r) { courtSetting(r, 3, 0, 0, kGreen); },
          [](PainterRig& r) { r.drawing.court = 6; }}},
        {"narrow to wide", {narrow, [](PainterRig& r) { r.drawing.court = 9; }}},
        {"court colour", {narrow, [](PainterRig& r) { r.drawing.courtColor = kBlue; }}},
        {"court colour without line art",
         {[](PainterRig& r) { courtSetting(r, 0, 0, 0, kGreen); },
          [](PainterRig& r) { r.drawing.courtColor = kBlue; }}},
        {"parquet", {narrow, [](PainterRig& r) { r.drawing.courtTexture = 1; }}},
        {"plain colour", {parquet, [](PainterRig& r) { r.drawing.courtTexture = 0; }}},
        {"white lines", {narrow, [](PainterRig& r) { r.drawing.useTexture = 1; }}},
        {"white lines on parquet", {parquet, [](PainterRig& r) { r.drawing.useTexture = 1; }}},
        {"canvas background colour", {narrow, [](PainterRig& r) { r.canvas.setBackColor(kBlue); }}},
        {"canvas background colour under parquet",
         {parquet, [](PainterRig& r) { r.canvas.setBackColor(kBlue); }}},
        // Without a court type, parquet keeps whatever picture the canvas holds.
        {"canvas background picture",
         {[](PainterRig& r) { courtSetting(r, 9, 1, 0, kGreen); },
          [](PainterRig& r) { r.drawing.court = 0; },
          [](PainterRig& r) { r.canvas.setPicture(otherPicture("picTbigParket")); }}},
        {"canvas picture under a court type",
         {parquet, [](PainterRig& r) { r.canvas.setPicture(otherPicture("picTparket")); }}},
        // Without a court type, a plain colour keeps the canvas's size.
        {"canvas size",
         {[](PainterRig& r) {
              courtSetting(r, 0, 0, 0, kGreen);
              r.canvas.resize(200, 100);
          },
          [](PainterRig& r) { r.canvas.resize(300, 100); }}},
        {"canvas size under a court type",
         {narrow, [](PainterRig& r) { r.canvas.resize(200, 100); }}},
        {"canvas scale", {narrow, [](PainterRig& r) { r.canvas.setScaleMode(ScaleMode::Twips); }}},
    };
    for (const Case& c : cases) {
        PainterRig kept;
        PainterRig fresh;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            // The first drawCourt after a change, then one with nothing
            // changed, which copies in what the first one kept.
            for (int round = 1; round <= 2; ++round) {
                for (PainterRig* rig : {&kept, &fresh}) {
                    paintScene(rig->canvas);
                    if (round == 1) {
                        c.steps[i](*rig);
                    }
                }
                kept.painter.drawCourt();
                paintCourtFresh(fresh);
                EXPECT_EQ(probe::surfaceDifference(kept.canvas, fresh.canvas), "")
                    << c.name << ", step " << i + 1 << ", drawCourt " << round;
            }
        }
    }
}

// The copy stands for a clear: the current position goes back to (0, 0), and
// the pen, colours and font stay as the layers above left them.
TEST(KeptCourt, CopyLeavesTheDrawingStateAsAFreshClear) {
    const Step settings[] = {
        [](PainterRig& r) { courtSetting(r, 5, 0, 1, kGreen); },
        [](PainterRig& r) { courtSetting(r, 9, 1, 0, kGreen); },
        [](PainterRig& r) { courtSetting(r, 0, 0, 0, kBlue); },
    };
    for (const Step& setting : settings) {
        PainterRig kept;
        PainterRig fresh;
        for (PainterRig* rig : {&kept, &fresh}) {
            setting(*rig);
        }
        kept.painter.drawCourt();
        paintCourtFresh(fresh);
        for (int repaint = 1; repaint <= 3; ++repaint) {
            for (PainterRig* rig : {&kept, &fresh}) {
                paintScene(rig->canvas);
                rig->canvas.setDrawStyle(PenStyle::Dot);
                rig->canvas.setFillStyle(FillStyle::Transparent);
            }
            kept.painter.drawCourt();
            paintCourtFresh(fresh);
            EXPECT_EQ(probe::surfaceDifference(kept.canvas, fresh.canvas), "")
                << "court " << kept.drawing.court << ", repaint " << repaint;
            EXPECT_DOUBLE_EQ(kept.canvas.currentX(), 0);
            EXPECT_DOUBLE_EQ(kept.canvas.currentY(), 0);
        }
    }
}

} // namespace
} // namespace tf
