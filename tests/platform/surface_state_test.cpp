#include "platform/picture_surface.h"

#include "surface_probe.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

constexpr Rgb kGreen = rgb(0, 160, 0);
constexpr Rgb kInk = rgb(200, 0, 0);

QImage stripes(int w, int h) {
    QImage img(w, h, QImage::Format_RGB888);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            img.setPixel(x, y, x % 2 ? 0xFF0000FFu : 0xFFFFFF00u);
        }
    }
    return img;
}

TEST(SurfaceState, DesignState) {
    PictureSurface s(30, 20);
    EXPECT_EQ(s.width(), 30);
    EXPECT_EQ(s.height(), 20);
    EXPECT_EQ(s.image().format(), QImage::Format_RGB32);
    EXPECT_EQ(probe::count(s, kWhite), 600);
    EXPECT_EQ(s.backColor(), kWhite);
    EXPECT_EQ(s.foreColor(), kBlack);
    EXPECT_EQ(s.fillStyle(), FillStyle::Solid);
    EXPECT_EQ(s.drawWidth(), 1);
    EXPECT_EQ(s.drawStyle(), PenStyle::Solid);
    EXPECT_EQ(s.scaleMode(), ScaleMode::Pixels);
    EXPECT_EQ(s.font().name, QStringLiteral("MS Sans Serif"));
    EXPECT_DOUBLE_EQ(s.font().size, 9.75);
    EXPECT_TRUE(s.font().bold);
    EXPECT_TRUE(s.picture().isNull());
}

TEST(SurfaceState, ScaleConversions) {
    struct Case {
        ScaleMode mode;
        double units;
        double pixels;
    };
    const Case cases[] = {
        {ScaleMode::Pixels, 7.5, 7.5}, {ScaleMode::Points, 72, 96},  {ScaleMode::Points, 0.75, 1},
        {ScaleMode::Twips, 15, 1},     {ScaleMode::Twips, 1440, 96}, {ScaleMode::Points, -3, -4},
    };
    for (const Case& c : cases) {
        PictureSurface s(530, 330);
        s.setScaleMode(c.mode);
        EXPECT_DOUBLE_EQ(s.toPixels(c.units), c.pixels);
        EXPECT_DOUBLE_EQ(s.fromPixels(c.pixels), c.units);
    }
    PictureSurface s(530, 330);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 530);
    s.setScaleMode(ScaleMode::Points);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 397.5);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 247.5);
    s.setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 7950);
    EXPECT_EQ(s.width(), 530); // the scale never changes the pixels
}

TEST(SurfaceState, BackColourClearsAndClearResetsThePosition) {
    PictureSurface s(10, 10);
    s.line(0, 0, 9, 9, kInk);
    s.setBackColor(kGreen);
    EXPECT_EQ(probe::count(s, kGreen), 100);
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    s.setCurrentX(4);
    s.setCurrentY(5);
    s.pset(1, 1, kInk);
    s.clear();
    EXPECT_EQ(probe::count(s, kGreen), 100);
    EXPECT_DOUBLE_EQ(s.currentX(), 0);
    EXPECT_DOUBLE_EQ(s.currentY(), 0);
    s.setForeColor(kInk);
    EXPECT_EQ(probe::count(s, kGreen), 100); // only the back colour clears
}

