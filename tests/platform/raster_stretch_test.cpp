/*
 * Checks StretchBlt, which copies an image or surface into a PictureSurface, scaled by nearest
 * neighbour, and uses a raster code to combine source and destination pixels. numbered stores each
 * pixel's column in bits 8 to 15 and its row in bits 0 to 7. at builds that value for one pixel
 * and origin reads it back, so each destination pixel shows which source pixel it sampled. filled
 * starts each destination at kDst so that untouched pixels stand out.
 */
#include "platform/raster_ops.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tf {
namespace {

// origin treats any pixel equal to kDst as untouched, so kDst must differ from every value
// numbered writes.
constexpr std::uint32_t kDst = 0xFF5A3CC3u;

QImage numbered(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The encoding is one to one only while both coordinates are below 256.
            img.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(x << 8 | y));
        }
    }
    return img;
}
std::uint32_t at(int x, int y) {
    return 0xFF000000u | static_cast<unsigned>(x << 8 | y);
}
// The source column and row a pixel came from, or (-1, -1) if it is untouched.
std::pair<int, int> origin(const PictureSurface& s, int x, int y) {
    const std::uint32_t p = s.image().pixel(x, y);
    if (p == kDst) {
        return {-1, -1};
    }
    return {static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
}

PictureSurface filled(int w, int h) {
    PictureSurface s(w, h);
    s.pixels().fill(kDst);
    return s;
}

struct StretchCase {
    const char* name;
    int x, y, w, h, sx, sy, sw, sh;
    // Expected source column of destination columns 0..7 in row `row` and that row's source.
    int row;
    int rowSource;
    int columns[8];
};

// Pixel-centre sampling: destination pixel i samples source sx + floor((i + 0.5) * sw / w).
const StretchCase kStretches[] = {
    {"double", 0, 0, 8, 8, 0, 0, 4, 4, 3, 1, {0, 0, 1, 1, 2, 2, 3, 3}},
    {"halve samples the centres", 0, 0, 4, 4, 0, 0, 8, 8, 2, 5, {1, 3, 5, 7, -1, -1, -1, -1}},
    {"three to two", 0, 0, 2, 2, 0, 0, 3, 3, 1, 2, {0, 2, -1, -1, -1, -1, -1, -1}},
    {"offset source", 2, 0, 4, 1, 3, 6, 2, 1, 0, 6, {-1, -1, 3, 3, 4, 4, -1, -1}},
    {"mirrored by a negative destination width",
     8,
     0,
     -8,
     1,
     0,
     0,
     8,
     1,
     0,
     0,
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"mirrored by a negative source width",
     0,
     0,
     4,
     1,
     8,
     0,
     -8,
     1,
     0,
     0,
     {7, 5, 3, 1, -1, -1, -1, -1}},
    {"both negative is upright", 4, 0, -4, 1, 4, 0, -4, 1, 0, 0, {0, 1, 2, 3, -1, -1, -1, -1}},
    {"clipped on the left", -4, 0, 8, 1, 0, 0, 4, 1, 0, 0, {2, 2, 3, 3, -1, -1, -1, -1}},
    {"source partly outside", 0, 0, 8, 1, -2, 0, 4, 1, 0, 0, {-1, -1, -1, -1, 0, 0, 1, 1}},
};

TEST(RasterStretch, NearestNeighbourWithPixelCentreSampling) {
    const QImage src = numbered(16, 16);
    // In "halve", destination column 0 samples floor(0.5 * 8 / 4) = 1 and row 2 samples floor(2.5
    // * 2) = 5. In "clipped on the left", destination column 0 is column 4 of the extent and
    // samples floor(4.5 * 4 / 8) = 2, so clipping keeps the sampling of the whole extent.
    for (const StretchCase& c : kStretches) {
        SCOPED_TRACE(c.name);
        PictureSurface dst = filled(8, 8);
        ASSERT_TRUE(StretchBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, c.sw, c.sh, SRCCOPY));
        for (int x = 0; x < 8; ++x) {
            const auto [sx, sy] = origin(dst, x, c.row);
            EXPECT_EQ(sx, c.columns[x]) << "column " << x;
            // The row is only checked where a source column is expected; a -1 column stays kDst,
            // as when "source partly outside" samples column -2 for destination column 0.
            if (c.columns[x] >= 0) {
                EXPECT_EQ(sy, c.rowSource) << "column " << x;
            }
        }
    }
}

