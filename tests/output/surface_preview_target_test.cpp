#include "output/surface_preview_target.h"

#include "output/printout_layout.h"
#include "output_rig.h"
#include "recording_targets.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

int inkIn(const QImage& image, const QRect& r) {
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            ink += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        }
    }
    return ink;
}

TEST(SurfacePreviewTarget, DrawsThePageInPointsAndGivesTheScaleBack) {
    QTemporaryDir dir;
    test::DrawingRecipe recipe;
    test::OutputRig rig(test::writeDrawing(dir, recipe));
    QImage logo(173, 53, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    PrintoutLayout layout(rig.sequenceCanvas(), logo);
    test::RecordingPrinter printer;
    // The page picture at the printer page's size: 575 x 822 points.
    PictureSurface page(767, 1096);
    page.setScaleMode(ScaleMode::Twips);
    SurfacePreviewTarget target(page);

    layout.makePrintPreviewPage(target, printer, false, 1);
    EXPECT_EQ(page.scaleMode(), ScaleMode::Twips);
    // The logo at (34, 30) points, 130 x 40: pixels 45 to 219 across.
    EXPECT_EQ(page.image().pixel(50, 45) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(page.image().pixel(40, 45) & 0xFFFFFF, 0xFFFFFFu);
    // The first picture at (34, 170) points.
    EXPECT_EQ(page.image().pixel(46, 228), rig.canvas.image().pixel(0, 0) | 0xFF000000);
    // The footer around (265, 802) points.
    EXPECT_GT(inkIn(page.image(), QRect(340, 1065, 80, 20)), 10);

    // Page 2 holds no logo; a page past the last one is empty paper.
    layout.makePrintPreviewPage(target, printer, false, 2);
    EXPECT_EQ(inkIn(page.image(), QRect(45, 40, 173, 53)), 0);
    EXPECT_GT(inkIn(page.image(), QRect(340, 1065, 80, 20)), 10);
    layout.makePrintPreviewPage(target, printer, false, 3);
    EXPECT_EQ(inkIn(page.image(), page.image().rect()), 0);
    EXPECT_EQ(page.scaleMode(), ScaleMode::Twips);
}

TEST(SurfacePreviewTarget, AFailedPassStillGivesTheScaleBack) {
    QTemporaryDir dir;
    test::OutputRig rig(test::writeDrawing(dir, test::DrawingRecipe{}));
    PrintoutLayout layout(rig.sequenceCanvas(), {});
    struct Failing : test::RecordingPrinter {
        double textHeight(const QString&) const override { throw PrintError("no printer"); }
    } printer;
    PictureSurface page(100, 100);
    page.setScaleMode(ScaleMode::Pixels);
    SurfacePreviewTarget target(page);
    EXPECT_NO_THROW(layout.makePrintPreviewPage(target, printer, false, 1));
    EXPECT_EQ(page.scaleMode(), ScaleMode::Pixels);
    EXPECT_TRUE(rig.services.messages().empty());
}

} // namespace
} // namespace tf