TEST(SurfaceState, BackgroundPictureSizesTheSurfaceAndEveryClearShowsIt) {
    PictureSurface s(100, 100, kGreen);
    const QImage texture = stripes(36, 33);
    s.setPicture(texture);
    EXPECT_EQ(s.width(), 36);
    EXPECT_EQ(s.height(), 33);
    EXPECT_EQ(s.image(), texture.convertToFormat(QImage::Format_RGB32));

    s.box(0, 0, 35, 32, kInk, true);
    s.clear();
    EXPECT_EQ(s.image(), texture.convertToFormat(QImage::Format_RGB32));
    s.setBackColor(kWhite); // the picture stays over the new colour
    EXPECT_EQ(s.image(), texture.convertToFormat(QImage::Format_RGB32));

    // A resize keeps the picture but shows it only where it reaches.
    s.resize(40, 35);
    EXPECT_TRUE(probe::is(s, 1, 1, rgb(0, 0, 255)));
    EXPECT_TRUE(probe::is(s, 38, 1, kWhite));
    EXPECT_TRUE(probe::is(s, 1, 34, kWhite));

    // Removing it keeps the size and clears to the background colour.
    s.setBackColor(kGreen);
    s.clearPicture();
    EXPECT_EQ(s.width(), 40);
    EXPECT_EQ(probe::count(s, kGreen), 40 * 35);
    s.setPicture(texture);
    s.setPicture(QImage());
    EXPECT_TRUE(s.picture().isNull());
    EXPECT_EQ(probe::count(s, kGreen), 36 * 33);
}

TEST(SurfaceState, ResizeClearsAndStaysWithinSaneSizes) {
    PictureSurface s(10, 10, kGreen);
    s.pset(1, 1, kInk);
    s.resize(363, 332);
    EXPECT_EQ(s.width(), 363);
    EXPECT_EQ(probe::count(s, kGreen), 363 * 332);
    s.resize(0, -5);
    EXPECT_EQ(s.width(), 1);
    EXPECT_EQ(s.height(), 1);
    PictureSurface tiny(-3, 0);
    EXPECT_FALSE(tiny.image().isNull());
}

TEST(SurfaceState, PaintPictureStretchesNearestNeighbour) {
    QImage src(2, 2, QImage::Format_RGB32);
    src.setPixel(0, 0, toPixel(kInk));
    src.setPixel(1, 0, toPixel(kGreen));
    src.setPixel(0, 1, toPixel(kBlack));
    src.setPixel(1, 1, toPixel(kWhite));

    PictureSurface s(20, 20, rgb(9, 9, 9));
    s.paintPicture(src, 2, 4, 8, 6);
    EXPECT_EQ(probe::bounds(s, kInk), QRect(2, 4, 4, 3));
    EXPECT_EQ(probe::bounds(s, kGreen), QRect(6, 4, 4, 3));
    EXPECT_EQ(probe::count(s, kBlack), 12);

    // A source rectangle in the picture's pixels.
    PictureSurface part(20, 20, rgb(9, 9, 9));
    part.paintPicture(src, 0, 0, 5, 5, QRectF(1, 0, 1, 1));
    EXPECT_EQ(probe::bounds(part, kGreen), QRect(0, 0, 5, 5));
    EXPECT_EQ(probe::count(part, kInk), 0);

    // In points: 130 x 40 points at (15, 30) are 173.33 x 53.33 pixels at (20, 40).
    PictureSurface page(300, 120, rgb(9, 9, 9));
    page.setScaleMode(ScaleMode::Points);
    page.paintPicture(src, 15, 30, 130, 40);
    const QRect all = probe::bounds(page, kInk) | probe::bounds(page, kWhite);
    EXPECT_EQ(all.topLeft(), QPoint(20, 40));
    EXPECT_NEAR(all.right(), 193, 1);
    EXPECT_NEAR(all.bottom(), 93, 1);

    PictureSurface none(10, 10, rgb(9, 9, 9));
    none.paintPicture(src, 0, 0, 0, 5);
    none.paintPicture(QImage(), 0, 0, 5, 5);
    none.paintPicture(src, 0, 0, 5, 5, QRectF(0, 0, 0, 1));
    EXPECT_EQ(probe::count(none, rgb(9, 9, 9)), 100);
}

TEST(SurfaceState, SnapshotIsAnIndependentCopy) {
    PictureSurface s(10, 10);
    s.pset(1, 1, kInk);
    const QImage shot = s.snapshot();
    s.clear();
    EXPECT_EQ(shot.pixel(1, 1), toPixel(kInk));
    EXPECT_EQ(s.image().pixel(1, 1), toPixel(kWhite));
}

} // namespace
} // namespace tf
