#include "output/html_text.h"

#include "export_fixture.h"

namespace tf::test {
namespace {

TEST(HtmlText, CharsetNamesOfTheTableAndTheFallback) {
    const struct {
        int charset;
        const char* name;
    } cases[] = {
        {128, "Windows-932"},  {129, "Windows-949"},  {134, "Windows-936"},  {136, "Windows-950"},
        {161, "Windows-1253"}, {162, "Windows-1254"}, {163, "Windows-1258"}, {177, "Windows-1255"},
        {178, "Windows-1256"}, {186, "Windows-1257"}, {204, "Windows-1251"}, {222, "Windows-874"},
        {238, "Windows-1250"}, {0, "Windows-1252"},   {1, "Windows-1252"},   {2, "Windows-1252"},
        {255, "Windows-1252"}, {-1, "Windows-1252"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(htmlCharsetName(c.charset), c.name) << c.charset;
    }
}

TEST(HtmlText, GetHtmlCharsetReadsTheDrawingsFontKey) {
    QTemporaryDir dir;
    const QString path = dir.filePath("d.rzf");
    const std::string file = QFile::encodeName(path).toStdString();
    writeFileBytes(path, "[Config]\r\nfont=Courier New,204,\r\n");
    EXPECT_EQ(getHtmlCharset(file), "Windows-1251");
    writeFileBytes(path, "[Config]\r\ncourt=1\r\n");
    EXPECT_EQ(getHtmlCharset(file), "Windows-1250");
    EXPECT_EQ(getHtmlCharset(QFile::encodeName(dir.filePath("missing.rzf")).toStdString()),
              "Windows-1250");
}

TEST(HtmlText, HeadToHtmlTurnsSeparatorsIntoBreaksAndEscapesThePieces) {
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"one\xAEtwo\xAEthree", "one<BR>two<BR>three"},
        {"one\xAE", "one<BR>"},
        {"\xAE\xAE", "<BR><BR>"},
        {"plain", "plain"},
        {"", ""},
        {"a<b\xAE\"c\"&d>", "a&lt;b<BR>&quot;c&quot;&amp;d&gt;"},
        // "&lt;" in a drawing is text, not a reference.
        {"&lt;", "&amp;lt;"},
    };
    for (const auto& c : cases) {
        std::string text = c.in;
        headToHtml(text, 238);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(HtmlText, DoubleByteCharactersAreNeverTakenApart) {
    // Shift-JIS: 0x83 0x5C is one katakana whose second byte is "\" in ASCII;
    // 0x82 0xAE is one character whose second byte is the separator's code.
    const std::string text = "\x83\x5C<\x82\xAE\xAE";
    EXPECT_EQ(codePageCharacters(text, 128),
              (std::vector<std::string>{"\x83\x5C", "<", "\x82\xAE", "\xAE"}));
    std::string head = text;
    headToHtml(head, 128);
    EXPECT_EQ(head, "\x83\x5C&lt;\x82\xAE<BR>");
    // A lead byte at the very end stands alone; in single-byte code pages
    // every byte is a character.
    EXPECT_EQ(codePageCharacters("a\x82", 128), (std::vector<std::string>{"a", "\x82"}));
    EXPECT_EQ(codePageCharacters("\x82\xAE", 238), (std::vector<std::string>{"\x82", "\xAE"}));
}

} // namespace
} // namespace tf::test
