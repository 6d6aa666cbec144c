#include "editor/print_commands.h"

#include "editor/main_window_model.h"
#include "output/qt_printer_target.h"
#include "output/surface_preview_target.h"
#include "resources/art.h"

#include <QPageLayout>
#include <QPrinter>

namespace tf {

namespace {

const QString kPrintTitle = QStringLiteral("Tactiform Print");

} // namespace

PrintCommands::PrintCommands(MainWindowModel& model)
    : m_model(model), m_layout(SequenceCanvas{model.state(), model.store(), model.painter()},
                               art::image(QStringLiteral("imgLogoExport"))) {}

int PrintCommands::PageCtn() const {
    return m_layout.PageCtn(m_smallPictures);
}

QSizeF PrintCommands::pageSizeTwips() const {
    return m_model.printer().pageLayout().paintRect(QPageLayout::Point).size() * 20.0;
}

void PrintCommands::printDrawing() {
    QPrinter& printer = m_model.printer();
    PrintRequest request;
    request.printer = &printer;
    request.title = kPrintTitle;
    request.allowRange = true;
    PrintAnswer answer;
    for (;;) {
        const int pages = PageCtn();
        request.minPage = 1;
        request.maxPage = pages;
        request.fromPage = 1;
        request.toPage = pages;
        answer = m_model.services().choosePrint(request);
        if (answer.cancelled) {
            return; // nothing of it is printed
        }
        if (answer.fromPage <= answer.toPage) {
            break;
        }
        showMessage(m_model.services(), QStringLiteral("Select valid page range."),
                    MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
    }
    // The program prints each copy itself; a printer told to make copies too
    // would print copies times copies.
    printer.setCopyCount(1);
    printCopies(answer.fromPage, answer.toPage, std::max(1, answer.copies));
}

void PrintCommands::printCopies(int first, int last, int copies) {
    QPrinter& printer = m_model.printer();
    // A file holds one document: the copies follow one another in it.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    std::unique_ptr<PrinterTarget> target =
        m_targetFactory ? m_targetFactory(printer, toFile)
                        : std::make_unique<QtPrinterTarget>(printer, toFile);
    try {
        for (int copy = 0; copy < copies; ++copy) {
            m_layout.printPages(*target, m_smallPictures, first, last);
        }
        target->finish();
    } catch (const PrintError&) {
        target->abortDocument();
        // Printing that never started is said, rather than taken for done.
        const QString where =
            printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        showMessage(m_model.services(),
                    QStringLiteral("Cannot print to %1.")
                        .arg(where.isEmpty() ? QStringLiteral("the printer") : where),
                    MsgIcon::Critical, MsgButtons::Ok, kProgramTitle);
    } catch (const std::exception&) {
        target->abortDocument();
    }
}

void PrintCommands::makePrintPreviewPage(PictureSurface& target, int page) {
    QtPrinterTarget printer(m_model.printer());
    SurfacePreviewTarget preview(target);
    m_layout.makePrintPreviewPage(preview, printer, m_smallPictures, page);
}

void PrintCommands::showSequenceAgain(int s) {
    m_model.state().seqCurr = s - 1;
    m_model.sequences().cmdSeqNoUp_Click();
}

void PrintCommands::printItem(bool small) {
    // The item ends with the clock off; a playing animation stops at once, so
    // that its ticks do not paint over the canvas while the dialog is open.
    m_model.stopTimer();
    // The pass shows every sequence it prints on the canvas.
    m_model.clearLeftoverToolState();
    const int s = m_model.state().seqCurr;
    m_smallPictures = small;
    printDrawing();
    showSequenceAgain(s);
}

void PrintCommands::previewItem(bool small) {
    m_model.stopTimer();
    m_model.clearLeftoverToolState();
    const int s = m_model.state().seqCurr;
    m_smallPictures = small;
    if (m_showPreview) {
        m_showPreview();
    }
    showSequenceAgain(s);
    if (printRequested) {
        printRequested = false;
        printItem(small);
    }
}

} // namespace tf
