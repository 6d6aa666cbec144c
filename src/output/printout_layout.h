#pragma once
// The print-out of a whole drawing: the page count and the one layout pass
// that puts the pages on the printer or one page into a preview picture.
//
// Page 1 opens with the header (logo, title, headline); then every sequence in
// order is a picture in a grid of cells, each row of pictures followed by a
// row with the notes of the same sequences; every page ends with the footer
// "Page p of n". Both targets get the same positions, fonts and line breaks:
// everything but the preview's title is measured on the printer.
//
// A pass repaints every sequence it places on the editor's canvas
// (renderSequence) and leaves the last one shown; the caller shows the
// editor's sequence again afterwards.

#include "output/page_geometry.h"
#include "output/page_target.h"
#include "output/render_sequence.h"

#include <QImage>

#include <string>

namespace tf {

class PrintoutLayout {
public:
    // logo: the picture at the top left of page 1.
    PrintoutLayout(SequenceCanvas canvas, QImage logo);

    // The number of pages for the drawing's sequences and court.
    int PageCtn(bool smallPictures) const;

    // One document on the printer with pages fromPage to toPage (1 <= fromPage
    // <= toPage). Every sequence of the drawing is repainted, also those on
    // pages outside the range. An error (PrintError) ends the pass and reaches
    // the caller, which abandons the document.
    void printPages(PrinterTarget& printer, bool smallPictures, int fromPage, int toPage);

    // Lays the pages out from page 1 up to `page` into the preview picture and
    // leaves that page drawn in it (an empty picture for a page past the last
    // one). Texts are measured on the printer, the title on the picture. The
    // picture gets its own scale back, also when the pass fails.
    void makePrintPreviewPage(PreviewTarget& target, PrinterTarget& printer, bool smallPictures,
                              int page);

    PageGeometry geometry(const PrinterTarget& printer, bool smallPictures) const;

private:
    struct Pass;
    void run(Pass& pass);

    SequenceCanvas m_canvas;
    QImage m_logo;
};

// The texts of the footer.
QString footerText(int page, int pages);

} // namespace tf
