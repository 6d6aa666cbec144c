#include "gx/body_orientation.h"
#include "gx/gx.h"
#include "resources/art.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

namespace tf::gx {
namespace {

constexpr Rgb kSkin = rgb(255, 204, 153);
constexpr Rgb kTeam = rgb(0, 0, 255);
constexpr Rgb kCourt = rgb(0, 128, 0);

struct Figure {
    PictureSurface canvas{100, 100, kCourt};
    QImage skin, shirt, mask;

    Figure(int bodyType, int step) {
        int n = bodyImageNumber(bodyType, step);
        skin = art::ilpskin(n);
        shirt = art::ilptshirt(shirtImageNumber(n));
        mask = art::ilpmask(n);
    }

    Result draw(int rotation, const char* label = "", int x = 25, int y = 25) {
        return drawBodyC(&canvas, &skin, &shirt, &mask, kSkin, kTeam, rotation, x, y, label, 0,
                         kBlack);
    }

    // Mean position of the pixels of one colour, relative to the cell's centre.
    QPointF centroidOf(Rgb colour, int x = 25, int y = 25) const {
        double sx = 0, sy = 0;
        int n = 0;
        for (int yy = 0; yy < 50; ++yy) {
            for (int xx = 0; xx < 50; ++xx) {
                if ((canvas.image().pixel(x + xx, y + yy) | 0xFF000000u) == toPixel(colour)) {
                    sx += xx + 0.5 - 25.0;
                    sy += yy + 0.5 - 25.0;
                    ++n;
                }
            }
        }
        return n == 0 ? QPointF() : QPointF(sx / n, sy / n);
    }

    int count(Rgb colour) const {
        int n = 0;
        for (int yy = 0; yy < 100; ++yy) {
            for (int xx = 0; xx < 100; ++xx) {
                n += (canvas.image().pixel(xx, yy) | 0xFF000000u) == toPixel(colour);
            }
        }
        return n;
    }
};

// Facing of a painted figure in degrees (counterclockwise, 0 to the right):
// from the middle of the shirt towards the middle of the skin (head and hands
// are in front of the shoulders).
double facingOf(const Figure& f) {
    QPointF d = f.centroidOf(kSkin) - f.centroidOf(kTeam);
    double a = std::atan2(-d.y(), d.x()) * 180.0 / 3.14159265358979;
    return a <= 0 ? a + 360.0 : a;
}

double angleGap(double a, double b) {
    double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

TEST(DrawBodyC, PaintsSkinShirtAndOutlineOnlyInsideTheCell) {
    Figure f(0, 5);
    ASSERT_NE(f.draw(0), 0);
    EXPECT_GT(f.count(kSkin), 40);
    EXPECT_GT(f.count(kTeam), 100);
    EXPECT_GT(f.count(kBlack), 40) << "outline";
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            bool inCell = x >= 25 && x < 75 && y >= 25 && y < 75;
            if (!inCell) {
                EXPECT_EQ(f.canvas.image().pixel(x, y) | 0xFF000000u, toPixel(kCourt));
            }
        }
    }
    EXPECT_EQ(f.canvas.image().pixel(25, 25) | 0xFF000000u, toPixel(kCourt)) << "corner";
}

TEST(DrawBodyC, BaseRotationTurnsTheFigureCounterclockwise) {
    // Step 5 faces 90 degrees; the caller passes minus the base.
    const struct {
        int rotation;
        double facing;
    } cases[] = {{0, 90}, {-90, 180}, {-180, 270}, {-270, 360}, {90, 0}, {-360, 90}};
    for (int type = 0; type < 4; ++type) {
        for (const auto& c : cases) {
            Figure f(type, 5);
            ASSERT_NE(f.draw(c.rotation), 0);
            EXPECT_LT(angleGap(facingOf(f), c.facing), 25.0)
                << "type " << type << " rotation " << c.rotation << " faces " << facingOf(f);
        }
    }
}

TEST(DrawBodyC, StepsOfAQuarterTurnInFifteenDegrees) {
    // Body type 1 (both hands forward) is symmetric, so its facing is exact.
    for (int base = 0; base < 360; base += 90) {
        for (int step = 0; step < 6; ++step) {
            Figure f(1, step);
            ASSERT_NE(f.draw(-base), 0);
            double expected = base + 15.0 * (step + 1);
            EXPECT_LT(angleGap(facingOf(f), expected), 4.0)
                << "base " << base << " step " << step << " faces " << facingOf(f);
        }
    }
}

TEST(DrawBodyC, LabelIsDrawnUprightOnTheShirt) {
    Figure plain(2, 5);
    ASSERT_NE(plain.draw(0, ""), 0);
    Figure labelled(2, 5);
    ASSERT_NE(labelled.draw(0, "8"), 0);
    int changed = 0;
    double sx = 0, sy = 0;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (plain.canvas.image().pixel(x, y) != labelled.canvas.image().pixel(x, y)) {
                EXPECT_EQ(labelled.canvas.image().pixel(x, y) | 0xFF000000u, toPixel(kBlack));
                ++changed;
                sx += x;
                sy += y;
            }
        }
    }
    ASSERT_GT(changed, 8);
    QPointF shirt = plain.centroidOf(kTeam);
    EXPECT_NEAR(sx / changed - 25.0, shirt.x() + 25.0 - 0.5, 2.0);
    EXPECT_NEAR(sy / changed - 25.0, shirt.y() + 25.0 - 0.5, 2.5);
}

