#include "gx/body_orientation.h"
#include "platform/picture_surface.h"
#include "platform/raster_ops.h"
#include "resources/art.h"

#include <gtest/gtest.h>

#include <QRect>

#include <algorithm>
#include <cmath>
#include <set>

namespace tf::art {
namespace {

constexpr QRgb kBlackPx = 0xFF000000u;
constexpr QRgb kWhitePx = 0xFFFFFFFFu;

bool isMono(const QImage& img) {
    return img.format() == QImage::Format_Mono &&
           img.colorTable() == QList<QRgb>{kBlackPx, kWhitePx};
}

int blackCount(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += (img.pixel(x, y) | kBlackPx) == kBlackPx;
        }
    }
    return n;
}

TEST(Art, EveryPictureHasItsSizeAndFormat) {
    const struct {
        const char* name;
        int w, h;
        bool mono;
    } table[] = {
        {"picT", 361, 1980, false},
        {"picTblack", 361, 1980, true},
        {"picTbig", 530, 870, false},
        {"picTbigBlack", 530, 870, true},
        {"picTparket", 360, 329, false},
        {"picTbigParket", 530, 290, false},
        {"pBall", 26, 26, false},
        {"pKrugMask", 26, 26, false},
        {"ilpskin1", 50, 50, true},
        {"ilpskin24", 50, 50, true},
        {"ilptshirt1", 50, 50, true},
        {"ilptshirt6", 50, 50, true},
        {"ilpmask1", 50, 50, true},
        {"ilpmask24", 50, 50, true},
        {"plistConfig1", 26, 26, true},
        {"plistConfig5", 26, 26, true},
        {"optBodyType0", 26, 26, false},
        {"optBodyType1", 26, 26, false},
        {"courtSheet", 160, 1755, false},
        {"courtSheetWhite", 160, 1755, true},
        {"courtPreviewParquet", 160, 146, false},
        {"splash", 400, 200, false},
        {"startBackground", 313, 208, false},
        {"pToolBox1", 20, 440, false},
        {"bodyTool1", 20, 20, false},
        {"bodyTool4", 20, 20, false},
        {"imgLogoExport", 173, 53, false},
    };
    for (const auto& t : table) {
        QImage img = image(QLatin1String(t.name));
        ASSERT_FALSE(img.isNull()) << t.name;
        EXPECT_EQ(img.size(), QSize(t.w, t.h)) << t.name;
        if (t.mono) {
            EXPECT_TRUE(isMono(img)) << t.name;
        } else {
            EXPECT_EQ(img.format(), QImage::Format_RGB32) << t.name;
        }
        QImage raster = rasterImage(QLatin1String(t.name));
        EXPECT_EQ(raster.format(), QImage::Format_RGB32) << t.name;
        EXPECT_EQ(raster, img.convertToFormat(QImage::Format_RGB32)) << t.name;
    }
}

TEST(Art, NamesListEveryPictureAndNothingElse) {
    const QStringList all = names();
    EXPECT_EQ(all.size(), 15 + 24 + 6 + 24 + 5 + 2 + 4);
    for (const QString& n : all) {
        EXPECT_FALSE(image(n).isNull()) << n.toStdString();
    }
    for (const char* bad : {"", "nope", "ilpskin0", "ilpskin25", "ilpskin01", "ilptshirt7",
                            "optBodyType2", "bodyTool0", "picT ", "ilpskin"}) {
        EXPECT_TRUE(image(QLatin1String(bad)).isNull()) << bad;
        EXPECT_TRUE(rasterImage(QLatin1String(bad)).isNull()) << bad;
    }
    EXPECT_TRUE(ilpskin(0).isNull());
    EXPECT_TRUE(ilpmask(25).isNull());
    EXPECT_TRUE(plistConfig(6).isNull());
    EXPECT_EQ(ilpskin(7), image(QStringLiteral("ilpskin7")));
    EXPECT_EQ(bodyTool(2), image(QStringLiteral("bodyTool2")));
}

// The 1-bit twins hold exactly the line pixels of the colour art.
TEST(Art, MasksMatchTheColourLineArt) {
    const struct {
        const char* colour;
        const char* mask;
        bool linesWhite;
    } pairs[] = {{"picT", "picTblack", false},
                 {"picTbig", "picTbigBlack", false},
                 {"courtSheet", "courtSheetWhite", true}};
    for (const auto& p : pairs) {
        const QImage colour = image(QLatin1String(p.colour));
        const QImage mask = image(QLatin1String(p.mask));
        ASSERT_EQ(colour.size(), mask.size());
        int lines = 0;
        for (int y = 0; y < colour.height(); ++y) {
            for (int x = 0; x < colour.width(); ++x) {
                QRgb c = colour.pixel(x, y) | kBlackPx;
                ASSERT_TRUE(c == kBlackPx || c == kWhitePx) << p.colour << " " << x << "," << y;
                bool line = c == kBlackPx;
                lines += line;
                ASSERT_EQ(mask.pixelIndex(x, y), line == p.linesWhite ? 1 : 0)
                    << p.mask << " " << x << "," << y;
            }
        }
        EXPECT_GT(lines, 5000) << p.colour;
    }
}

