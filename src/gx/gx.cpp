#include "gx/gx.h"

#include "gx/label_text.h"
#include "platform/vector_state.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <unordered_map>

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

// The top-left 50 x 50 pixels of a stencil as one 64-bit word a row, bit x
// set where pixel x counts as white (grey level at least 128). Read once per
// figure, so the painting loop does no per-pixel format work.
using CellRows = std::array<std::uint64_t, kBodyCell>;

std::uint8_t reversedBits(std::uint8_t b) {
    b = static_cast<std::uint8_t>((b & 0xF0u) >> 4 | (b & 0x0Fu) << 4);
    b = static_cast<std::uint8_t>((b & 0xCCu) >> 2 | (b & 0x33u) << 2);
    return static_cast<std::uint8_t>((b & 0xAAu) >> 1 | (b & 0x55u) << 1);
}

CellRows whiteRows(const QImage& img) {
    CellRows rows{};
    constexpr std::uint64_t kCellBits = (std::uint64_t{1} << kBodyCell) - 1;
    constexpr int kCellBytes = (kBodyCell + 7) / 8;
    if (img.format() == QImage::Format_Mono || img.format() == QImage::Format_MonoLSB) {
        // A colour index without a table entry reads as black, as QImage::pixel
        // gives it.
        const QList<QRgb> table = img.colorTable();
        const bool white0 = !table.isEmpty() && qGray(table[0]) >= 128;
        const bool white1 = table.size() > 1 && qGray(table[1]) >= 128;
        const bool msbFirst = img.format() == QImage::Format_Mono;
        for (int y = 0; y < kBodyCell; ++y) {
            const uchar* row = img.constScanLine(y);
            std::uint64_t ones = 0;
            for (int i = 0; i < kCellBytes; ++i) {
                const std::uint8_t byte = msbFirst ? reversedBits(row[i]) : row[i];
                ones |= std::uint64_t{byte} << (8 * i);
            }
            rows[static_cast<std::size_t>(y)] =
                ((white1 ? ones : 0) | (white0 ? ~ones : 0)) & kCellBits;
        }
        return rows;
    }
    // Other formats read as the 32-bit colours QImage::pixel would give.
    const bool direct =
        img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32;
    const QImage converted = direct ? QImage() : img.convertToFormat(QImage::Format_ARGB32);
    const QImage& src = direct ? img : converted;
    for (int y = 0; y < kBodyCell; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        std::uint64_t bits = 0;
        for (int x = 0; x < kBodyCell; ++x) {
            bits |= std::uint64_t{qGray(row[x]) >= 128} << x;
        }
        rows[static_cast<std::size_t>(y)] = bits;
    }
    return rows;
}

// The rows of a stencil turned counterclockwise on the screen by quarter * 90
// degrees about the cell's centre.
CellRows turned(const CellRows& rows, int quarter) {
    if (quarter == 0) {
        return rows;
    }
    constexpr int last = kBodyCell - 1;
    CellRows out{};
    for (int sy = 0; sy < kBodyCell; ++sy) {
        for (std::uint64_t bits = rows[static_cast<std::size_t>(sy)]; bits != 0; bits &= bits - 1) {
            const int sx = std::countr_zero(bits);
            int x = sx, y = sy;
            switch (quarter) {
            case 1:
                x = sy;
                y = last - sx;
                break;
            case 2:
                x = last - sx;
                y = last - sy;
                break;
            default:
                x = last - sy;
                y = sx;
                break;
            }
            out[static_cast<std::size_t>(y)] |= std::uint64_t{1} << x;
        }
    }
    return out;
}

