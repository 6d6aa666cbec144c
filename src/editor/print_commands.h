#pragma once
// The File menu's Print and Print Preview items: the picture size, the print
// dialog (printer, page range, copies), the print-out on the main window's
// printer, the preview's pages, and the print request the preview hands back.
// Every item ends by showing the editor's sequence again, because laying out
// pages repaints every sequence on the canvas.

#include "output/page_target.h"
#include "output/printout_layout.h"

#include <functional>
#include <memory>

class QPrinter;

namespace tf {

class MainWindowModel;
class PictureSurface;

class PrintCommands {
public:
    // Makes the printer target of a print-out; copiesInOneDocument when the
    // printer writes a file, which holds one document.
    using TargetFactory =
        std::function<std::unique_ptr<PrinterTarget>(QPrinter& printer, bool copiesInOneDocument)>;

    explicit PrintCommands(MainWindowModel& model);

    // Shows the print preview window modally (frmDrawPreview); it returns when
    // the window has closed.
    void setShowPreview(std::function<void()> showPreview) {
        m_showPreview = std::move(showPreview);
    }
    // Tests print on a target of their own; by default the printer is drawn on.
    void setTargetFactory(TargetFactory factory) { m_targetFactory = std::move(factory); }

    bool smallPictures() const { return m_smallPictures; }
    void setSmallPictures(bool small) { m_smallPictures = small; }
    // Set by the preview's Print button; tested and cleared by the preview items.
    bool printRequested = false;

    // The number of pages for the current picture size.
    int PageCtn() const;
    // The print command: the print dialog, then the print-out once per copy.
    void printDrawing();
    // Draws page `page` of the print-out into the preview's page picture.
    void makePrintPreviewPage(PictureSurface& target, int page);
    // The printable page of the printer in twips, as the preview sizes its pictures.
    QSizeF pageSizeTwips() const;

    void mnuFilePrintBig_Click() { printItem(false); }
    void mnuFilePrintSmall_Click() { printItem(true); }
    void mnuFilePrinPreviewBigPictures_Click() { previewItem(false); }
    void mnuFilePrinPreviewSmallPictures_Click() { previewItem(true); }

    PrintoutLayout& layout() { return m_layout; }

private:
    void printItem(bool small);
    void previewItem(bool small);
    // seqCurr = s - 1 and Next: sequence s is shown again.
    void showSequenceAgain(int s);
    void printCopies(int first, int last, int copies);

    MainWindowModel& m_model;
    PrintoutLayout m_layout;
    bool m_smallPictures = false;
    std::function<void()> m_showPreview;
    TargetFactory m_targetFactory;
};

} // namespace tf