TEST(DrawBodyC, StencilsOfAnyFormatPaintTheSameFigure) {
    // A Mono picture with its colour table swapped and its bits inverted looks
    // the same; a larger picture counts with its top-left 50 x 50 only.
    const auto swappedTable = [](const QImage& mono) {
        QImage out = mono.copy();
        out.invertPixels();
        out.setColorTable({mono.color(1), mono.color(0)});
        return out;
    };
    const auto larger = [](const QImage& img) {
        QImage out(60, 60, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter(&out).drawImage(0, 0, img);
        return out;
    };
    for (int rotation : {0, -90, -180, -270}) {
        Figure reference(1, 3);
        ASSERT_NE(reference.draw(rotation, "7", 20, 30), 0);
        for (int form = 0; form < 6; ++form) {
            Figure f(1, 3);
            for (QImage* img : {&f.skin, &f.shirt, &f.mask}) {
                switch (form) {
                case 0:
                    *img = img->convertToFormat(QImage::Format_MonoLSB);
                    break;
                case 1:
                    *img = img->convertToFormat(QImage::Format_RGB32);
                    break;
                case 2:
                    *img = img->convertToFormat(QImage::Format_Grayscale8);
                    break;
                case 3:
                    *img = img->convertToFormat(QImage::Format_Indexed8);
                    break;
                case 4:
                    *img = swappedTable(*img);
                    break;
                default:
                    *img = larger(*img);
                    break;
                }
            }
            ASSERT_NE(f.draw(rotation, "7", 20, 30), 0);
            EXPECT_EQ(f.canvas.image(), reference.canvas.image()) << rotation << " form " << form;
        }
    }

    // Grey level 128 counts as white, 127 as black.
    Figure grey(0, 0);
    grey.mask = QImage(50, 50, QImage::Format_RGB32);
    grey.mask.fill(qRgb(128, 128, 128));
    grey.mask.setPixel(10, 20, qRgb(127, 127, 127));
    ASSERT_NE(grey.draw(0, "", 0, 0), 0);
    EXPECT_EQ(grey.count(kCourt), 100 * 100 - 1);
    EXPECT_NE(grey.canvas.image().pixel(10, 20) | 0xFF000000u, toPixel(kCourt));
}

TEST(DrawBodyC, FigurePartlyOffTheCanvasIsClipped) {
    Figure f(3, 2);
    EXPECT_NE(f.draw(-180, "10", -30, 80), 0);
    EXPECT_NE(f.draw(0, "10", 2000000000, -2000000000), 0);
}

TEST(DrawBodyC, BadArgumentsFailAndPaintNothing) {
    Figure f(0, 0);
    const QImage before = f.canvas.snapshot();
    const QImage small = f.skin.copy(0, 0, 49, 50);
    const QImage null;
    EXPECT_EQ(drawBodyC(nullptr, &f.skin, &f.shirt, &f.mask, kSkin, kTeam, 0, 0, 0, "1", 0, 0), 0);
    EXPECT_EQ(drawBodyC(&f.canvas, nullptr, &f.shirt, &f.mask, kSkin, kTeam, 0, 0, 0, "1", 0, 0),
              0);
    EXPECT_EQ(drawBodyC(&f.canvas, &f.skin, nullptr, &f.mask, kSkin, kTeam, 0, 0, 0, "1", 0, 0), 0);
    EXPECT_EQ(drawBodyC(&f.canvas, &f.skin, &f.shirt, nullptr, kSkin, kTeam, 0, 0, 0, "1", 0, 0),
              0);
    EXPECT_EQ(drawBodyC(&f.canvas, &small, &f.shirt, &f.mask, kSkin, kTeam, 0, 0, 0, "1", 0, 0), 0);
    EXPECT_EQ(drawBodyC(&f.canvas, &f.skin, &null, &f.mask, kSkin, kTeam, 0, 0, 0, "1", 0, 0), 0);
    EXPECT_EQ(drawBodyC(&f.canvas, &f.skin, &f.shirt, &f.mask, kSkin, kTeam, 45, 0, 0, "1", 0, 0),
              0);
    EXPECT_EQ(
        drawBodyC(&f.canvas, &f.skin, &f.shirt, &f.mask, kSkin, kTeam, 0, 0, 0, nullptr, 0, 0), 0);
    EXPECT_EQ(f.canvas.image(), before);
}

} // namespace
} // namespace tf::gx
