// A surface keeps the fonts it has built and the pixels of the texts it has
// printed (text_ink.h). A text printed after any change of its font, its
// characters, its place or its colour must show as on a surface that never
// printed anything before.

#include "platform/picture_surface.h"
#include "platform/surface_pen.h"
#include "platform/text_ink.h"

#include "support/required_fonts.h"
#include "surface_probe.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tf {
namespace {

const auto* const kFonts = test::requireFontsFor({"KeptFonts"});

// Everything a print depends on.
struct Print {
    SurfaceFont font;
    QString text = QStringLiteral("Zone press 2-3");
    double x = 20;
    double y = 12;
    Rgb colour = rgb(0, 0, 200);
    ScaleMode scale = ScaleMode::Pixels;
};

Print basePrint() {
    Print p;
    p.font.name = QStringLiteral("Arial");
    p.font.size = 14;
    p.font.bold = false;
    return p;
}

// Sets the font in one step, or field by field with the setters (each of
// which builds or finds a font on the way).
void setFont(PictureSurface& s, const SurfaceFont& f, bool fieldByField) {
    if (!fieldByField) {
        s.setFont(f);
        return;
    }
    s.setFontName(f.name);
    s.setFontSize(f.size);
    s.setFontBold(f.bold);
    s.setFontItalic(f.italic);
    s.setFontUnderline(f.underline);
    s.setFontStrikethrough(f.strikethrough);
    s.setFontCharset(f.charset);
}

void print(PictureSurface& s, const Print& p, bool fieldByField = false) {
    s.clear();
    s.setScaleMode(p.scale);
    setFont(s, p.font, fieldByField);
    s.setForeColor(p.colour);
    s.setCurrentX(p.x);
    s.setCurrentY(p.y);
    s.print(p.text);
}

constexpr int kWidth = 260;
constexpr int kHeight = 60;

// The print on a surface that has built no font but its design font.
void expectAsFresh(const PictureSurface& kept, const Print& p, const std::string& what) {
    PictureSurface fresh(kWidth, kHeight);
    print(fresh, p);
    EXPECT_EQ(probe::surfaceDifference(kept, fresh), "") << what;
    EXPECT_EQ(kept.textWidth(p.text), fresh.textWidth(p.text)) << what;
    EXPECT_EQ(kept.textHeight(p.text), fresh.textHeight(p.text)) << what;
}

TEST(KeptFonts, EveryChangeOfAPrintShowsAsOnAFreshSurface) {
    struct Change {
        const char* name;
        std::function<void(Print&)> apply;
    };
    const Change changes[] = {
        {"face", [](Print& p) { p.font.name = QStringLiteral("Times New Roman"); }},
        {"unknown face", [](Print& p) { p.font.name = QStringLiteral("No Such Face"); }},
        {"size", [](Print& p) { p.font.size = 18; }},
        {"size of the same pixels", [](Print& p) { p.font.size = 14.2; }},
        {"bold", [](Print& p) { p.font.bold = true; }},
        {"italic", [](Print& p) { p.font.italic = true; }},
        {"underline", [](Print& p) { p.font.underline = true; }},
        {"strikethrough", [](Print& p) { p.font.strikethrough = true; }},
        {"character set", [](Print& p) { p.font.charset = 238; }},
        {"strikethrough and underline",
         [](Print& p) {
             p.font.strikethrough = true;
             p.font.underline = true;
         }},
        {"text", [](Print& p) { p.text = QStringLiteral("Zone press 3-2"); }},
        {"place within a pixel", [](Print& p) { p.x += 0.5; }},
        {"place within a pixel, down", [](Print& p) { p.y += 0.5; }},
        {"place by whole pixels", [](Print& p) { p.x += 7; }},
        {"colour", [](Print& p) { p.colour = rgb(200, 0, 0); }},
        {"scale", [](Print& p) { p.scale = ScaleMode::Points; }},
    };
    for (const Change& c : changes) {
        Print changed = basePrint();
        c.apply(changed);
        PictureSurface kept(kWidth, kHeight);
        // To and fro, so that each print finds the other's font and pixels kept.
        for (int round = 1; round <= 2; ++round) {
            const bool fieldByField = round == 2;
            print(kept, basePrint(), fieldByField);
            expectAsFresh(kept, basePrint(), std::string(c.name) + ", back");
            print(kept, changed, fieldByField);
            expectAsFresh(kept, changed, c.name);
        }
    }
}

// Large glyphs are filled as paths, which moved by whole pixels need not
// cover the same pixels moved: texts of every size up to 100 points, in the
// faces the drawings use, bold or not, underlined or not, printed again and
// again at places whose parts within a pixel repeat (whole, negative and
// halves and quarters), each as on a surface that remembers nothing.
TEST(KeptFonts, BigTextsPrintAsOnASurfaceThatRemembersNothing) {
    const QString faces[] = {QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                             QStringLiteral("Courier New"), QString()};
    const QPointF places[] = {{25, -17},     {0, 0},         {-7, 33},     {3.5, 10.25},
                              {41.5, -5.75}, {-12.5, 20.25}, {60.75, 3.5}, {8.75, 30.5}};
    constexpr int kBigWidth = 480;
    constexpr int kBigHeight = 220;
    PictureSurface kept(kBigWidth, kBigHeight);
    kept.setForeColor(rgb(0, 0, 200));
    std::vector<std::string> differences;
    int prints = 0;
    for (const QString& name : faces) {
        for (bool bold : {false, true}) {
            for (bool underline : {false, true}) {
                for (int points = 36; points <= 100; ++points) {
                    SurfaceFont font;
                    font.name = name;
                    font.size = points;
                    font.bold = bold;
                    font.underline = underline;
                    kept.setFont(font);
                    PictureSurface fresh(kBigWidth, kBigHeight);
                    fresh.setRemembers(false);
                    fresh.setFont(font);
                    fresh.setForeColor(kept.foreColor());
                    for (const QPointF& at : places) {
                        for (PictureSurface* s : {&kept, &fresh}) {
                            s->clear();
                            s->setCurrentX(at.x());
                            s->setCurrentY(at.y());
                            s->print(QStringLiteral("1-2-2"));
                        }
                        ++prints;
                        if (!(kept.image() == fresh.image())) {
                            differences.push_back(
                                '"' + name.toStdString() + "\" " + std::to_string(points) + " pt" +
                                (bold ? " bold" : "") + (underline ? " underlined" : "") + " at (" +
                                std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")");
                        }
                    }
                }
            }
        }
    }
    std::string listed;
    for (std::size_t i = 0; i < differences.size() && i < 10; ++i) {
        listed += "\n  " + differences[i];
    }
    EXPECT_EQ(differences.size(), 0u) << "of " << prints << " prints, first:" << listed;
}

// The kept pixels stand for a text only where the painter takes its glyphs
// from the glyph cache: up to a pixel size as the glyphs are drawn, whatever
// the font's points and the image's resolution make of it. Just under it a
// text is kept and prints as the painter prints it, moved by whole pixels as
// well; just over it, it is printed afresh. One store for all, the baseline
// at the same places for all, so that one font in points at two
// resolutions meets its own pixels.
TEST(KeptFonts, TextsAreKeptUpToAPixelSizeAsDrawn) {
    struct Case {
        const char* name;
        double pixels; // 0: the font is in points
        double points;
        int dpi;
        bool kept;
    };
    const Case cases[] = {
        {"48 pixels", 48, 0, 96, true},
        {"49 pixels", 49, 0, 96, false},
        {"68 pixels (51 points at 96 dpi)", 68, 0, 96, false},
        {"36 points at 96 dpi (48 pixels)", 0, 36, 96, true},
        {"36.75 points at 96 dpi (49 pixels)", 0, 36.75, 96, false},
        {"48 points at 72 dpi (48 pixels)", 0, 48, 72, true},
        {"49 points at 72 dpi (49 pixels)", 0, 49, 72, false},
        {"18 points at 96 dpi (24 pixels)", 0, 18, 96, true},
        {"18 points at 192 dpi (48 pixels)", 0, 18, 192, true},
        {"18.75 points at 192 dpi (50 pixels)", 0, 18.75, 192, false},
        {"48 pixels at 192 dpi", 48, 0, 192, true},
        {"49 pixels at 72 dpi", 49, 0, 72, false},
    };
    const QString text = QStringLiteral("1-2-2 Wg");
    const QRgb ink = 0xFF0000C8u;
    detail::TextInk store;
    for (const Case& c : cases) {
        QFont font(QStringLiteral("Liberation Sans"));
        if (c.pixels > 0) {
            font.setPixelSize(static_cast<int>(c.pixels));
        } else {
            font.setPointSizeF(c.points);
        }
        font.setUnderline(true);
        font.setStyleStrategy(QFont::NoAntialias);
        const auto blank = [&] {
            QImage image(420, 160, QImage::Format_RGB32);
            const int dotsPerMeter = qRound(c.dpi / 0.0254);
            image.setDotsPerMeterX(dotsPerMeter);
            image.setDotsPerMeterY(dotsPerMeter);
            image.fill(0xFFFFFFFFu);
            return image;
        };
        const std::size_t before = store.size();
        for (const QPointF at : {QPointF(20.25, 10.5), QPointF(45.25, 3.5), QPointF(2.25, 30.5)}) {
            const QPointF origin(at.x(), at.y() + 64);
            QImage printed = blank();
            store.print(printed, font, font.key(), text, origin, ink);
            QImage painted = blank();
            {
                QPainter painter(&painted);
                detail::setAliased(painter);
                painter.setFont(font);
                painter.setPen(QColor::fromRgb(ink));
                painter.drawText(origin, text);
            }
            EXPECT_FALSE(painted == blank()) << c.name;
            EXPECT_TRUE(printed == painted) << c.name << " at " << at.x() << ", " << at.y();
        }
        EXPECT_EQ(store.size(), before + (c.kept ? 1 : 0)) << c.name;
    }
}

} // namespace
} // namespace tf
