/*
 * Tests drawCourt on a PainterRig. Each court setting is drawn, and the canvas is compared pixel
 * for pixel with a reference that expectedCourt builds from the same art sheets. The file then
 * checks the canvas size for each court and texture, court 0 and unknown values, rebuilding the
 * picture after overdrawing or switching backgrounds, and that the pen, colours and font survive
 * the call.
 */
#include "render/court_cells.h"
#include "render/render_fixture.h"

#include "resources/art.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::PainterRig;

// The canvas after drawCourt, pixel for pixel: background ANDed with the
// colour art (dark lines) or ORed with the inverted 1-bit art (white lines).
QImage expectedCourt(int court, bool parquet, bool whiteLines, Rgb courtColor) {
    // The result is dereferenced without a check, so only court types that have a cell may be
    // passed; the tests pass 1 to 9.
    const CourtCell cell = *courtCellOf(court);
    QImage back;
    if (parquet) {
        // copy() makes a deep copy, so the scan-line writes below change only this image.
        back = art::rasterImage(cell.wide ? "picTbigParket" : "picTparket").copy();
    } else {
        back = QImage(cell.wide ? kWideCanvasWidth : kNarrowCanvasWidth,
                      cell.wide ? kWideCanvasHeight : kNarrowCanvasHeight, QImage::Format_RGB32);
        back.fill(toQColor(courtColor));
    }
    const QImage artImage = whiteLines ? art::rasterImage(cell.wide ? "picTbigBlack" : "picTblack")
                                       : art::rasterImage(cell.wide ? "picTbig" : "picT");
    // Both loop bounds are clamped, so a cell larger than the background never writes past its
    // rows or columns.
    for (int y = 0; y < std::min(cell.height, back.height()); ++y) {
        auto* d = reinterpret_cast<quint32*>(back.scanLine(y));
        // Each court's line art is a band of a shared sheet that starts at row sourceY.
        const auto* s = reinterpret_cast<const quint32*>(artImage.constScanLine(cell.sourceY + y));
        for (int x = 0; x < std::min(cell.width, back.width()); ++x) {
            // With colour 46,139,87 (0xFF2E8B57), a black art pixel 0xFF000000 ANDs to black, and
            // a white one leaves the colour. In the white-line sheet, inverting a black pixel
            // gives 0x00FFFFFF, which ORs to white. The final OR keeps the alpha byte opaque.
            d[x] = (whiteLines ? (d[x] | ~s[x]) : (d[x] & s[x])) | 0xFF000000u;
        }
    }
    return back;
}

TEST(DrawCourt, EveryCourtInBothBackgroundsAndLineColours) {
    PainterRig rig;
    const Rgb colour = rgb(46, 139, 87);
    for (int court = 1; court <= 9; ++court) {
        for (bool parquet : {false, true}) {
            for (bool white : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << "court " << court << " parquet " << parquet << " white " << white);
                rig.drawing.court = court;
                // courtTexture selects parquet and useTexture selects white lines.
                rig.drawing.courtTexture = parquet ? 1 : 0;
                rig.drawing.useTexture = white ? 1 : 0;
                rig.drawing.courtColor = colour;
                rig.painter.drawCourt();
                const QImage expected = expectedCourt(court, parquet, white, colour);
                // ASSERT ends the whole test on a size mismatch, because the pixel comparison
                // means nothing then.
                ASSERT_EQ(rig.canvas.image().size(), expected.size());
                EXPECT_TRUE(rig.canvas.image() == expected);
                // Parquet is skipped because the texture itself already differs from the colour
                // almost everywhere.
                if (!parquet) {
                    // Line art is there: the picture is not the bare background.
                    EXPECT_GT(test::countNot(rig.canvas.image(), colour, 0, 0, expected.width() - 1,
                                             expected.height() - 1),
                              1000);
                }
            }
        }
    }
}