// Court cells: (strip, y, width, height) for courts 1 to 9.
struct Cell {
    const char* strip;
    int y, w, h;
};
Cell cellOf(int court) {
    const int narrowY[10] = {0, 0, 330, 0, 660, 990, 0, 1320, 1650, 0};
    if (court % 3 == 0) {
        return {"picTbig", 290 * (court / 3 - 1), 530, 290};
    }
    return {"picT", narrowY[court], 360, 330};
}

TEST(Art, CourtCellsShowTheirHalfOrTheFullCourt) {
    for (int court = 1; court <= 9; ++court) {
        Cell c = cellOf(court);
        const QImage strip = image(QLatin1String(c.strip));
        int top = blackCount(strip, QRect(0, c.y, c.w, c.h / 2));
        int bottom = blackCount(strip, QRect(0, c.y + c.h / 2, c.w, c.h - c.h / 2));
        int left = blackCount(strip, QRect(0, c.y, c.w / 2, c.h));
        int right = blackCount(strip, QRect(c.w / 2, c.y, c.w - c.w / 2, c.h));
        switch ((court - 1) % 3) {
        case 0: // basket at the bottom: lane, arcs and rim below the middle
            EXPECT_GT(bottom, top * 3 / 2) << court;
            break;
        case 1:
            EXPECT_GT(top, bottom * 3 / 2) << court;
            break;
        default: // full court across: both ends alike
            EXPECT_NEAR(left, right, (left + right) / 20) << court;
            EXPECT_NEAR(top, bottom, (top + bottom) / 20) << court;
            break;
        }
    }
    // The last column of the narrow strip is left blank.
    EXPECT_EQ(blackCount(image(QStringLiteral("picT")), QRect(360, 0, 1, 1980)), 0);
}

TEST(Art, LaneStylesDiffer) {
    for (int view = 1; view <= 3; ++view) {
        std::set<QByteArray> seen;
        for (int group = 0; group < 3; ++group) {
            Cell c = cellOf(3 * group + view);
            QImage cell = image(QLatin1String(c.strip)).copy(0, c.y, c.w, c.h);
            seen.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()),
                                   static_cast<int>(cell.sizeInBytes())));
        }
        EXPECT_EQ(seen.size(), 3u) << "view " << view;
    }
}

TEST(Art, ParquetIsAWoodTexture) {
    for (const char* name : {"picTparket", "picTbigParket", "courtPreviewParquet"}) {
        const QImage img = image(QLatin1String(name));
        std::set<QRgb> colours;
        for (int y = 0; y < img.height(); y += 3) {
            for (int x = 0; x < img.width(); x += 3) {
                QColor c = QColor::fromRgb(img.pixel(x, y));
                colours.insert(c.rgb());
                // Warm mid tones, so that dark and white lines both show.
                EXPECT_GT(c.red(), c.blue()) << name;
                EXPECT_GT(c.lightness(), 70) << name;
                EXPECT_LT(c.lightness(), 215) << name;
            }
        }
        EXPECT_GT(colours.size(), 50u) << name;
    }
}

TEST(Art, BallStaysInsideTheBallMask) {
    // The ball mask as the ball painter makes it: white, a black disc of
    // radius 7 around (13, 13).
    PictureSurface mask(26, 26);
    mask.setFillColor(kBlack);
    mask.setFillStyle(FillStyle::Solid);
    mask.circle(13, 13, 7, kBlack);
    PictureSurface canvas(26, 26, kWhite);
    ASSERT_TRUE(BitBlt(canvas, 0, 0, 26, 26, mask, 0, 0, SRCAND));
    ASSERT_TRUE(BitBlt(canvas, 0, 0, 26, 26, rasterImage(QStringLiteral("pBall")), 0, 0, SRCPAINT));
    int ball = 0;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            bool inMask = (mask.image().pixel(x, y) | kBlackPx) == kBlackPx;
            QRgb c = canvas.image().pixel(x, y) | kBlackPx;
            if (!inMask) {
                EXPECT_EQ(c, kWhitePx) << x << "," << y;
            } else if (c != kBlackPx) {
                ++ball;
            }
        }
    }
    EXPECT_GT(ball, 90) << "a ball about 13 pixels across";
    QColor centre = QColor::fromRgb(image(QStringLiteral("pBall")).pixel(11, 11));
    EXPECT_GT(centre.red(), centre.green());
    EXPECT_GT(centre.green(), centre.blue()) << "orange";
}

