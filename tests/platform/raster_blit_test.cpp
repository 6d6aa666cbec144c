#include "platform/raster_ops.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tf {
namespace {

constexpr std::uint32_t kDst = 0xFF5A3CC3u; // the destination's starting pixel
constexpr std::uint32_t kSrc = 0xFF0FF0A5u; // a colour source pixel

std::uint32_t px(const PictureSurface& s, int x, int y) {
    return s.image().pixel(x, y);
}

PictureSurface filled(int w, int h, std::uint32_t pixel) {
    PictureSurface s(w, h);
    s.pixels().fill(pixel);
    return s;
}

// A 1-bit image read through the table [0] black, [1] white.
QImage mono(int w, int h, int bit, QImage::Format format = QImage::Format_Mono) {
    QImage m(w, h, format);
    m.setColorTable({0xFF000000u, 0xFFFFFFFFu});
    m.fill(bit);
    return m;
}

struct RopCase {
    const char* name;
    std::uint32_t rop;
    std::uint32_t colour;    // result with the colour source kSrc
    std::uint32_t overBlack; // result with a 1-bit source pixel 0
    std::uint32_t overWhite; // result with a 1-bit source pixel 1
};

const RopCase kRops[] = {
    {"SRCCOPY", SRCCOPY, kSrc, 0xFF000000u, 0xFFFFFFFFu},
    {"SRCAND", SRCAND, 0xFF0A3081u, 0xFF000000u, kDst},
    {"SRCPAINT", SRCPAINT, 0xFF5FFCE7u, kDst, 0xFFFFFFFFu},
    {"MERGEPAINT", MERGEPAINT, 0xFFFA3FDBu, 0xFFFFFFFFu, kDst},
};

TEST(RasterBlit, EachCodeOnColourAndOneBitSources) {
    for (const RopCase& c : kRops) {
        SCOPED_TRACE(c.name);
        for (QImage::Format f :
             {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
            QImage src(4, 4, QImage::Format_RGB32);
            src.fill(kSrc);
            src = src.convertToFormat(f);
            PictureSurface dst = filled(8, 8, kDst);
            ASSERT_TRUE(BitBlt(dst, 2, 2, 4, 4, src, 0, 0, c.rop));
            EXPECT_EQ(px(dst, 2, 2), c.colour) << f;
            EXPECT_EQ(px(dst, 5, 5), c.colour) << f;
            EXPECT_EQ(px(dst, 1, 1), kDst) << f;
            EXPECT_EQ(px(dst, 6, 6), kDst) << f;
        }
        for (QImage::Format f : {QImage::Format_Mono, QImage::Format_MonoLSB}) {
            for (int bit : {0, 1}) {
                PictureSurface dst = filled(12, 12, kDst);
                ASSERT_TRUE(BitBlt(dst, 1, 1, 10, 10, mono(10, 10, bit, f), 0, 0, c.rop));
                EXPECT_EQ(px(dst, 1, 1), bit ? c.overWhite : c.overBlack);
                EXPECT_EQ(px(dst, 10, 10), bit ? c.overWhite : c.overBlack);
                EXPECT_EQ(px(dst, 0, 0), kDst);
                // The prepared 32-bit mask gives the same bits.
                PictureSurface again = filled(12, 12, kDst);
                ASSERT_TRUE(BitBlt(again, 1, 1, 10, 10, prepareRasterSource(mono(10, 10, bit, f)),
                                   0, 0, c.rop));
                EXPECT_EQ(again.image(), dst.image());
            }
        }
    }
}

TEST(RasterBlit, OneBitMaskKeepsItsPatternAtOddOffsets) {
    // A checkerboard mask blitted from x 3 (not a byte boundary).
    QImage m = mono(16, 4, 1);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 16; ++x) {
            m.setPixel(x, y, (x + y) % 2);
        }
    }
    const QImage prepared = prepareRasterSource(m);
    ASSERT_EQ(prepared.format(), QImage::Format_RGB32);
    for (int x = 0; x < 16; ++x) {
        EXPECT_EQ(prepared.pixel(x, 1), (x + 1) % 2 ? 0xFFFFFFFFu : 0xFF000000u);
    }
    PictureSurface dst = filled(10, 4, kDst);
    ASSERT_TRUE(BitBlt(dst, 0, 0, 10, 4, m, 3, 0, SRCAND));
    for (int x = 0; x < 10; ++x) {
        const bool white = (x + 3) % 2 == 1;
        EXPECT_EQ(px(dst, x, 0), white ? kDst : 0xFF000000u) << x;
    }
}