TEST(RasterStretch, MirroredHeightAndWholeImageMatchQtScaling) {
    const QImage src = numbered(16, 16);
    PictureSurface dst = filled(16, 16);
    // A y of 16 with a height of -16 covers rows 0 to 15 upside down, which is a vertical mirror
    // of the source.
    ASSERT_TRUE(StretchBlt(dst, 0, 16, 16, -16, src, 0, 0, 16, 16, SRCCOPY));
    EXPECT_EQ(dst.image(), src.mirrored(false, true));

    // An exact 2x enlargement equals Qt's own nearest-neighbour scaling.
    PictureSurface big = filled(32, 32);
    ASSERT_TRUE(StretchBlt(big, 0, 0, 32, 32, src, 0, 0, 16, 16, SRCCOPY));
    EXPECT_EQ(big.image(), src.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST(RasterStretch, RasterCodesAndOneBitSources) {
    QImage m(2, 1, QImage::Format_Mono);
    m.setColorTable({0xFF000000u, 0xFFFFFFFFu});
    m.setPixel(0, 0, 0);
    m.setPixel(1, 0, 1);
    PictureSurface dst = filled(4, 2);
    // The one-bit source is black then white, and each doubles to two columns. SRCAND puts black
    // at column 1 and leaves kDst under white at column 2. MERGEPAINT then turns the inverted
    // black into white at column 0 and leaves column 3 alone. SRCPAINT does the reverse: black
    // leaves kDst and white wins.
    ASSERT_TRUE(StretchBlt(dst, 0, 0, 4, 2, m, 0, 0, 2, 1, SRCAND));
    EXPECT_EQ(dst.image().pixel(1, 1), 0xFF000000u);
    EXPECT_EQ(dst.image().pixel(2, 1), kDst);
    ASSERT_TRUE(StretchBlt(dst, 0, 0, 4, 2, m, 0, 0, 2, 1, MERGEPAINT));
    EXPECT_EQ(dst.image().pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(dst.image().pixel(3, 0), kDst);
    PictureSurface paint = filled(4, 2);
    ASSERT_TRUE(StretchBlt(paint, 0, 0, 4, 2, m, 0, 0, 2, 1, SRCPAINT));
    EXPECT_EQ(paint.image().pixel(0, 0), kDst);
    EXPECT_EQ(paint.image().pixel(3, 1), 0xFFFFFFFFu);
}

TEST(RasterStretch, ShrinksASurfaceOntoAnotherAndOntoItself) {
    PictureSurface page(10, 10);
    page.pixels() = numbered(10, 10);
    PictureSurface half = filled(5, 5);
    ASSERT_TRUE(StretchBlt(half, 0, 0, 5, 5, page, 0, 0, 10, 10, SRCCOPY));
    // Halving samples source 2i + 1, so destination (2, 3) takes (5, 7).
    EXPECT_EQ(half.image().pixel(2, 3), at(5, 7));

    // Shrinking onto itself writes only the top-left 5 by 5 block. (4, 4) samples (9, 9), and (9,
    // 9) lies outside the destination, so it keeps its own value.
    ASSERT_TRUE(StretchBlt(page, 0, 0, 5, 5, page, 0, 0, 10, 10, SRCCOPY));
    EXPECT_EQ(page.image().pixel(0, 0), at(1, 1));
    EXPECT_EQ(page.image().pixel(4, 4), at(9, 9));
    EXPECT_EQ(page.image().pixel(9, 9), at(9, 9));
}

TEST(RasterStretch, EmptyExtentsOrUnknownCodesFail) {
    const QImage src = numbered(4, 4);
    PictureSurface dst = filled(4, 4);
    // A zero extent, an unlisted raster code or a null image makes the call fail, while a
    // destination wholly off the surface succeeds and changes nothing.
    EXPECT_FALSE(StretchBlt(dst, 0, 0, 0, 4, src, 0, 0, 4, 4, SRCCOPY));
    EXPECT_FALSE(StretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 4, 0, SRCCOPY));
    EXPECT_FALSE(StretchBlt(dst, 0, 0, 4, 4, src, 0, 0, 4, 4, 0x330008));
    EXPECT_FALSE(StretchBlt(dst, 0, 0, 4, 4, QImage(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_TRUE(StretchBlt(dst, 4, 4, 4, 4, src, 0, 0, 2, 2, SRCCOPY)); // all outside
    EXPECT_EQ(dst.image().pixel(3, 3), kDst);
}

} // namespace
} // namespace tf
