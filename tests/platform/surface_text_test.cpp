#include "platform/picture_surface.h"

#include "support/required_fonts.h"
#include "surface_probe.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace tf {
namespace {

const auto* const kFonts = test::requireFontsFor({"SurfaceText"});

constexpr Rgb kInk = rgb(0, 0, 200);

SurfaceFont face(const QString& name, double size = 12, bool bold = false) {
    SurfaceFont f;
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

TEST(SurfaceText, FacesResolveOrFallBackToASansFace) {
    struct Case {
        const char* name;
        const char* family;
    };
    const Case cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"", "DejaVu Sans"},
        {"   ", "DejaVu Sans"},
        {"No Such Face 123", "DejaVu Sans"},
        {"MS Sans Serif", "DejaVu Sans"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QFontInfo(toQFont(face(QString::fromLatin1(c.name)))).family(),
                  QString::fromLatin1(c.family))
            << '"' << c.name << '"';
    }
    EXPECT_EQ(fallbackFaceName(), QStringLiteral("DejaVu Sans"));
}

TEST(SurfaceText, SizeInPointsAndStyleFlags) {
    SurfaceFont f = face("Arial", 9.75, true);
    f.italic = true;
    f.underline = true;
    f.strikethrough = true;
    const QFont q = toQFont(f);
    EXPECT_EQ(q.pixelSize(), 13);
    EXPECT_TRUE(q.bold());
    EXPECT_TRUE(q.italic());
    EXPECT_TRUE(q.underline());
    EXPECT_TRUE(q.strikeOut());
    EXPECT_EQ(toQFont(face("Arial", 12)).pixelSize(), 16);
    EXPECT_EQ(toQFont(face("Arial", 8)).pixelSize(), 11);
    EXPECT_EQ(toQFont(face("Arial", 0)).pixelSize(), 1);
    EXPECT_EQ(toQFont(face("Arial", -4)).pixelSize(), 1);
    EXPECT_GE(toQFont(face("Arial", 1e9)).pixelSize(), 1);
}

TEST(SurfaceText, MeasuresInTheCurrentScale) {
    PictureSurface s(200, 100);
    s.setFont(face("Arial", 12));
    const double one = s.textWidth("W");
    const double three = s.textWidth("WWW");
    EXPECT_GT(one, 0);
    EXPECT_NEAR(three, 3 * one, 0.01);
    EXPECT_GT(s.textWidth("Hello, coach"), s.textWidth("Hello"));
    EXPECT_DOUBLE_EQ(s.textWidth(""), 0);
    const double h = s.textHeight("WWW");
    EXPECT_GT(h, 12);
    EXPECT_LT(h, 24);
    EXPECT_DOUBLE_EQ(s.textHeight("x"), h);
    EXPECT_DOUBLE_EQ(s.textHeight("a\nb"), 2 * h);
    EXPECT_DOUBLE_EQ(s.textWidth("WWW\nW"), three);

    s.setScaleMode(ScaleMode::Points);
    EXPECT_DOUBLE_EQ(s.textWidth("WWW"), three * 0.75);
    EXPECT_DOUBLE_EQ(s.textHeight("WWW"), h * 0.75);
    s.setScaleMode(ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(s.textWidth("WWW"), three * 15);

    s.setScaleMode(ScaleMode::Pixels);
    s.setFontSize(24);
    EXPECT_GT(s.textWidth("WWW"), 1.8 * three);
    s.setFontBold(true);
    EXPECT_GT(s.textWidth("WWW"), 1.8 * three);
}

TEST(SurfaceText, PrintsTransparentlyFromTheTopLeftAndMovesAlong) {
    PictureSurface s(200, 60);
    s.setFont(face("Arial", 12));
    s.box(0, 0, 199, 59, rgb(0, 200, 0), true);
    s.setForeColor(kInk);
    s.setCurrentX(20);
    s.setCurrentY(10);
    const double w = s.textWidth("Hello");
    const double h = s.textHeight("Hello");
    s.print("Hello");
    EXPECT_DOUBLE_EQ(s.currentX(), 20 + w);
    EXPECT_DOUBLE_EQ(s.currentY(), 10);
    const QRect ink = probe::bounds(s, kInk);
    ASSERT_FALSE(ink.isNull());
    EXPECT_GE(ink.left(), 20);
    EXPECT_LE(ink.right(), 20 + w + 1);
    EXPECT_GE(ink.top(), 10);
    EXPECT_LE(ink.bottom(), 10 + h);
    // Transparent: the background shows between the letters.
    EXPECT_GT(probe::count(s, rgb(0, 200, 0), ink), ink.width() * ink.height() / 3);
    // Aliased: nothing but the two colours.
    EXPECT_EQ(probe::count(s, kInk) + probe::count(s, rgb(0, 200, 0)), 200 * 60);

    // The next print continues on the same line.
    s.print("!");
    EXPECT_DOUBLE_EQ(s.currentX(), 20 + w + s.textWidth("!"));
    EXPECT_GT(probe::bounds(s, kInk).right(), ink.right());
}

TEST(SurfaceText, PrintInPoints) {
    PictureSurface s(300, 100);
    s.setScaleMode(ScaleMode::Points);
    s.setFont(face("Arial", 8));
    s.setForeColor(kInk);
    s.setCurrentX(30);
    s.setCurrentY(15);
    s.print("Page 1 of 2");
    const QRect ink = probe::bounds(s, kInk);
    EXPECT_GE(ink.left(), 40);
    EXPECT_LE(ink.left(), 42);
    EXPECT_GE(ink.top(), 20);
    EXPECT_NEAR(s.currentX(), 30 + s.textWidth("Page 1 of 2"), 1e-9);
}

TEST(SurfaceText, LineBreaksStartNewLinesBelow) {
    PictureSurface s(200, 80);
    s.setFont(face("Arial", 12));
    s.setForeColor(kInk);
    s.setCurrentX(10);
    s.setCurrentY(5);
    const double h = s.textHeight("A");
    s.print("AAAA\r\nB");
    const QRect ink = probe::bounds(s, kInk);
    EXPECT_GT(ink.bottom(), 5 + h);
    EXPECT_DOUBLE_EQ(s.currentX(), 10 + s.textWidth("B"));
    EXPECT_DOUBLE_EQ(s.currentY(), 5);
}

TEST(SurfaceText, FontSettersKeepTheRestOfTheFont) {
    PictureSurface s(10, 10);
    s.setFontName("Arial");
    s.setFontSize(14);
    s.setFontBold(false);
    s.setFontItalic(true);
    s.setFontUnderline(true);
    s.setFontStrikethrough(true);
    s.setFontCharset(238);
    const SurfaceFont& f = s.font();
    EXPECT_EQ(f.name, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(f.size, 14);
    EXPECT_FALSE(f.bold);
    EXPECT_TRUE(f.italic);
    EXPECT_TRUE(f.underline);
    EXPECT_TRUE(f.strikethrough);
    EXPECT_EQ(f.charset, 238);
    EXPECT_EQ(QFontInfo(s.qfont()).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(s.qfont().pixelSize(), 19);
    EXPECT_TRUE(s.qfont().italic());
}

} // namespace
} // namespace tf
