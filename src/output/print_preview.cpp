#include "output/print_preview.h"

#include "platform/raster_ops.h"
#include "platform/rounding.h"

#include <cmath>

namespace tf {

namespace {

// A whole number of twips as pixels of the preview's screen.
int twipsToPixels(double twips) {
    return std::max(1, roundHalfEven(std::max(0.0, twips) / kTwipsPerPixel));
}

} // namespace

ScrollRange scrollRange(double picture, double viewport) {
    ScrollRange r;
    const int maximum = roundHalfEven(picture - viewport);
    if (maximum < 1) {
        r.maximum = 0;
        return r;
    }
    r.maximum = maximum;
    const float ratio = static_cast<float>(viewport) / static_cast<float>(maximum);
    r.smallStep = ratio < 1 ? 1 : roundHalfEven(ratio);
    r.largeStep = r.smallStep;
    if (maximum >= 40) {
        r.largeStep = roundHalfEven(maximum / 20.0);
        if (r.largeStep < r.smallStep) {
            r.largeStep = r.smallStep;
        }
    }
    return r;
}

const QStringList& PrintPreview::scaleEntries() {
    static const QStringList entries{QStringLiteral("150"), QStringLiteral("100"),
                                     QStringLiteral("75"), QStringLiteral("50"),
                                     QStringLiteral("25")};
    return entries;
}

PrintPreview::PrintPreview(Source source, Services& services)
    : m_source(std::move(source)), m_services(services) {}

void PrintPreview::busy(bool on) const {
    if (m_source.busy) {
        m_source.busy(on);
    }
}

QString PrintPreview::totalPagesText() const {
    return QStringLiteral("of total %1 pages").arg(m_pageCount);
}

void PrintPreview::Form_Load() {
    busy(true);
    const double w = m_source.pageTwips.width();
    const double h = m_source.pageTwips.height();
    m_picX.resize(twipsToPixels(w), twipsToPixels(h));
    m_pageCount = m_source.pageCount ? m_source.pageCount() : 0;

    // 150 % of the page's area: each side times the square root of 1.5.
    const double area = std::sqrt((1.5 * w * h) / (w * h));
    const double factors[kZoomLevels] = {std::isfinite(area) ? area : 1.0, 1.0, 0.75, 0.5, 0.25};
    for (int i = 0; i < kZoomLevels; ++i) {
        const double f = factors[i];
        // Sides are whole twips; the 100 % copy has the page picture's size.
        const int zw = i == 1 ? m_picX.width() : twipsToPixels(roundHalfEven(w * f));
        const int zh = i == 1 ? m_picX.height() : twipsToPixels(roundHalfEven(h * f));
        m_zoom[static_cast<std::size_t>(i)].resize(zw, zh);
    }

    updatePageButtons();
    m_pageEntries.clear();
    for (int p = 1; p <= m_pageCount; ++p) {
        m_pageEntries << QString::number(p);
    }
    if (!m_pageEntries.isEmpty()) {
        choosePage(0);
    }
    chooseScale(3); // "50"

    if (m_source.renderPage) {
        m_source.renderPage(m_picX, 1);
    }
    for (int i = 1; i <= kZoomLevels; ++i) {
        if (m_source.processEvents) {
            m_source.processEvents();
        }
        if (!makeScaledPage(i)) {
            busy(false);
            return;
        }
    }
    busy(false);
    m_scaleIndex = 4;
    showScaledPage();
}

bool PrintPreview::makeScaledPage(int i) {
    PictureSurface& target = m_zoom[static_cast<std::size_t>(i - 1)];
    const bool ok = StretchBlt(target, 0, 0, target.width(), target.height(), m_picX, 0, 0,
                               m_picX.width(), m_picX.height(), SRCCOPY);
    if (!ok) {
        showMessage(m_services, QStringLiteral("Error occurred in sizing images. Cannot continue"),
                    MsgIcon::None, MsgButtons::Ok, kProgramTitle);
    }
    return ok;
}

bool PrintPreview::renderPage(int p) {
    if (m_source.renderPage) {
        m_source.renderPage(m_picX, p);
    }
    for (int i = 1; i <= kZoomLevels; ++i) {
        if (m_source.processEvents) {
            m_source.processEvents();
        }
        if (!makeScaledPage(i)) {
            return false;
        }
    }
    return true;
}

void PrintPreview::choosePage(int index) {
    if (index < 0 || index >= m_pageEntries.size()) {
        return;
    }
    m_pageIndex = index;
    cboPageNo_Click();
}

void PrintPreview::chooseScale(int index) {
    if (index < 0 || index >= kZoomLevels) {
        return;
    }
    m_scaleListIndex = index;
    cboScale_Click();
}

void PrintPreview::cboPageNo_Click() {
    const int p = m_pageIndex + 1;
    updatePageButtons();
    busy(true);
    const bool ok = renderPage(p);
    if (ok) {
        showScaledPage();
    }
    busy(false);
}

void PrintPreview::updatePageButtons() {
    if (m_pageCount == 1) {
        m_prevEnabled = false;
        m_nextEnabled = false;
        return;
    }
    const int p = m_pageIndex + 1;
    m_prevEnabled = p != 1;
    m_nextEnabled = p != m_pageCount;
}

void PrintPreview::cmdPrevPage_Click() {
    if (m_pageCount != 1 && m_pageIndex + 1 > 1) {
        choosePage(m_pageIndex - 1);
    }
}

void PrintPreview::cmdNextPage_Click() {
    if (m_pageCount != 1 && m_pageIndex + 1 < m_pageCount) {
        choosePage(m_pageIndex + 1);
    }
}

void PrintPreview::updateZoomButtons() {
    m_zoomInEnabled = m_scaleIndex != 1;
    m_zoomOutEnabled = m_scaleIndex != kZoomLevels;
}

void PrintPreview::cboScale_Click() {
    m_scaleIndex = m_scaleListIndex + 1;
    updateZoomButtons();
    showScaledPage();
}

void PrintPreview::cmdZoomIn_Click() {
    if (m_scaleIndex != 1) {
        // Choosing the entry runs the list's click, which shows the copy.
        chooseScale(m_scaleIndex - 2);
        updateZoomButtons();
    }
}

void PrintPreview::cmdZoomOut_Click() {
    if (m_scaleIndex != kZoomLevels) {
        chooseScale(m_scaleIndex);
        updateZoomButtons();
    }
}

const PictureSurface* PrintPreview::shownPicture() const {
    if (m_scaleIndex < 1 || m_scaleIndex > kZoomLevels) {
        return nullptr;
    }
    return &m_zoom[static_cast<std::size_t>(m_scaleIndex - 1)];
}

void PrintPreview::showScaledPage() {
    if (const PictureSurface* picture = shownPicture()) {
        setScrollBars(*picture);
    }
}

void PrintPreview::setScrollBars(const PictureSurface& picture) {
    m_hScroll = scrollRange(picture.width(), m_viewport.width());
    m_vScroll = scrollRange(picture.height(), m_viewport.height());
}

void PrintPreview::HScroll1_Change(int value) {
    if (m_scaleIndex >= 1 && m_scaleIndex <= kZoomLevels) {
        m_offsets[static_cast<std::size_t>(m_scaleIndex - 1)].setX(-value);
    }
}

void PrintPreview::VScroll1_Change(int value) {
    if (m_scaleIndex >= 1 && m_scaleIndex <= kZoomLevels) {
        m_offsets[static_cast<std::size_t>(m_scaleIndex - 1)].setY(-value);
    }
}

QPoint PrintPreview::pictureOffset() const {
    if (m_scaleIndex < 1 || m_scaleIndex > kZoomLevels) {
        return {};
    }
    return m_offsets[static_cast<std::size_t>(m_scaleIndex - 1)];
}

} // namespace tf
