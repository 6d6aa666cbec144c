// Text values of a drawing in the code page of its character set.

#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CodePageTest, CharsetTable) {
    const std::pair<int, std::string> cases[] = {
        {238, "WINDOWS-1250"},    {204, "WINDOWS-1251"}, {0, "WINDOWS-1252"},
        {1, "WINDOWS-1252"},      {161, "WINDOWS-1253"}, {162, "WINDOWS-1254"},
        {163, "WINDOWS-1258"},    {177, "WINDOWS-1255"}, {178, "WINDOWS-1256"},
        {186, "WINDOWS-1257"},    {222, "WINDOWS-874"},  {128, "WINDOWS-31J"},
        {129, "CP949"},           {130, "JOHAB"},        {134, "WINDOWS-936"},
        {136, "CP950"},           {-1, "WINDOWS-1252"},  {239, "WINDOWS-1252"},
        {100000, "WINDOWS-1252"},
    };
    for (const auto& [charset, name] : cases) {
        EXPECT_EQ(tf::codePageOfCharset(charset), name) << charset;
    }
}

struct ConversionCase {
    std::string utf8;
    int charset;
    std::string bytes; // toCodePage's result
    bool fits;
};

TEST(CodePageTest, ToCodePageReplacesEachMissingCharacterByOneQuestionMark) {
    const ConversionCase cases[] = {
        {"\xC4\x8D\xC4\x87\xC5\xA1\xC4\x91\xC5\xBE \xC4\x8C\xC4\x86\xC5\xA0\xC4\x90\xC5\xBD", 238,
         "\xE8\xE6\x9A\xF0\x9E \xC8\xC6\x8A\xD0\x8E", true},
        // windows-1252 holds š and ž but not č, ć or đ.
        {"\xC4\x8D\xC4\x87\xC5\xA1\xC4\x91\xC5\xBE", 0, "??\x9A?\x9E", false},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 204, "\xCF\xF0\xE8\xE2\xE5\xF2", true},
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", 238, "??????", false},
        {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", 161, "\xD9\xEC\xDD\xE3\xE1", true},
        {"\xE2\x82\xAC", 0, "\x80", true},
        {"a\xF0\x9F\x98\x80z", 238, "a?z", false}, // an emoji outside the plane
        {"\xE4\xB8\xAD!", 238, "?!", false},       // a Chinese character
        {"\xE6\x97\xA5\xE6\x9C\xAC", 128, "\x93\xFA\x96{", true},
        {"ok\xFF\xC4", 238, "ok??", false}, // broken UTF-8
        {"", 238, "", true},
        {"plain, ASCII; 1=2", 204, "plain, ASCII; 1=2", true},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.utf8 + " / " + std::to_string(c.charset));
        EXPECT_EQ(tf::toCodePage(c.utf8, c.charset), c.bytes);
        EXPECT_EQ(tf::fitsCodePage(c.utf8, c.charset), c.fits);
        if (c.fits) {
            EXPECT_EQ(tf::fromCodePage(c.bytes, c.charset), c.utf8);
        }
    }
}

TEST(CodePageTest, UndefinedBytesBecomeReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(tf::fromCodePage("a\x81"
                               "b",
                               238),
              "a" + replacement + "b");
    EXPECT_EQ(tf::fromCodePage("\x81\x83\x88\x90\x98", 238),
              replacement + replacement + replacement + replacement + replacement);
    EXPECT_EQ(tf::fromCodePage("\x8D", 0), replacement);
    // A double-byte character cut off at the end.
    EXPECT_EQ(tf::fromCodePage("x\x93", 128), "x" + replacement);
    // Every byte of a single-byte code page that is defined comes back.
    std::string all;
    for (int b = 0x20; b < 0x80; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(tf::fromCodePage(all, 204), all);
}

TEST(CodePageTest, LetterBeforeAnUndefinedByteIsKept) {
    // Hebrew and Vietnamese hold a letter back until they know whether an
    // accent follows; an undefined byte after it must not swallow it.
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string bytes;
        int charset;
        std::string utf8;
    } const cases[] = {
        {"Hoa\x81!", 163, "Hoa" + replacement + "!"},
        {"a\xEC\x81", 163, "\xC3\xA1" + replacement}, // a with its acute, then the marker
        {"\xF9\xFF\xEB", 177, "\xD7\xA9" + replacement + "\xD7\x9B"},
        {"\xE0\xCA", 177, "\xD7\x90" + replacement}, // 0xCA is undefined in windows-1255
        {"Hoa", 163, "Hoa"},
        {"a\xCC", 163, "\xC3\xA0"}, // an accent at the end joins its letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tf::fromCodePage(c.bytes, c.charset), c.utf8) << c.charset;
    }
}

TEST(CodePageTest, JohabIsConvertedAsJohab) {
    // Hangul "han" (U+D55C) is 0xD065 in Johab and 0xC7D1 in the unified
    // Hangul code page.
    EXPECT_EQ(tf::toCodePage("\xED\x95\x9C", 130), "\xD0\x65");
    EXPECT_EQ(tf::fromCodePage("\xD0\x65x", 130), "\xED\x95\x9Cx");
    EXPECT_TRUE(tf::fitsCodePage("\xED\x95\x9C", 130));
    // Windows-1252 letters Johab does not hold become "?".
    EXPECT_EQ(tf::toCodePage("\xC2\xA6", 130), "?");
}

} // namespace