// The turned rows of a stencil, remembered: a repaint paints the same few
// stencils at the same few angles again and again. An image's cache key
// changes with every change of its pixels, so a remembered entry can only
// stand for the very pixels it was made from. Without `remember` they are
// worked out afresh and nothing is kept.
CellRows turnedStencil(const QImage& stencil, int quarter, bool remember) {
    if (!remember) {
        return turned(whiteRows(stencil), quarter);
    }
    // The program's stencils at their four turns are 216; past that many the
    // remembered ones are dropped.
    constexpr std::size_t kMostEntries = 256;
    struct Key {
        qint64 image;
        int quarter;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<qint64>()(k.image) * 4 + static_cast<std::size_t>(k.quarter);
        }
    };
    thread_local std::unordered_map<Key, CellRows, KeyHash> entries;
    const Key key{stencil.cacheKey(), quarter};
    if (const auto found = entries.find(key); found != entries.end()) {
        return found->second;
    }
    if (entries.size() == kMostEntries) {
        entries.clear();
    }
    return entries.emplace(key, turned(whiteRows(stencil), quarter)).first->second;
}

} // namespace

Result drawPlayerC(PictureSurface* canvas, PictureSurface* mask, PictureSurface* image,
                   PictureSurface* ringMask, PictureSurface* ring, std::int32_t x, std::int32_t y,
                   Rgb fill, const char* label, std::int32_t charset, Rgb labelColour) {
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
    settleVectorState();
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
    drawCentredLabel(text, decodeLabel(label, charset),
                     QPointF(kDiscCentre + 0.5, kDiscCentre + 0.5), toPixel(labelColour),
                     canvas->remembers() && image->remembers());
    settleVectorState();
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
                 std::int32_t x, std::int32_t y, const char* label, std::int32_t charset,
                 Rgb labelColour) {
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
    settleVectorState();

    const bool remember = canvas->remembers();
    const CellRows skinWhite = turnedStencil(*skinStencil, quarter, remember);
    const CellRows shirtWhite = turnedStencil(*shirtStencil, quarter, remember);
    const CellRows outside = turnedStencil(*figureMask, quarter, remember);

    // The cell's columns that fall on the canvas.
    const std::int64_t firstColumn = std::clamp<std::int64_t>(-left, 0, kBodyCell);
    const std::int64_t endColumn = std::clamp<std::int64_t>(c.width() - left, 0, kBodyCell);
    const std::uint64_t onCanvas =
        firstColumn < endColumn
            ? ((std::uint64_t{1} << endColumn) - 1) & ~((std::uint64_t{1} << firstColumn) - 1)
            : 0;
    constexpr std::uint64_t kCellBits = (std::uint64_t{1} << kBodyCell) - 1;

    double sumX = 0, sumY = 0;
    int shirtPixels = 0;
    for (int yy = 0; yy < kBodyCell; ++yy) {
        const auto r = static_cast<std::size_t>(yy);
        const std::uint64_t shirt = shirtWhite[r];
        for (std::uint64_t bits = shirt; bits != 0; bits &= bits - 1) {
            sumX += std::countr_zero(bits);
        }
        const int shirtCount = std::popcount(shirt);
        sumY += static_cast<double>(yy) * shirtCount;
        shirtPixels += shirtCount;

        const std::int64_t cy = top + yy;
        if (cy < 0 || cy >= c.height()) {
            continue;
        }
        QRgb* row = reinterpret_cast<QRgb*>(c.scanLine(static_cast<int>(cy)));
        for (std::uint64_t bits = ~outside[r] & kCellBits & onCanvas; bits != 0; bits &= bits - 1) {
            const int xx = std::countr_zero(bits);
            const std::uint64_t bit = std::uint64_t{1} << xx;
            QRgb px = 0xFF000000u; // the outline
            if ((skinWhite[r] & bit) != 0) {
                px = skinPx;
            } else if ((shirt & bit) != 0) {
                px = teamPx;
            }
            row[left + xx] = px;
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
        drawCentredLabel(c, decodeLabel(label, charset), QPointF(lx, ly), toPixel(labelColour),
                         remember);
    }
    return 1;
}

} // namespace tf::gx
