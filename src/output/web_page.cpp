// The web page of the export, line by line.
#include "output/exporter.h"

#include "document/drawing_settings.h"
#include "document/notes.h"
#include "document/profile_access.h"
#include "output/bitmap_file.h"
#include "output/html_text.h"
#include "output/wrap_text.h"
#include "resources/product_info.h"

#include <string_view>
#include <vector>

namespace tf {

namespace {

constexpr int kTextBuffer = 500;

// The drawing's texts for the page, as the file holds them.
struct PageTexts {
    std::string title;
    std::string headline;
    std::vector<std::string> notes; // notes[k - 1] of sequence k
};

PageTexts readPageTexts(const std::string& drawingFile, int charset, int n) {
    PageTexts texts;
    const ProfileAccess file(drawingFile, charset);
    file.readSession({"Config"}, [&](const ProfileAccess& access) {
        texts.title = access.readProfileRaw("Config", "txttitle", kTextBuffer);
        texts.headline = access.readProfileRaw("Config", "txthead", kTextBuffer);
        for (int k = 1; k <= n; ++k) {
            texts.notes.push_back(access.readProfileRaw("Config", noteKey(k), kTextBuffer));
        }
    });
    return texts;
}

class PageLines {
public:
    void line(std::string_view text) {
        m_page += text;
        m_page += "\r\n";
    }
    void emptyLine() { m_page += "\r\n"; }
    std::string take() { return std::move(m_page); }

private:
    std::string m_page;
};

// Canvas pixels (15 twips) in points (20 twips).
constexpr double kPointsPerPixel = 15.0 / 20.0;

bool isWideCourt(int court) {
    return court == 3 || court == 6 || court == 9;
}

} // namespace

std::vector<std::string> Exporter::noteLines(const std::string& note) {
    const int charset = m_env.state.fontCharset;
    TextDevice& printer = m_env.printer();
    const double width = m_env.canvas.width() * kPointsPerPixel;
    if (printer.textWidth(decodeText(note, charset)) <= width) {
        return {note};
    }
    return wrapText(printer, width, note, charset);
}

std::string Exporter::composeWebPage(const std::string& folder, std::string& failedFile,
                                     std::string& error) {
    const DrawingState& state = m_env.state;
    const int charset = state.fontCharset;
    const int cols = isWideCourt(state.court) ? 1 : 2;
    const int n = m_env.countSequences();
    const int pictureRows = n / cols + (n % cols != 0 ? 1 : 0);
    const PageTexts texts = readPageTexts(state.drawingFile, charset, n);
    const std::string web = product::kWebAddress;
    // The printer's font: the one a print-out leaves it in, its grid font.
    PageFont gridFont;
    gridFont.face = QString::fromStdString(readFontSetting(state.drawingFile).face);
    gridFont.charset = charset;
    gridFont.size = 8;
    gridFont.bold = false;
    m_env.printer().setFont(gridFont);

    PageLines page;
    page.line("<html>");
    page.emptyLine();
    page.line("<head>");
    page.line("<title>tactiForm report - " + web + "</title>");
    page.line("<meta http-equiv=Content-Type content=\"text/html; charset=" +
              getHtmlCharset(state.drawingFile).toStdString() + "\">");
    page.line("<meta name=\"GENERATOR\" content=\"gx 9.0\">");
    page.line("<meta name=\"keywords\" content=\"" + web +
              ",Tactiform,basketball,coach,coaching,plays,playbook,drills,tactics,offense,"
              "defense,sport,training\">");
    page.line("<meta name=\"description\" content=\"" + web +
              ",Tactiform basketball plays and drills,coaching,tactics,sport,training\">");
    page.line("</head>");
    page.line("<body>");

    failedFile = folder + std::string(kLogoFileName);
    error = writeBitmapFile(m_env.logo, failedFile);
    if (!error.empty()) {
        return {};
    }
    page.line("<img src=\"" + std::string(kLogoFileName) + "\" alt=\" -Tactiform Logo- \">");
    if (!texts.title.empty()) {
        page.line("<H2 ALIGN=CENTER>" + escapeMarkup(texts.title, charset) + "</H2>");
    }
    page.line("<BR>");
    if (!texts.headline.empty()) {
        std::string headline = texts.headline;
        headToHtml(headline, charset);
        page.line("<H4 ALIGN=LEFT>" + headline + "</H4>");
    }
    page.line("<table border=\"0\" width=\"100%\" cellspacing=\"0\" align=\"left\" "
              "cellpadding=\"0\">");
    page.line("<tr height=\"30\"> <td> </td><td> </td> </tr>");

    int k = 1;
    int kn = 1;
    bool pictureRow = true;
    for (int row = 1; row <= 2 * pictureRows; ++row) {
        page.line("<tr>");
        for (int c = 1; c <= cols; ++c) {
            page.line("     <td>");
            if (pictureRow) {
                if (k <= n) {
                    const std::string name = saveSequencePicture(k, folder, error);
                    if (!error.empty()) {
                        failedFile = folder + "img" + std::to_string(k) + ".bmp";
                        return {};
                    }
                    page.line("<img src=\"" + name + "\" alt=\" -Tactiform sequence- \">");
                    ++k;
                }
            } else {
                if (kn <= n) {
                    const std::string& note = texts.notes[static_cast<std::size_t>(kn - 1)];
                    if (!note.empty()) {
                        const std::vector<std::string> lines = noteLines(note);
                        for (std::size_t i = 0; i < lines.size(); ++i) {
                            page.line(escapeMarkup(lines[i], charset) +
                                      (i + 1 < lines.size() ? "<br>" : ""));
                        }
                    }
                    ++kn;
                }
                if (c == cols) {
                    page.line("<tr height=\"15\"><td> </td><td> </td> </tr>");
                }
            }
            page.line("     </td>");
        }
        page.line("</tr>");
        pictureRow = !pictureRow;
    }
    page.line("</table>");
    page.line("</body>");
    page.line("</html>");
    failedFile.clear();
    return page.take();
}

} // namespace tf
