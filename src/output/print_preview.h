#pragma once
// The print preview window's logic without its widgets: the page picture at
// the printer page's size, its five zoom copies (150 % of the area, then 100,
// 75, 50 and 25 % of each side), the page and zoom choices with the enabling
// of their buttons, and the scroll ranges of the viewport. The window
// (frmDrawPreview) shows the chosen copy and forwards its events here.

#include "platform/picture_surface.h"
#include "platform/services.h"

#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <array>
#include <functional>

namespace tf {

// A scroll bar's range and steps, in pixels.
struct ScrollRange {
    int maximum = 0;
    int smallStep = 1;
    int largeStep = 1;
};

// The range of a bar over a picture of `picture` pixels in a viewport of
// `viewport` pixels: maximum = the part that does not fit (0 when it all
// fits); small step the viewport over the maximum, at least 1; large step a
// twentieth of the maximum from a maximum of 40 on, never less than the small
// step.
ScrollRange scrollRange(double picture, double viewport);

class PrintPreview {
public:
    // What the preview needs of the main window.
    struct Source {
        std::function<int()> pageCount;                       // PageCtnProc
        std::function<void(PictureSurface&, int)> renderPage; // PrintPreviewPage
        QSizeF pageTwips;                                     // the printer's printable page
        std::function<void(bool)> busy;      // hourglass on (true) and off; may be empty
        std::function<void()> processEvents; // pending window events; may be empty
    };

    static constexpr int kZoomLevels = 5;
    // The zoom levels' entries, from the largest.
    static const QStringList& scaleEntries();

    PrintPreview(Source source, Services& services);

    // Builds the preview: pictures sized, the page list, page 1 and its zoom
    // copies, shown at 50 %.
    void Form_Load();

    int pageCount() const { return m_pageCount; }
    // Shown zoom level 1..5 (150, 100, 75, 50, 25 %); 0 before one was chosen.
    int scaleIndex() const { return m_scaleIndex; }
    QString totalPagesText() const;
    const QStringList& pageEntries() const { return m_pageEntries; }
    // Selected entries of the two lists (-1: none).
    int pageIndex() const { return m_pageIndex; }
    int scaleListIndex() const { return m_scaleListIndex; }

    bool prevPageEnabled() const { return m_prevEnabled; }
    bool nextPageEnabled() const { return m_nextEnabled; }
    bool zoomInEnabled() const { return m_zoomInEnabled; }
    bool zoomOutEnabled() const { return m_zoomOutEnabled; }

    // Choosing an entry of a list runs its click handler.
    void choosePage(int index);
    void chooseScale(int index);
    void cboPageNo_Click();
    void cboScale_Click();
    void cmdPrevPage_Click();
    void cmdNextPage_Click();
    void cmdZoomIn_Click();
    void cmdZoomOut_Click();

    // The viewport's inner size in pixels; the scroll ranges follow it.
    void setViewport(QSize size) { m_viewport = size; }
    const ScrollRange& hScroll() const { return m_hScroll; }
    const ScrollRange& vScroll() const { return m_vScroll; }
    void HScroll1_Change(int value);
    void VScroll1_Change(int value);
    // Where the shown picture stands in the viewport (0 or negative).
    QPoint pictureOffset() const;

    // The page at full size (PicX) and the zoom copies, 1..5.
    const PictureSurface& pageSurface() const { return m_picX; }
    PictureSurface& pageSurface() { return m_picX; }
    const PictureSurface& zoomPicture(int i) const {
        return m_zoom[static_cast<std::size_t>(i - 1)];
    }
    // The zoom copy shown, none before a zoom level was chosen.
    const PictureSurface* shownPicture() const;

private:
    bool makeScaledPage(int i);
    // Renders page p into the page picture and rebuilds the zoom copies;
    // false when a copy failed.
    bool renderPage(int p);
    void showScaledPage();
    void setScrollBars(const PictureSurface& picture);
    void updatePageButtons();
    void updateZoomButtons();
    void busy(bool on) const;

    Source m_source;
    Services& m_services;
    int m_pageCount = 0;
    int m_scaleIndex = 0;
    QStringList m_pageEntries;
    int m_pageIndex = -1;
    int m_scaleListIndex = -1;
    bool m_prevEnabled = true;
    bool m_nextEnabled = true;
    bool m_zoomInEnabled = true;
    bool m_zoomOutEnabled = true;
    QSize m_viewport{623, 355};
    ScrollRange m_hScroll;
    ScrollRange m_vScroll;
    std::array<QPoint, kZoomLevels> m_offsets{};

    PictureSurface m_picX;
    std::array<PictureSurface, kZoomLevels> m_zoom;
};

} // namespace tf
