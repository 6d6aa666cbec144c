#include "output/qt_printer_target.h"

#include "output/printout_layout.h"
#include "output_rig.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tf {
namespace {

// The number of pages of a PDF file that Qt wrote.
int pdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QString text = QString::fromLatin1(f.readAll());
    return static_cast<int>(
        text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![s\\w])"))));
}

struct PdfRig {
    PdfRig() : rig(test::writeDrawing(dir, test::DrawingSpec{})), layout(rig.sequenceCanvas(), {}) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("out.pdf"));
    }
    QTemporaryDir dir;
    test::OutputRig rig;
    PrintoutLayout layout;
    QPrinter printer{QPrinter::HighResolution};
};

TEST(QtPrinterTarget, PrintsPagesToAPdfFile) {
    PdfRig t;
    QtPrinterTarget target(t.printer);
    EXPECT_GT(target.pageWidth(), 500);
    t.layout.printPages(target, false, 1, 2);
    EXPECT_EQ(target.documents(), 1);
    EXPECT_EQ(pdfPages(t.printer.outputFileName()), 2);
}

TEST(QtPrinterTarget, APageBreakBeforeTheEndAddsNoSheet) {
    PdfRig t;
    QtPrinterTarget target(t.printer);
    t.layout.printPages(target, false, 1, 1);
    EXPECT_EQ(pdfPages(t.printer.outputFileName()), 1);
}

TEST(QtPrinterTarget, CopiesFollowOneAnotherInOneFile) {
    PdfRig t;
    {
        QtPrinterTarget target(t.printer, true);
        t.layout.printPages(target, false, 1, 2);
        t.layout.printPages(target, false, 1, 2);
        target.finish();
        EXPECT_EQ(target.documents(), 1);
    }
    EXPECT_EQ(pdfPages(t.printer.outputFileName()), 4);
}

TEST(QtPrinterTarget, AFileThatCannotBeWrittenIsAnError) {
    PdfRig t;
    t.printer.setOutputFileName(t.dir.filePath("missing/out.pdf"));
    QtPrinterTarget target(t.printer);
    EXPECT_THROW(t.layout.printPages(target, false, 1, 1), PrintError);
    target.abortDocument();
    EXPECT_FALSE(QFile::exists(t.printer.outputFileName()));
}

} // namespace
} // namespace tf
