#include "output/printout_layout.h"

#include "document/drawing_settings.h"
#include "document/notes.h"
#include "document/profile_access.h"
#include "output/wrap_text.h"
#include "platform/rounding.h"

namespace tf {

namespace {

// Texts of the "Config" section are read with a 500-character buffer.
constexpr int kTextBuffer = 500;
constexpr double kLogoTop = 30;
constexpr double kLogoWidth = 130;
constexpr double kLogoHeight = 40;
constexpr double kTitleMinLeft = 130;

// The fonts of the print-out: the drawing's face and character set in the
// sizes of the header and the grid.
PageFont fontOf(const FontSetting& setting, double size, bool bold) {
    PageFont f;
    f.face = QString::fromStdString(setting.face);
    f.charset = setting.charset;
    f.size = size;
    f.bold = bold;
    return f;
}

} // namespace

QString footerText(int page, int pages) {
    return QStringLiteral("Page %1 of %2").arg(page).arg(pages);
}

// One pass: on the printer (preview false) pages fromPage to toPage are output;
// on the preview every page up to `page` is drawn, and all but that page
// cleared again.
struct PrintoutLayout::Pass {
    PageTarget& out;
    PrinterTarget& printer;
    PreviewTarget* preview = nullptr;
    bool smallPictures = false;
    int fromPage = 1;
    int toPage = 1;
    int page = 1; // the preview's page

    bool outputs(int p) const { return preview != nullptr || (fromPage <= p && p <= toPage); }
    // Sets the font on the target and, on the preview, on the printer too.
    void setFont(const PageFont& f) const {
        out.setFont(f);
        if (preview != nullptr) {
            printer.setFont(f);
        }
    }
};

PrintoutLayout::PrintoutLayout(SequenceCanvas canvas, QImage logo)
    : m_canvas(canvas), m_logo(std::move(logo)) {}

int PrintoutLayout::PageCtn(bool smallPictures) const {
    return pageCount(m_canvas.store.countSequences(), m_canvas.state.court, smallPictures);
}

PageGeometry PrintoutLayout::geometry(const PrinterTarget& printer, bool smallPictures) const {
    return pageGeometry(m_canvas.store.countSequences(), m_canvas.state.court, smallPictures,
                        printer.pageWidth(), printer.pageHeight());
}

void PrintoutLayout::printPages(PrinterTarget& printer, bool smallPictures, int fromPage,
                                int toPage) {
    Pass pass{printer, printer};
    pass.smallPictures = smallPictures;
    pass.fromPage = fromPage;
    pass.toPage = toPage;
    run(pass);
    printer.endDocument();
}

void PrintoutLayout::makePrintPreviewPage(PreviewTarget& target, PrinterTarget& printer,
                                          bool smallPictures, int page) {
    Pass pass{target, printer, &target};
    pass.smallPictures = smallPictures;
    pass.page = page;
    target.beginPass();
    try {
        run(pass);
    } catch (const std::exception&) {
        // The preview shows what was drawn up to the failure.
    }
    target.endPass();
}

void PrintoutLayout::run(Pass& pass) {
    PageTarget& out = pass.out;
    PrinterTarget& printer = pass.printer;
    const PageGeometry g = geometry(printer, pass.smallPictures);
    const ProfileAccess file(m_canvas.state.drawingFile, m_canvas.state.fontCharset);
    const FontSetting setting = readFontSetting(m_canvas.state.drawingFile);
    const int charset = setting.charset;
    const auto readText = [&file](const std::string& key) {
        return file.readProfileRaw("Config", key, kTextBuffer);
    };

    PageFont base = out.font();
    base.face = QString::fromStdString(setting.face);
    base.charset = charset;
    pass.setFont(base);

    const bool header = pass.preview != nullptr ? pass.page == 1 : pass.fromPage == 1;
    if (header) {
        out.paintPicture(m_logo, g.lm, kLogoTop, kLogoWidth, kLogoHeight);
        const std::string title = readText("txttitle");
        double y = g.tm;
        int h = 0;
        if (!title.empty()) {
            const QString text = decodeText(title, charset);
            out.setFont(fontOf(setting, 14, true));
            double left = (g.pageW - out.textWidth(text)) / 2;
            if (left < kTitleMinLeft) {
                left = kTitleMinLeft;
            }
            out.printText(left, g.tm, text);
            h = roundHalfEven(out.textHeight(text));
            y = g.tm + h;
        }
        y += 2 * h;
        const std::string headline = readText("txthead");
        if (!headline.empty()) {
            pass.setFont(fontOf(setting, 12, false));
            const int hh = roundHalfEven(printer.textHeight(decodeText(headline, charset)));
            for (const std::string& line :
                 wrapText(printer, g.pageW - 2 * g.lm, headline, charset)) {
                out.printText(g.lm, y, decodeText(line, charset));
                y += hh + hh / 4.0;
            }
        }
    }

    double y = kGridTop;
    pass.setFont(fontOf(setting, 8, false));
    const int th = roundHalfEven(printer.textHeight(QStringLiteral("WWW")));
    int k = 1;
    int kn = 1;
    int p = 1;
    bool pictureRow = true;
    const auto footer = [&] {
        const QString text = footerText(p, g.pages);
        const int fh = roundHalfEven(printer.textHeight(text));
        if (pass.outputs(p)) {
            out.printText((g.pageW - printer.textWidth(text)) / 2, g.pageH - 2 * fh, text);
        }
    };

    for (int row = 1; row <= g.totalRows; ++row) {
        for (int c = 1; c <= g.perRow; ++c) {
            const double x = g.columnX(c);
            if (pictureRow) {
                if (k <= g.sequences) {
                    const QImage picture = renderSequence(m_canvas, k);
                    if (pass.outputs(p)) {
                        out.paintPicture(picture, x, y, g.cellW, g.cellH);
                    }
                    ++k;
                }
            } else if (kn <= g.sequences) {
                const std::string note = readText(noteKey(kn));
                if (!note.empty() && pass.outputs(p)) {
                    const QString text = decodeText(note, charset);
                    if (printer.textWidth(text) > g.cellW) {
                        double ly = roundHalfEven(y);
                        for (const std::string& line : wrapText(printer, g.cellW, note, charset)) {
                            const QString lineText = decodeText(line, charset);
                            out.printText(x, ly, lineText);
                            ly = roundHalfEven(ly + printer.textHeight(lineText));
                        }
                    } else {
                        out.printText(x, y, text);
                    }
                }
                ++kn;
            }
        }
        if (pictureRow) {
            y += g.cellH + th;
        } else {
            y += 3 * th + (pass.smallPictures ? 2 * th : 0);
        }
        pictureRow = !pictureRow;

        if (row % g.rowsPerPage == 0 && row != g.totalRows) {
            footer();
            if (pass.preview == nullptr) {
                if (pass.outputs(p)) {
                    printer.newPage();
                }
            } else if (p == pass.page) {
                return;
            } else {
                pass.preview->clearPicture();
            }
            y = kGridTop;
            ++p;
        }
        if (row == g.totalRows) {
            footer();
            if (pass.preview != nullptr && pass.page > p) {
                pass.preview->clearPicture();
            }
        }
    }
}

} // namespace tf