TEST(RasterBlit, OneBitImageIsReadThroughItsColourTable) {
    // Qt's own conversion to 1 bit puts white at index 0; the blit follows the table.
    QImage colour(4, 1, QImage::Format_RGB32);
    colour.fill(0xFFFFFFFFu);
    colour.setPixel(1, 0, 0xFF000000u);
    const QImage m = colour.convertToFormat(QImage::Format_Mono);
    PictureSurface dst = filled(4, 1, kDst);
    ASSERT_TRUE(BitBlt(dst, 0, 0, 4, 1, m, 0, 0, SRCAND));
    EXPECT_EQ(px(dst, 0, 0), kDst);
    EXPECT_EQ(px(dst, 1, 0), 0xFF000000u);
}

TEST(RasterBlit, KeepsTheAlphaByteOpaque) {
    QImage src(2, 2, QImage::Format_ARGB32);
    src.fill(0x00123456u); // fully transparent: only the colour bits count
    for (const RopCase& c : kRops) {
        PictureSurface dst = filled(2, 2, kDst);
        ASSERT_TRUE(BitBlt(dst, 0, 0, 2, 2, src, 0, 0, c.rop));
        EXPECT_EQ(px(dst, 0, 0) >> 24, 0xFFu) << c.name;
    }
    PictureSurface dst = filled(2, 2, kDst);
    ASSERT_TRUE(BitBlt(dst, 0, 0, 2, 2, src, 0, 0, SRCCOPY));
    EXPECT_EQ(px(dst, 1, 1), 0xFF123456u);
}

// A source whose pixel (x, y) encodes its position, to see what went where.
QImage numbered(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            img.setPixel(x, y, 0xFF000000u | static_cast<unsigned>(x << 8 | y));
        }
    }
    return img;
}
std::uint32_t at(int x, int y) {
    return 0xFF000000u | static_cast<unsigned>(x << 8 | y);
}

struct ClipCase {
    const char* name;
    int x, y, w, h, sx, sy;
    // The destination rectangle expected to change, and the source pixel that lands at its
    // top-left corner.
    int ex, ey, ew, eh, firstSx, firstSy;
};

const ClipCase kClips[] = {
    {"inside", 2, 3, 4, 5, 1, 1, 2, 3, 4, 5, 1, 1},
    {"negative destination", -3, -2, 6, 6, 0, 0, 0, 0, 3, 4, 3, 2},
    {"past the right and bottom", 16, 17, 10, 10, 0, 0, 16, 17, 4, 3, 0, 0},
    {"source partly left and above", 5, 5, 6, 6, -2, -3, 7, 8, 4, 3, 0, 0},
    {"source partly right and below", 0, 0, 8, 8, 8, 9, 0, 0, 4, 3, 8, 9},
    {"both clipped", -1, 0, 6, 6, -2, 10, 1, 0, 4, 2, 0, 10},
};

TEST(RasterBlit, CopiesOnlyWhatOverlapsAtEveryEdge) {
    const QImage src = numbered(12, 12);
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        PictureSurface dst = filled(20, 20, kDst);
        ASSERT_TRUE(BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY));
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const bool inside = x >= c.ex && x < c.ex + c.ew && y >= c.ey && y < c.ey + c.eh;
                const std::uint32_t want =
                    inside ? at(c.firstSx + x - c.ex, c.firstSy + y - c.ey) : kDst;
                ASSERT_EQ(px(dst, x, y), want) << x << "," << y;
            }
        }
    }
}

// Pixels that differ from each other and from row to row.
QImage scrambled(int w, int h, std::uint32_t seed) {
    QImage img(w, h, QImage::Format_RGB32);
    std::uint32_t v = seed;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            v = v * 1664525u + 1013904223u;
            img.setPixel(x, y, v | 0xFF000000u);
        }
    }
    return img;
}

