#include "gx/gx.h"
#include "gx/label_text.h"
#include "platform/raster_ops.h"
#include "resources/art.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tf::gx {
namespace {

constexpr Rgb kBlue = rgb(0, 0, 255);
constexpr Rgb kYellow = rgb(255, 255, 0);

struct TokenBitmaps {
    PictureSurface canvas{100, 100};
    PictureSurface pMask{26, 26};
    PictureSurface p{26, 26};
    PictureSurface pKrugMask{26, 26};
    PictureSurface pKrug{26, 26, kBlack};

    TokenBitmaps() { pKrugMask.pixels() = art::rasterImage(QStringLiteral("pKrugMask")); }

    Result draw(const char* label, Rgb fill = kBlue, Rgb text = kYellow) {
        return drawPlayerC(&canvas, &pMask, &p, &pKrugMask, &pKrug, 10, 20, fill, label, 0, text);
    }
};

QRgb px(const PictureSurface& s, int x, int y) {
    return s.image().pixel(x, y) | 0xFF000000u;
}

TEST(DrawPlayerC, FillsMaskAndImageWithTheDiscAndItsLabel) {
    TokenBitmaps t;
    ASSERT_NE(t.draw("12"), 0);

    int labelPixels = 0;
    double sumX = 0, sumY = 0;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            bool disc = (x - 13) * (x - 13) + (y - 13) * (y - 13) <= 81;
            EXPECT_EQ(px(t.pMask, x, y), disc ? 0xFF000000u : 0xFFFFFFFFu) << x << "," << y;
            QRgb img = px(t.p, x, y);
            if (!disc) {
                EXPECT_EQ(img, 0xFF000000u) << "image must be black outside the mask";
            } else if (img == toPixel(kYellow)) {
                ++labelPixels;
                sumX += x;
                sumY += y;
            } else {
                EXPECT_EQ(img, toPixel(kBlue)) << "only disc and label colours inside";
            }
        }
    }
    // The disc's edge: radius 9 straight above and to the right of the centre.
    EXPECT_EQ(px(t.p, 13, 4), toPixel(kBlue));
    EXPECT_EQ(px(t.p, 22, 13), toPixel(kBlue));
    // Two bold digits, centred on the disc.
    EXPECT_GT(labelPixels, 20);
    EXPECT_NEAR(sumX / labelPixels, 13.0, 1.5);
    EXPECT_NEAR(sumY / labelPixels, 13.0, 1.5);
}

TEST(DrawPlayerC, EmptyLabelGivesAPlainDiscAndTheCanvasStaysUntouched) {
    TokenBitmaps t;
    QImage before = t.canvas.snapshot();
    ASSERT_NE(t.draw(""), 0);
    for (int y = 5; y < 22; ++y) {
        for (int x = 5; x < 22; ++x) {
            if ((x - 13) * (x - 13) + (y - 13) * (y - 13) <= 81) {
                EXPECT_EQ(px(t.p, x, y), toPixel(kBlue));
            }
        }
    }
    EXPECT_EQ(t.canvas.image(), before);
    EXPECT_EQ(t.pKrugMask.image(), art::rasterImage(QStringLiteral("pKrugMask")));
}

TEST(DrawPlayerC, ComposedTokenIsDiscRingAndLabelOverTheCourt) {
    TokenBitmaps t;
    t.canvas.setBackColor(rgb(200, 150, 100));
    ASSERT_NE(t.draw("7", rgb(255, 0, 0), kWhite), 0);
    BitBlt(t.canvas, 10, 20, 26, 26, t.pMask, 0, 0, SRCAND);
    BitBlt(t.canvas, 10, 20, 26, 26, t.p, 0, 0, SRCPAINT);
    BitBlt(t.canvas, 10, 20, 26, 26, t.pKrugMask, 0, 0, SRCAND);

    EXPECT_EQ(px(t.canvas, 10 + 13, 20 + 6), toPixel(rgb(255, 0, 0))) << "disc colour";
    EXPECT_EQ(px(t.canvas, 10 + 13 + 10, 20 + 13), 0xFF000000u) << "ring right of the disc";
    EXPECT_EQ(px(t.canvas, 10 + 13, 20 + 13 - 10), 0xFF000000u) << "ring above the disc";
    EXPECT_EQ(px(t.canvas, 10 + 1, 20 + 1), toPixel(rgb(200, 150, 100))) << "court at the corner";
    EXPECT_EQ(px(t.canvas, 5, 5), toPixel(rgb(200, 150, 100)));
    int white = 0;
    for (int y = 20 + 8; y < 20 + 19; ++y) {
        for (int x = 10 + 8; x < 10 + 19; ++x) {
            white += px(t.canvas, x, y) == 0xFFFFFFFFu;
        }
    }
    EXPECT_GT(white, 8) << "label pixels";
}

