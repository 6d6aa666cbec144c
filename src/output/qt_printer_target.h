#pragma once
// The print-out's printer: a QPrinter drawn on with a QPainter, in points.
//
// A document begins with the first output (the painter starts then), so a
// pass that outputs nothing prints nothing, and a page break is made only
// when more output follows it. Copies of a print-out to a PDF file cannot be
// separate documents (a second one would replace the first), so with
// copiesInOneDocument the end of a document only starts a new page, and
// finish() ends the one document.

#include "output/page_target.h"
#include "output/printer_text.h"

#include <QPainter>

class QPrinter;

namespace tf {

class QtPrinterTarget : public PrinterTarget {
public:
    explicit QtPrinterTarget(QPrinter& printer, bool copiesInOneDocument = false);
    ~QtPrinterTarget() override;
    QtPrinterTarget(const QtPrinterTarget&) = delete;
    QtPrinterTarget& operator=(const QtPrinterTarget&) = delete;

    void setFont(const PageFont& font) override;
    const PageFont& font() const override { return m_measure.font(); }
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    void printText(double x, double y, const QString& text) override;
    void paintPicture(const QImage& picture, double x, double y, double w, double h) override;

    double pageWidth() const override;
    double pageHeight() const override;
    void newPage() override;
    void endDocument() override;
    void abortDocument() override;

    void finish() override;
    // Documents begun so far.
    int documents() const { return m_documents; }

private:
    // Starts the document when none is open and makes a pending page break;
    // throws PrintError when the printer cannot take it.
    void beginOutput();

    QPrinter& m_printer;
    PrinterTextDevice m_measure;
    QPainter m_painter;
    bool m_copiesInOneDocument = false;
    bool m_pendingPage = false;
    int m_documents = 0;
};

} // namespace tf