TEST(Art, BallFillsTheBallMaskEvenlyAllRound) {
    // The mask's disc as the ball painter makes it, and the ball's coloured
    // pixels: centred on the same point, with no black rim inside the disc
    // but its outermost pixels.
    PictureSurface mask(26, 26);
    mask.setFillColor(kBlack);
    mask.setFillStyle(FillStyle::Solid);
    mask.circle(13, 13, 7, kBlack);
    const QImage ball = image(QStringLiteral("pBall"));
    const auto inMask = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 26 && y < 26 &&
               (mask.image().pixel(x, y) | kBlackPx) == kBlackPx;
    };
    QRect disc, coloured;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            if ((ball.pixel(x, y) | kBlackPx) != kBlackPx) {
                coloured |= QRect(x, y, 1, 1);
            }
            if (inMask(x, y)) {
                disc |= QRect(x, y, 1, 1);
            }
            const bool inner = inMask(x, y) && inMask(x - 1, y) && inMask(x + 1, y) &&
                               inMask(x, y - 1) && inMask(x, y + 1);
            if (inner) {
                EXPECT_NE(ball.pixel(x, y) | kBlackPx, kBlackPx)
                    << "black inside the disc at " << x << "," << y;
            }
        }
    }
    // The ball reaches the disc's edge on every side: no rim thicker on one.
    EXPECT_EQ(coloured, disc);
    EXPECT_GE(disc.width(), 14) << "a ball about 15 pixels across";
}

TEST(Art, RingMaskIsABlackRingAroundTheToken) {
    const QImage ring = image(QStringLiteral("pKrugMask"));
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            QRgb c = ring.pixel(x, y) | kBlackPx;
            ASSERT_TRUE(c == kBlackPx || c == kWhitePx);
            int d2 = (x - 13) * (x - 13) + (y - 13) * (y - 13);
            if (d2 <= 64 || d2 > 121) {
                EXPECT_EQ(c, kWhitePx) << x << "," << y;
            }
        }
    }
    for (QPoint p : {QPoint(23, 13), QPoint(3, 13), QPoint(13, 23), QPoint(13, 3)}) {
        EXPECT_EQ(ring.pixel(p) | kBlackPx, kBlackPx);
    }
}

TEST(Art, StencilsLieInsideTheirMasksAndBodyTypesDiffer) {
    for (int step = 0; step < 6; ++step) {
        std::set<QByteArray> masks;
        for (int type = 0; type < 4; ++type) {
            const int n = gx::bodyImageNumber(type, step);
            const QImage skin = ilpskin(n);
            const QImage shirt = ilptshirt(gx::shirtImageNumber(n));
            const QImage mask = ilpmask(n);
            int skinPx = 0, shirtPx = 0;
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 50; ++x) {
                    bool inFigure = mask.pixelIndex(x, y) == 0;
                    if (skin.pixelIndex(x, y) == 1) {
                        ++skinPx;
                        EXPECT_TRUE(inFigure) << n << " skin " << x << "," << y;
                    }
                    if (shirt.pixelIndex(x, y) == 1) {
                        ++shirtPx;
                        EXPECT_TRUE(inFigure) << n << " shirt " << x << "," << y;
                    }
                }
            }
            EXPECT_GT(skinPx, 60) << n;
            EXPECT_GT(shirtPx, 200) << n;
            masks.insert(QByteArray(reinterpret_cast<const char*>(mask.constBits()),
                                    static_cast<int>(mask.sizeInBytes())));
        }
        EXPECT_EQ(masks.size(), 4u) << "step " << step;
    }
}

TEST(Art, PlayersPageBodyImagesArePairedMasksAndStencils) {
    const QImage outline = plistConfig(1);
    int outlinePx = 0, skin = 0, suit = 0;
    for (int y = 0; y < 26; ++y) {
        for (int x = 0; x < 26; ++x) {
            outlinePx += outline.pixelIndex(x, y) == 0;
            EXPECT_NE(plistConfig(2).pixelIndex(x, y), plistConfig(3).pixelIndex(x, y));
            EXPECT_NE(plistConfig(4).pixelIndex(x, y), plistConfig(5).pixelIndex(x, y));
            bool isSkin = plistConfig(2).pixelIndex(x, y) == 0;
            bool isSuit = plistConfig(4).pixelIndex(x, y) == 0;
            EXPECT_FALSE(isSkin && isSuit) << x << "," << y;
            EXPECT_FALSE(isSkin && outline.pixelIndex(x, y) == 0) << x << "," << y;
            skin += isSkin;
            suit += isSuit;
        }
    }
    EXPECT_GT(outlinePx, 30);
    EXPECT_GT(skin, 15);
    EXPECT_GT(suit, 40);
}

TEST(Art, ToolIconsHaveAReleasedAndAPressedFace) {
    const QImage strip = image(QStringLiteral("pToolBox1"));
    std::set<QByteArray> cells;
    for (int i = 0; i < 22; ++i) {
        QImage cell = strip.copy(0, 20 * i, 20, 20);
        cells.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()),
                                static_cast<int>(cell.sizeInBytes())));
    }
    EXPECT_EQ(cells.size(), 22u);
}

} // namespace
} // namespace tf::art