TEST(DrawPlayerC, PositionIsNotNeededAndAnyValueIsAccepted) {
    TokenBitmaps t;
    EXPECT_NE(drawPlayerC(&t.canvas, &t.pMask, &t.p, &t.pKrugMask, &t.pKrug, 0x7FFFFFFF,
                          -0x7FFFFFFF, kBlue, "1", 0, kYellow),
              0);
}

TEST(DrawPlayerC, BadArgumentsFailAndWriteNothing) {
    struct Case {
        const char* what;
        bool noCanvas, noMask, noImage, noRingMask, noRing, smallMask, smallImage, noLabel,
            sameMaskAndImage;
    };
    const Case cases[] = {
        {"no canvas", true, false, false, false, false, false, false, false, false},
        {"no mask", false, true, false, false, false, false, false, false, false},
        {"no image", false, false, true, false, false, false, false, false, false},
        {"no ring mask", false, false, false, true, false, false, false, false, false},
        {"no ring", false, false, false, false, true, false, false, false, false},
        {"mask too small", false, false, false, false, false, true, false, false, false},
        {"image too small", false, false, false, false, false, false, true, false, false},
        {"no label", false, false, false, false, false, false, false, true, false},
        {"mask is image", false, false, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        TokenBitmaps t;
        PictureSurface small(25, 26);
        PictureSurface* mask = c.noMask ? nullptr : c.smallMask ? &small : &t.pMask;
        PictureSurface* image = c.noImage            ? nullptr
                                : c.smallImage       ? &small
                                : c.sameMaskAndImage ? mask
                                                     : &t.p;
        QImage maskBefore = t.pMask.snapshot();
        QImage imageBefore = t.p.snapshot();
        Result r = drawPlayerC(c.noCanvas ? nullptr : &t.canvas, mask, image,
                               c.noRingMask ? nullptr : &t.pKrugMask, c.noRing ? nullptr : &t.pKrug,
                               10, 20, kBlue, c.noLabel ? nullptr : "1", 0, kYellow);
        EXPECT_EQ(r, 0) << c.what;
        EXPECT_EQ(t.pMask.image(), maskBefore) << c.what;
        EXPECT_EQ(t.p.image(), imageBefore) << c.what;
    }
}

TEST(LabelText, DecodesTheCodePageOfTheCharacterSet) {
    EXPECT_EQ(decodeLabel("A1", 0), QStringLiteral("A1"));
    EXPECT_EQ(decodeLabel("\xE9", 0), QString(QChar(0x00E9)));
    EXPECT_EQ(decodeLabel("\x80\x8A", 0), QString(QChar(0x20AC)) + QChar(0x0160));
    EXPECT_EQ(decodeLabel("\x81", 0), QString(QChar(0xFFFD)));
    EXPECT_EQ(decodeLabel("", 0), QString());
    // The same bytes in windows-1250 and windows-1251.
    EXPECT_EQ(decodeLabel("\xC8\xE6", 238), QString(QChar(0x010C)) + QChar(0x0107));
    EXPECT_EQ(decodeLabel("\xC8\xE6", 204), QString(QChar(0x0418)) + QChar(0x0436));
}

} // namespace
} // namespace tf::gx