std::uint32_t reference(std::uint32_t rop, std::uint32_t d, std::uint32_t s) {
    switch (rop) {
    case SRCCOPY:
        return s | 0xFF000000u;
    case SRCAND:
        return (d & s) | 0xFF000000u;
    case SRCPAINT:
        return d | s | 0xFF000000u;
    default:
        return d | ~s | 0xFF000000u;
    }
}

struct RunCase {
    const char* name;
    int dstW, srcW, x, y, w, h, sx, sy;
};

// Whole images of one width go as one run, anything else a row at a time;
// widths that are not a multiple of the vector width leave a tail.
const RunCase kRuns[] = {
    {"whole images", 37, 37, 0, 0, 37, 9, 0, 0},
    {"whole rows, source wider", 37, 41, 0, 0, 37, 9, 4, 0},
    {"whole rows, destination wider", 41, 37, 3, 0, 37, 9, 0, 0},
    {"inner rectangle", 37, 37, 5, 2, 19, 5, 7, 1},
    {"one pixel wide", 37, 37, 36, 0, 1, 6, 0, 3},
};

TEST(RasterBlit, WholeImagesAndPartsGiveThePixelByPixelResult) {
    for (const RunCase& c : kRuns) {
        for (const RopCase& r : kRops) {
            SCOPED_TRACE(std::string(c.name) + " " + r.name);
            const QImage src = scrambled(c.srcW, 9, 7);
            PictureSurface dst(c.dstW, 9);
            dst.pixels() = scrambled(c.dstW, 9, 99);
            const QImage before = dst.snapshot();
            ASSERT_TRUE(BitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, r.rop));
            for (int y = 0; y < 9; ++y) {
                for (int x = 0; x < c.dstW; ++x) {
                    const bool inside = x >= c.x && x < c.x + c.w && y >= c.y && y < c.y + c.h;
                    const std::uint32_t d = before.pixel(x, y);
                    const std::uint32_t want =
                        inside ? reference(r.rop, d, src.pixel(c.sx + x - c.x, c.sy + y - c.y)) : d;
                    ASSERT_EQ(px(dst, x, y), want) << x << "," << y;
                }
            }
        }
    }
}

TEST(RasterBlit, NothingOverlappingIsDoneAndBadArgumentsFail) {
    const QImage src = numbered(4, 4);
    PictureSurface dst = filled(8, 8, kDst);
    const QImage before = dst.snapshot();
    EXPECT_TRUE(BitBlt(dst, 8, 0, 4, 4, src, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst, 0, 0, 4, 4, src, 4, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(dst, -4, -4, 4, 4, src, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dst, 0, 0, 0, 4, src, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dst, 0, 0, 4, -1, src, 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dst, 0, 0, 4, 4, QImage(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(dst, 0, 0, 4, 4, src, 0, 0, 0x660046)); // a code we do not offer
    EXPECT_TRUE(BitBlt(dst, 2147483000, 0, 1000, 4, src, 0, 0, SRCCOPY));
    EXPECT_EQ(dst.image(), before);
}

TEST(RasterBlit, SurfaceOntoItselfReadsTheSourceBeforeWriting) {
    PictureSurface s(10, 1);
    s.pixels() = numbered(10, 1);
    ASSERT_TRUE(BitBlt(s, 2, 0, 6, 1, s, 0, 0, SRCCOPY));
    for (int x = 2; x < 8; ++x) {
        EXPECT_EQ(px(s, x, 0), at(x - 2, 0)) << x;
    }
    EXPECT_EQ(px(s, 8, 0), at(8, 0));
}

TEST(RasterBlit, SurfaceSourceOverload) {
    PictureSurface mask(3, 3, kBlack);
    PictureSurface dst = filled(5, 5, kDst);
    ASSERT_TRUE(BitBlt(dst, 1, 1, 3, 3, mask, 0, 0, SRCAND));
    EXPECT_EQ(px(dst, 2, 2), 0xFF000000u);
    EXPECT_EQ(px(dst, 0, 0), kDst);
}

} // namespace
} // namespace tf
