// The court: background (plain colour or parquet) and the line art, dark or white.

#include "render/canvas_painter.h"

#include "platform/raster_ops.h"
#include "render/court_cells.h"

namespace tf {

void CanvasPainter::drawCourt() {
    if (courtPictureHolds() && m_canvas.clearTo(m_courtPicture->image)) {
        return;
    }
    paintCourt();
    m_courtPicture =
        CourtPicture{m_drawing.court,        m_drawing.courtTexture, m_drawing.useTexture,
                     m_drawing.courtColor,   m_canvas.backColor(),   m_canvas.picture().cacheKey(),
                     m_canvas.image().copy()};
}

bool CanvasPainter::courtPictureHolds() const {
    if (!m_courtPicture) {
        return false;
    }
    const CourtPicture& c = *m_courtPicture;
    return c.court == m_drawing.court && c.courtTexture == m_drawing.courtTexture &&
           c.useTexture == m_drawing.useTexture && c.courtColor == m_drawing.courtColor &&
           c.backColor == m_canvas.backColor() && c.picture == m_canvas.picture().cacheKey() &&
           c.image.size() == m_canvas.image().size();
}

void CanvasPainter::paintCourt() {
    const std::optional<CourtCell> cell = courtCellOf(m_drawing.court);
    paintCourtBackground();
    if (!cell) {
        return;
    }
    // White lines: OR NOT the 1-bit art (black line pixels turn white). Dark
    // lines: AND the colour art (white leaves the background alone).
    if (m_drawing.useTexture != 0) {
        BitBlt(m_canvas, 0, 0, cell->width, cell->height, cell->wide ? m_picTbigBlack : m_picTblack,
               0, cell->sourceY, MERGEPAINT);
    } else {
        BitBlt(m_canvas, 0, 0, cell->width, cell->height, cell->wide ? m_picTbig : m_picT, 0,
               cell->sourceY, SRCAND);
    }
}

// Leaves the canvas holding only its background, at the size of the court type.
// Every path below clears the canvas at least once; steps that would only
// repeat a clear with the same result are skipped.
void CanvasPainter::paintCourtBackground() {
    const std::optional<CourtCell> cell = courtCellOf(m_drawing.court);
    if (m_drawing.courtTexture != 0) {
        if (m_canvas.backColor() != kWhite) {
            m_canvas.setBackColor(kWhite);
        }
        if (!cell) {
            // No court type: whatever background picture the canvas holds stays.
            m_canvas.clear();
            return;
        }
        const QImage& texture = cell->wide ? m_picTbigParket : m_picTparket;
        const bool same = m_canvas.picture().cacheKey() == texture.cacheKey() &&
                          m_canvas.width() == texture.width() &&
                          m_canvas.height() == texture.height();
        if (same) {
            m_canvas.clear();
        } else {
            m_canvas.setPicture(texture);
        }
        return;
    }
    if (!m_canvas.picture().isNull()) {
        m_canvas.clearPicture();
    }
    if (cell) {
        const int w = cell->wide ? kWideCanvasWidth : kNarrowCanvasWidth;
        const int h = cell->wide ? kWideCanvasHeight : kNarrowCanvasHeight;
        if (m_canvas.width() != w || m_canvas.height() != h) {
            m_canvas.resize(w, h);
        }
    }
    m_canvas.setBackColor(m_drawing.courtColor);
}

} // namespace tf
