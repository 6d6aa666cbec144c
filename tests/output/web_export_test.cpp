#include "output/bitmap_file.h"
#include "output/exporter.h"

#include "export_fixture.h"

#include <QImage>
#include <QStringList>

#include <optional>

#include <sys/stat.h>

namespace tf::test {
namespace {

std::vector<std::string> pageLines(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(page.substr(start, end - start));
    }
    EXPECT_EQ(start, page.size()) << "the page ends with a line without CR LF";
    return lines;
}

// The lines of the table, from the first "<tr>" after the spacer row;
// nothing when the page has no table.
std::optional<std::vector<std::string>> tableRows(const std::string& page) {
    std::vector<std::string> lines = pageLines(page);
    auto first =
        std::find(lines.begin(), lines.end(), "<tr height=\"30\"> <td> </td><td> </td> </tr>");
    auto last = std::find(lines.begin(), lines.end(), "</table>");
    if (first == lines.end() || last == lines.end() || last < first) {
        return std::nullopt;
    }
    return std::vector<std::string>(first + 1, last);
}

class WebExport : public ExportFixture {
protected:
    void exportTo(const QString& name) {
        services.queueFile(out(name));
        makeExporter().exportWebPage();
    }
};

TEST_F(WebExport, ThreeSequencesOnANormalCourtGiveTheWholePageLineByLine) {
    openDrawing("three_normal.rzf");
    makeOutFolder();
    exportTo("report.html");

    const std::vector<std::string> expected = pageLines(outputFixture("three_normal.html"));
    const std::vector<std::string> actual = pageLines(readFileBytes(out("report.html")));
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i], expected[i]) << "line " << i + 1;
    }
    EXPECT_EQ(readFileBytes(out("report.html")), outputFixture("three_normal.html"));
    EXPECT_EQ(outFiles(), QStringList({"Tactiformlogo.bmp", "img1.bmp", "img2.bmp", "img3.bmp",
                                       "report.html"}));
    EXPECT_TRUE(services.messages().empty());

    // Each picture is its own sequence at the canvas's pixel size; the logo is the logo.
    for (int k = 1; k <= 3; ++k) {
        const QImage picture(out(QStringLiteral("img%1.bmp").arg(k)));
        ASSERT_EQ(picture.size(), QSize(40, 30)) << k;
        EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, qRgbOf(sequenceColor(k))) << k;
    }
    const QImage logo(out("Tactiformlogo.bmp"));
    EXPECT_EQ(logo.size(), QSize(173, 53));
    EXPECT_EQ(logo.pixel(0, 0) & 0xFFFFFF, 0x010203u);
    EXPECT_EQ(rendered, (std::vector<int>{1, 2, 3}));
}

TEST_F(WebExport, SaveDialogHasTheFilterAndTitleAndCancelWritesNothing) {
    openDrawing("three_normal.rzf");
    makeOutFolder();
    services.queueFileCancel();
    makeExporter().exportWebPage();
    ASSERT_EQ(services.saveFileRequests().size(), 1u);
    EXPECT_EQ(services.saveFileRequests()[0].filter, "Web Page(*.html)|*.html");
    EXPECT_EQ(services.saveFileRequests()[0].filterIndex, 1);
    EXPECT_EQ(services.saveFileRequests()[0].title, "Select name of web page");
    EXPECT_TRUE(outFiles().isEmpty());
    EXPECT_TRUE(rendered.empty());
}

TEST_F(WebExport, AWideCourtHasOneCellPerRow) {
    openDrawing("two_wide.rzf");
    makeOutFolder();
    exportTo("wide.html");
    const std::vector<std::string> rows = tableRows(readFileBytes(out("wide.html"))).value();
    const std::vector<std::string> expected = {
        "<tr>",
        "     <td>",
        "<img src=\"img1.bmp\" alt=\" -Tactiform sequence- \">",
        "     </td>",
        "</tr>",
        "<tr>",
        "     <td>",
        "one",
        "<tr height=\"15\"><td> </td><td> </td> </tr>",
        "     </td>",
        "</tr>",
        "<tr>",
        "     <td>",
        "<img src=\"img2.bmp\" alt=\" -Tactiform sequence- \">",
        "     </td>",
        "</tr>",
        "<tr>",
        "     <td>",
        "two",
        "<tr height=\"15\"><td> </td><td> </td> </tr>",
        "     </td>",
        "</tr>"};
    EXPECT_EQ(rows, expected);
    // Without title, headline and font key: no H2 and H4 lines, and Windows-1250.
    const std::vector<std::string> lines = pageLines(readFileBytes(out("wide.html")));
    EXPECT_EQ(lines[4],
              "<meta http-equiv=Content-Type content=\"text/html; charset=Windows-1250\">");
    EXPECT_EQ(lines[10], "<img src=\"Tactiformlogo.bmp\" alt=\" -Tactiform Logo- \">");
    EXPECT_EQ(lines[11], "<BR>");
    EXPECT_EQ(lines[12].rfind("<table ", 0), 0u);
}

