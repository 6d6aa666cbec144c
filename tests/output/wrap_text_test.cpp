#include "output/wrap_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tf {
namespace {

// Every character is 1 unit wide, "W" 2 and "#" 100; one line is 1 high.
class UnitDevice : public TextDevice {
public:
    void setFont(const PageFont& f) override { m_font = f; }
    const PageFont& font() const override { return m_font; }
    double textWidth(const QString& text) const override {
        double w = 0;
        for (QChar c : text) {
            w += c == QLatin1Char('W') ? 2 : c == QLatin1Char('#') ? 100 : 1;
        }
        ++measures;
        return w;
    }
    double textHeight(const QString&) const override { return 1; }
    mutable int measures = 0;

private:
    PageFont m_font;
};

using Lines = std::vector<std::string>;

TEST(WrapText, SeparatorCasesGiveThePiecesUnbroken) {
    const struct {
        std::string text;
        Lines lines;
    } cases[] = {
        {"ab\xAE"
         "cd",
         {"ab", "cd"}},
        {"ab\xAE\xAE"
         "cd",
         {"ab", "", "cd"}},
        {"ab\xAE", {"ab"}},
        {"\xAE"
         "cd",
         {"", "cd"}},
        {"\xAE", {""}},
        {"abcdefghijkl\xAE"
         "cd",
         {"abcdefghijkl", "cd"}}, // wider than 5, not broken
    };
    UnitDevice device;
    for (const auto& c : cases) {
        EXPECT_EQ(wrapText(device, 5, c.text, 238), c.lines) << c.text;
    }
}

TEST(WrapText, BreaksAtCharactersToTheWidth) {
    const struct {
        std::string text;
        double width;
        Lines lines;
    } cases[] = {
        {"", 5, {""}},
        {"abcde", 5, {"abcde"}},       // exactly the width: one line
        {"abcdef", 5, {"abcde", "f"}}, // a little wider
        {"abcdefghijkl", 5, {"abcde", "fghij", "kl"}},
        {"ab cd ef", 4, {"ab c", "d ef"}}, // blanks are not special
        {"aWWa", 3, {"aW", "Wa"}},
        {"a#b", 5, {"a", "#", "b"}}, // one character wider than the width
        {"##", 5, {"#", "#"}},
        {"abc", 0, {"a", "b", "c"}},
        {"abc", -3, {"a", "b", "c"}},
    };
    UnitDevice device;
    for (const auto& c : cases) {
        EXPECT_EQ(wrapText(device, c.width, c.text, 238), c.lines) << c.text << " " << c.width;
    }
}

TEST(WrapText, TwoByteCharactersStayWhole) {
    UnitDevice device;
    // Shift-JIS: 0x83 0xAE is one character whose second byte is the separator
    // byte; it neither splits the text nor is cut in two.
    const std::string kata = "\x83\xAE";
    const Lines lines = wrapText(device, 2, kata + kata + kata, 128);
    EXPECT_EQ(lines, (Lines{kata + kata, kata}));
    // In a one-byte code page the same byte is a separator.
    EXPECT_EQ(wrapText(device, 2, kata + "b", 238), (Lines{"\x83", "b"}));
}

TEST(WrapText, LinesAreTheFileBytesAndMeasuredDecoded) {
    UnitDevice device;
    // windows-1250: 0x9A is "š", one character of one unit.
    const Lines lines = wrapText(device, 3, "\x9A\x9A\x9A\x9A", 238);
    EXPECT_EQ(lines, (Lines{"\x9A\x9A\x9A", "\x9A"}));
    EXPECT_EQ(decodeText("\x9A", 238), QString::fromUtf8("š"));
    EXPECT_EQ(decodeText("\xE8", 204), QString::fromUtf8("и"));
}

TEST(WrapText, ALongTextEnds) {
    UnitDevice device;
    const std::string text(498, 'x');
    const Lines lines = wrapText(device, 10, text, 238);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(lines.back(), std::string(8, 'x'));
}

} // namespace
} // namespace tf
