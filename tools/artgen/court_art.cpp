#include "court_art.h"

#include "court_geometry.h"
#include "image_util.h"

#include <QPainter>

namespace artgen {

namespace {

constexpr int kNarrowW = 360;
constexpr int kNarrowH = 330;
constexpr int kWideW = 530;
constexpr int kWideH = 290;
constexpr int kPreviewW = 160;
constexpr int kPreviewH = 146;

LaneStyle styleOf(int court) {
    return static_cast<LaneStyle>((court - 1) / 3);
}
CourtView viewOf(int court) {
    return static_cast<CourtView>((court - 1) % 3);
}

void paintCell(QPainter& painter, int court, const ViewMapping& mapping, int penWidth) {
    setAliased(painter);
    QPen pen(Qt::black, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    paintCourt(painter, styleOf(court), mapping);
}

} // namespace

QImage courtCell(int court, double factor, int penWidth) {
    bool wide = viewOf(court) == CourtView::Full;
    int w = static_cast<int>((wide ? kWideW : kNarrowW) * factor + 0.5);
    int h = static_cast<int>((wide ? kWideH : kNarrowH) * factor + 0.5);
    QImage img = filledImage(w, h, Qt::white);
    QPainter painter(&img);
    paintCell(painter, court, cellMapping(viewOf(court), factor), penWidth);
    return img;
}

QImage narrowStrip() {
    QImage strip = filledImage(kNarrowW + 1, 6 * kNarrowH, Qt::white);
    QPainter painter(&strip);
    int cell = 0;
    for (int court : {1, 2, 4, 5, 7, 8}) {
        painter.drawImage(0, cell * kNarrowH, courtCell(court));
        ++cell;
    }
    return strip;
}

QImage wideStrip() {
    QImage strip = filledImage(kWideW, 3 * kWideH, Qt::white);
    QPainter painter(&strip);
    int cell = 0;
    for (int court : {3, 6, 9}) {
        painter.drawImage(0, cell * kWideH, courtCell(court));
        ++cell;
    }
    return strip;
}

QImage previewSheet() {
    // Half courts are the canvas cells at 4/9 (360 -> 160). A full court is
    // the canvas's wide view at 160/530, centred in a 160 x 146 box and then
    // every row doubled into the 293 rows of the sheet: the page shrinks that
    // block to half its height, which gives back the box, so the preview shows
    // the court the way the canvas will paint it.
    QImage sheet = filledImage(kPreviewW, 1755, Qt::white);
    QPainter painter(&sheet);
    const double halfFactor = double(kPreviewW) / kNarrowW;
    const double fullFactor = double(kPreviewW) / kWideW;
    for (int group = 0; group < 3; ++group) {
        int top = 585 * group;
        for (int view = 0; view < 2; ++view) {
            int court = 3 * group + view + 1;
            QImage box = filledImage(kPreviewW, kPreviewH, Qt::white);
            {
                QPainter p(&box);
                paintCell(p, court, cellMapping(viewOf(court), halfFactor), 1);
            }
            painter.drawImage(0, top + kPreviewH * view, box);
        }
        int court = 3 * group + 3;
        QImage box = filledImage(kPreviewW, kPreviewH, Qt::white);
        {
            QPainter p(&box);
            ViewMapping m = cellMapping(CourtView::Full, fullFactor);
            m.origin.setY(m.origin.y() + (kPreviewH - kWideH * fullFactor) / 2.0);
            paintCell(p, court, m, 1);
        }
        for (int row = 0; row < 293; ++row) {
            int src = std::min(row / 2, kPreviewH - 1);
            painter.drawImage(QPoint(0, top + 292 + row), box, QRect(0, src, kPreviewW, 1));
        }
    }
    return sheet;
}

} // namespace artgen