std::string drawingWith(const std::string& config, int frames) {
    std::string text = "Tactiform drawing\r\n\r\n[Config]\r\ncourt=1\r\n" + config;
    for (int k = 1; k <= frames; ++k) {
        text += "[Frame" + std::to_string(k) + "]\r\nframe=" + std::to_string(k) + "\r\n";
    }
    return text;
}

TEST_F(WebExport, TitleHeadlineAndNotesCarryNoMarkupIntoThePage) {
    useDrawingBytes(drawingWith("txtTitle=A&B \"x\"\r\n"
                                "txtHead=<b>bold</b>\xAEsecond\xAE"
                                "third\xAE\r\n"
                                "Notes1=<script>alert(1)</script>\r\n",
                                1));
    makeOutFolder();
    exportTo("safe.html");
    const std::string page = readFileBytes(out("safe.html"));
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("<b>"), std::string::npos);
    const std::vector<std::string> lines = pageLines(page);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "<H2 ALIGN=CENTER>A&amp;B &quot;x&quot;</H2>"),
              lines.end());
    // Two separators inside and one at the end: three "<BR>", the last one trailing.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "<H4 ALIGN=LEFT>&lt;b&gt;bold&lt;/b&gt;<BR>second<BR>third<BR></H4>"),
              lines.end());
    // The note is 30 characters: exactly the canvas width, one line.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "&lt;script&gt;alert(1)&lt;/script&gt;"),
              lines.end());
}

TEST_F(WebExport, ALongNoteIsBrokenOnItsRawTextThenEscaped) {
    // 31 characters, one more than the canvas width: broken after 30.
    useDrawingBytes(drawingWith("Notes1=<<<<<<<<<<<<<<<<<<<<<<<<<<<<<&>\r\n", 1));
    makeOutFolder();
    exportTo("long.html");
    const std::vector<std::string> rows = tableRows(readFileBytes(out("long.html"))).value();
    std::string lt30;
    for (int i = 0; i < 29; ++i) {
        lt30 += "&lt;";
    }
    lt30 += "&amp;";
    const std::vector<std::string> noteRow = {"<tr>", "     <td>", lt30 + "<br>", "&gt;"};
    // Two cells of the picture row (7 lines) come first.
    ASSERT_GE(rows.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(rows.begin() + 7, rows.begin() + 11), noteRow);
    // Measured in the print-out's grid font: the drawing's face at 8 points.
    EXPECT_EQ(measure.font().face, "Arial");
    EXPECT_EQ(measure.font().size, 8);
    EXPECT_FALSE(measure.font().bold);
}

TEST_F(WebExport, LongNoteLinesKeepTheDrawingsBytes) {
    // windows-1250 bytes that are no characters in it (0x81) or are letters
    // (0x9A) go into the page as they are.
    std::string note = "\x9A";
    for (int i = 0; i < 30; ++i) {
        note += i == 10 ? '\x81' : 'a';
    }
    useDrawingBytes(drawingWith("Notes1=" + note + "\r\n", 1));
    makeOutFolder();
    exportTo("bytes.html");
    const std::vector<std::string> rows = tableRows(readFileBytes(out("bytes.html"))).value();
    ASSERT_GE(rows.size(), 11u);
    EXPECT_EQ(rows[9], note.substr(0, 30) + "<br>");
    EXPECT_EQ(rows[10], note.substr(30));
}

TEST_F(WebExport, NoToTheOverwriteQuestionAsksForANameAgainAndYesReplaces) {
    openDrawing("three_normal.rzf");
    makeOutFolder();
    writeFileBytes(out("old.html"), "old page");
    services.queueFile(out("old.html"));
    services.queueMessageAnswer(MsgAnswer::No);
    services.queueFile(out("old.html"));
    services.queueMessageAnswer(MsgAnswer::Yes);
    makeExporter().exportWebPage();

    ASSERT_EQ(services.saveFileRequests().size(), 2u);
    ASSERT_EQ(services.messages().size(), 2u);
    for (const MessageRequest& m : services.messages()) {
        EXPECT_EQ(m.text, "File exist.Overwrite ?");
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_TRUE(m.title.isEmpty() || m.title == "Tactiform");
    }
    EXPECT_EQ(readFileBytes(out("old.html")), outputFixture("three_normal.html"));
}