TEST(DrawCourt, CanvasSizesOfTheViews) {
    struct Case {
        int court, texture, width, height;
    } const cases[] = {
        {1, 0, 361, 330}, {5, 0, 361, 330}, {8, 0, 361, 330}, {3, 0, 530, 293},
        {9, 0, 530, 293}, {2, 1, 360, 329}, {6, 1, 530, 290},
    };
    // Plain colour gives 361 by 330 narrow and 530 by 293 wide. Parquet takes the texture's own
    // size, 360 by 329 or 530 by 290.
    for (const Case& c : cases) {
        PainterRig rig;
        rig.drawing.court = c.court;
        rig.drawing.courtTexture = c.texture;
        rig.painter.drawCourt();
        EXPECT_EQ(rig.canvas.width(), c.width) << c.court;
        EXPECT_EQ(rig.canvas.height(), c.height) << c.court;
    }
}

TEST(DrawCourt, NoCourtTypeKeepsSizeAndDrawsNoLines) {
    PainterRig rig;
    rig.canvas.resize(200, 100);
    rig.drawing.court = 0;
    rig.drawing.courtTexture = 0;
    rig.drawing.courtColor = rgb(10, 20, 30);
    rig.canvas.line(0, 0, 199, 99, rgb(255, 0, 0));
    rig.painter.drawCourt();
    EXPECT_EQ(rig.canvas.width(), 200);
    EXPECT_EQ(rig.canvas.height(), 100);
    // The whole 200 by 100 canvas, red line included, is refilled with the court colour.
    EXPECT_EQ(test::countColour(rig.canvas.image(), rgb(10, 20, 30)), 200 * 100);

    // Parquet without a court type: white, and the picture the canvas holds stays.
    rig.drawing.court = 9;
    // Court 9 on parquet first loads the wide texture, so the court-0 call that follows is seen to
    // keep it.
    rig.drawing.courtTexture = 1;
    rig.painter.drawCourt();
    rig.drawing.court = 0;
    rig.painter.drawCourt();
    EXPECT_EQ(rig.canvas.backColor(), kWhite);
    EXPECT_TRUE(rig.canvas.image() == art::rasterImage("picTbigParket"));

    // Any other value (a damaged file) is also a court without line art.
    rig.drawing.court = 42;
    rig.drawing.courtTexture = 0;
    rig.painter.drawCourt();
    // The 530 by 290 size is the one left by the wide parquet picture of the previous step, which
    // an unknown court keeps as court 0 does.
    EXPECT_EQ(rig.canvas.width(), 530);
    EXPECT_EQ(test::countColour(rig.canvas.image(), rgb(10, 20, 30)), 530 * 290);
}

TEST(DrawCourt, RepeatedCallsRebuildTheSamePicture) {
    PainterRig rig;
    rig.drawing.court = 5;
    rig.drawing.useTexture = 1;
    rig.painter.drawCourt();
    const QImage first = rig.canvas.snapshot();
    // The scribbles stand for the layers drawn over the court; the next drawCourt must wipe them
    // out.
    rig.canvas.line(10, 10, 300, 300, rgb(255, 0, 0));
    rig.canvas.circle(100, 100, 30);
    rig.painter.drawCourt();
    EXPECT_TRUE(rig.canvas.image() == first);

    // From parquet to colour and back.
    rig.drawing.courtTexture = 1;
    rig.painter.drawCourt();
    const QImage parquet = rig.canvas.snapshot();
    rig.drawing.courtTexture = 0;
    rig.painter.drawCourt();
    EXPECT_TRUE(rig.canvas.image() == first);
    rig.drawing.courtTexture = 1;
    rig.painter.drawCourt();
    EXPECT_TRUE(rig.canvas.image() == parquet);
}

TEST(DrawCourt, LeavesPenFillAndFontAlone) {
    PainterRig rig;
    rig.canvas.setDrawWidth(3);
    rig.canvas.setForeColor(rgb(1, 2, 3));
    rig.canvas.setFillColor(rgb(4, 5, 6));
    const SurfaceFont font = rig.canvas.font();
    rig.drawing.court = 3;
    rig.drawing.courtTexture = 1;
    rig.painter.drawCourt();
    EXPECT_EQ(rig.canvas.drawWidth(), 3);
    EXPECT_EQ(rig.canvas.foreColor(), rgb(1, 2, 3));
    EXPECT_EQ(rig.canvas.fillColor(), rgb(4, 5, 6));
    EXPECT_EQ(rig.canvas.font(), font);
}

} // namespace
} // namespace tf
