#include "gx/gx.h"

#include "gx/label_text.h"

#include <QPainter>

#include <algorithm>

namespace tf::gx {

namespace {

// The token's disc: radius 9 around pixel (13, 13) of its cell.
constexpr int kDiscCentre = 13;
constexpr int kDiscRadius2 = 81;

bool inDisc(int x, int y) {
    int dx = x - kDiscCentre, dy = y - kDiscCentre;
    return dx * dx + dy * dy <= kDiscRadius2;
}

bool holdsCell(const PictureSurface* s, int side) {
    return s != nullptr && s->width() >= side && s->height() >= side;
}

bool holdsCell(const QImage* img, int side) {
    return img != nullptr && !img->isNull() && img->width() >= side && img->height() >= side;
}

// The surface's image as 32-bit pixels we can write directly.
QImage& writable(PictureSurface& s) {
    QImage& img = s.pixels();
    if (img.format() != QImage::Format_RGB32) {
        img = img.convertToFormat(QImage::Format_RGB32);
    }
    return img;
}

bool isWhite(const QImage& img, int x, int y) {
    return qGray(img.pixel(x, y)) >= 128;
}

// Where a stencil pixel lands when the picture is turned counterclockwise on
// the screen by quarter * 90 degrees about the cell's centre; returns the
// source pixel of the destination pixel (x, y).
QPoint sourceOf(int quarter, int x, int y) {
    constexpr int last = kBodyCell - 1;
    switch (quarter) {
    case 1:
        return {last - y, x};
    case 2:
        return {last - x, last - y};
    case 3:
        return {y, last - x};
    default:
        return {x, y};
    }
}

} // namespace

Result drawPlayerC(PictureSurface* canvas, PictureSurface* mask, PictureSurface* image,
                   PictureSurface* ringMask, PictureSurface* ring, std::int32_t x, std::int32_t y,
                   Rgb fill, const char* label, Rgb labelColour) {
    // The caller composes the token at its place, so the position (of which
    // only the low 16 bits would count) is not needed here.
    (void)x;
    (void)y;
    if (canvas == nullptr || ringMask == nullptr || ring == nullptr ||
        !holdsCell(mask, kTokenCell) || !holdsCell(image, kTokenCell) || label == nullptr ||
        mask == image) {
        return 0;
    }
    QImage& m = writable(*mask);
    QImage& p = writable(*image);
    const QRgb discColour = toPixel(fill);
    for (int yy = 0; yy < kTokenCell; ++yy) {
        QRgb* ml = reinterpret_cast<QRgb*>(m.scanLine(yy));
        QRgb* pl = reinterpret_cast<QRgb*>(p.scanLine(yy));
        for (int xx = 0; xx < kTokenCell; ++xx) {
            bool disc = inDisc(xx, yy);
            ml[xx] = disc ? 0xFF000000u : 0xFFFFFFFFu;
            pl[xx] = disc ? discColour : 0xFF000000u;
        }
    }

    // The label on its own cell first, so that nothing of it can leave the
    // disc: the image must stay black wherever the mask is white.
    QImage text(kTokenCell, kTokenCell, QImage::Format_RGB32);
    text.fill(discColour);
    drawCentredLabel(text, decodeAnsi(label), QPointF(kDiscCentre + 0.5, kDiscCentre + 0.5),
                     toPixel(labelColour));
    for (int yy = 0; yy < kTokenCell; ++yy) {
        const QRgb* tl = reinterpret_cast<const QRgb*>(text.constScanLine(yy));
        QRgb* pl = reinterpret_cast<QRgb*>(p.scanLine(yy));
        for (int xx = 0; xx < kTokenCell; ++xx) {
            if (inDisc(xx, yy)) {
                pl[xx] = tl[xx];
            }
        }
    }
    return 1;
}

Result drawBodyC(PictureSurface* canvas, const QImage* skinStencil, const QImage* shirtStencil,
                 const QImage* figureMask, Rgb skin, Rgb team, std::int32_t rotation,
                 std::int32_t x, std::int32_t y, const char* label, Rgb labelColour) {
    if (canvas == nullptr || !holdsCell(skinStencil, kBodyCell) ||
        !holdsCell(shirtStencil, kBodyCell) || !holdsCell(figureMask, kBodyCell) ||
        label == nullptr || rotation % 90 != 0) {
        return 0;
    }
    // rotation -90 turns the figure a quarter counterclockwise.
    const int quarter = static_cast<int>(((-static_cast<std::int64_t>(rotation) / 90) % 4 + 4) % 4);
    QImage& c = writable(*canvas);
    const QRgb skinPx = toPixel(skin);
    const QRgb teamPx = toPixel(team);
    const std::int64_t left = x;
    const std::int64_t top = y;

    double sumX = 0, sumY = 0;
    int shirtPixels = 0;
    for (int yy = 0; yy < kBodyCell; ++yy) {
        for (int xx = 0; xx < kBodyCell; ++xx) {
            QPoint s = sourceOf(quarter, xx, yy);
            bool shirt = isWhite(*shirtStencil, s.x(), s.y());
            if (shirt) {
                sumX += xx;
                sumY += yy;
                ++shirtPixels;
            }
            if (isWhite(*figureMask, s.x(), s.y())) {
                continue;
            }
            std::int64_t cx = left + xx, cy = top + yy;
            if (cx < 0 || cy < 0 || cx >= c.width() || cy >= c.height()) {
                continue;
            }
            QRgb px = 0xFF000000u; // the outline
            if (isWhite(*skinStencil, s.x(), s.y())) {
                px = skinPx;
            } else if (shirt) {
                px = teamPx;
            }
            reinterpret_cast<QRgb*>(c.scanLine(static_cast<int>(cy)))[cx] = px;
        }
    }

    // The label upright on the middle of the shirt, wherever the figure faces.
    QPointF centre(kBodyCell / 2.0, kBodyCell / 2.0);
    if (shirtPixels > 0) {
        centre = QPointF(sumX / shirtPixels + 0.5, sumY / shirtPixels + 0.5);
    }
    const double lx = static_cast<double>(left) + centre.x();
    const double ly = static_cast<double>(top) + centre.y();
    if (lx > -kBodyCell && ly > -kBodyCell && lx < c.width() + kBodyCell &&
        ly < c.height() + kBodyCell) {
        drawCentredLabel(c, decodeAnsi(label), QPointF(lx, ly), toPixel(labelColour));
    }
    return 1;
}

} // namespace tf::gx