TEST_F(WebExport, NoThenCancelLeavesTheOldPage) {
    openDrawing("three_normal.rzf");
    makeOutFolder();
    writeFileBytes(out("old.html"), "old page");
    services.queueFile(out("old.html"));
    services.queueMessageAnswer(MsgAnswer::No);
    services.queueFileCancel();
    makeExporter().exportWebPage();
    EXPECT_EQ(readFileBytes(out("old.html")), "old page");
    EXPECT_EQ(outFiles(), QStringList({"old.html"}));
}

TEST_F(WebExport, AReadOnlyFolderIsToldOnceAndKeepsTheOldPage) {
    openDrawing("three_normal.rzf");
    makeOutFolder();
    writeFileBytes(out("old.html"), "old page");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("out")).constData(), 0555), 0);
    services.queueFile(out("old.html"));
    services.queueMessageAnswer(MsgAnswer::Yes);
    makeExporter().exportWebPage();
    ::chmod(QFile::encodeName(dir.filePath("out")).constData(), 0755);

    ASSERT_EQ(services.messages().size(), 2u);
    const MessageRequest& told = services.messages()[1];
    EXPECT_EQ(told.icon, MsgIcon::Critical);
    EXPECT_TRUE(told.text.contains(out("old.html"))) << told.text.toStdString();
    EXPECT_TRUE(told.text.contains("read-only")) << told.text.toStdString();
    EXPECT_EQ(readFileBytes(out("old.html")), "old page");
    EXPECT_EQ(outFiles(), QStringList({"old.html"}));
}

TEST_F(WebExport, APictureThatCannotBeWrittenStopsTheExportWithOneMessage) {
    openDrawing("three_normal.rzf");
    makeOutFolder();
    writeFileBytes(out("report.html"), "old page");
    // A folder in the place of the second picture.
    ASSERT_TRUE(QDir(dir.filePath("out")).mkdir("img2.bmp"));
    services.queueFile(out("report.html"));
    services.queueMessageAnswer(MsgAnswer::Yes);
    makeExporter().exportWebPage();
    ASSERT_EQ(services.messages().size(), 2u);
    EXPECT_TRUE(services.messages()[1].text.contains(out("img2.bmp")));
    EXPECT_EQ(readFileBytes(out("report.html")), "old page");
    EXPECT_EQ(rendered, (std::vector<int>{1, 2}));
}

TEST_F(WebExport, TheCharsetLineNamesTheDrawingsCodePage) {
    const struct {
        const char* fontLine;
        const char* charset;
    } cases[] = {
        {"font=Arial,0,\r\n", "Windows-1252"},   {"font=Arial,204,\r\n", "Windows-1251"},
        {"font=Arial,238,\r\n", "Windows-1250"}, {"", "Windows-1250"},
        {"font=Tahoma,x,\r\n", "Windows-1250"},  {"font=MS Mincho,128,\r\n", "Windows-932"},
        {"font=Arial,77,\r\n", "Windows-1252"},
    };
    makeOutFolder();
    for (const auto& c : cases) {
        useDrawingBytes(drawingWith(c.fontLine, 1));
        exportTo("cs.html");
        const std::vector<std::string> lines = pageLines(readFileBytes(out("cs.html")));
        ASSERT_GT(lines.size(), 4u);
        EXPECT_EQ(lines[4], std::string("<meta http-equiv=Content-Type content=\"text/html; "
                                        "charset=") +
                                c.charset + "\">")
            << c.fontLine;
        QFile::remove(out("cs.html"));
    }
}

TEST_F(WebExport, ADrawingWithoutSequencesGivesAnEmptyTable) {
    useDrawingBytes(drawingWith("", 0));
    makeOutFolder();
    exportTo("empty.html");
    const std::optional<std::vector<std::string>> rows =
        tableRows(readFileBytes(out("empty.html")));
    ASSERT_TRUE(rows.has_value()) << "the page has no table";
    EXPECT_TRUE(rows->empty());
    // A page without the table is told apart from an empty one.
    EXPECT_FALSE(tableRows("<html>\r\n<body>\r\n</body>\r\n</html>\r\n").has_value());
    EXPECT_EQ(outFiles(), QStringList({"Tactiformlogo.bmp", "empty.html"}));
}

} // namespace
} // namespace tf::test
