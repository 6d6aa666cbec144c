// A surface keeps the fonts it has built and the pixels of the texts it has
// printed (text_ink.h). A text printed after any change of its font, its
// characters, its place or its colour must show as on a surface that never
// printed anything before.

#include "platform/picture_surface.h"

#include "support/required_fonts.h"
#include "surface_probe.h"

#include <gtest/gtest.h>

#include <functional>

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

} // namespace
} // namespace tf
