#include "platform/text_ink.h"

#include "platform/surface_pen.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tf::detail {

namespace {

constexpr QRgb kScratchBack = 0xFF000000u;
constexpr QRgb kScratchInk = 0xFFFFFFFFu;

void printWithPainter(QImage& image, const QFont& font, const QString& text, QPointF origin,
                      QRgb pixel) {
    QPainter painter(&image);
    setAliased(painter);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(pixel));
    painter.drawText(origin, text);
}

} // namespace

double TextInk::drawnPixelSize(const QFont& font, const QImage& image) {
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return font.pointSizeF() * image.logicalDpiY() / 72.0;
}

// The painter draws a glyph from its glyph cache while the glyph's pixel size
// s under a transform of determinant d has s * s * |d| at most L * L, and
// fills larger ones as paths; L is 64 unless the environment variable
// QT_MAX_CACHED_GLYPH_SIZE sets another, read once as the painter reads it.
// Measured with Qt 6.4 and FreeType faces: 64 pixels are drawn from the cache
// and 65 as paths, alike in points at other resolutions and in pixels under a
// scale. Texts are kept up to three quarters of L, well clear of how a font's
// size becomes pixels.
double TextInk::largestKeptPixelSize() {
    static const double largest = [] {
        long long limit = 64;
        if (const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE"); set != 0) {
            limit = std::min(limit, std::llabs(set));
        }
        return 0.75 * static_cast<double>(limit);
    }();
    return largest;
}

TextInk::Ink TextInk::measure(const QFont& font, const QString& text, QPointF inPixel,
                              const QImage& like) {
    Ink ink;
    const QFontMetricsF metrics(font, &like);
    // Room all round: a glyph reaching the edge, or a pixel neither ink nor
    // background (a face that antialiases all the same), leaves the text to
    // the painter.
    const int margin = static_cast<int>(std::ceil(metrics.height())) + 8;
    const QRect room =
        metrics.boundingRect(text).toAlignedRect().adjusted(-margin, -margin, margin, margin);
    if (room.width() > 4096 || room.height() > 1024) {
        return ink;
    }
    QImage scratch(room.size(), QImage::Format_RGB32);
    scratch.setDotsPerMeterX(like.dotsPerMeterX());
    scratch.setDotsPerMeterY(like.dotsPerMeterY());
    scratch.fill(kScratchBack);
    printWithPainter(scratch, font, text,
                     QPointF(inPixel.x() - room.left(), inPixel.y() - room.top()), kScratchInk);
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == kScratchBack) {
                continue;
            }
            const bool edge =
                x == 0 || y == 0 || x == scratch.width() - 1 || y == scratch.height() - 1;
            if (row[x] != kScratchInk || edge) {
                ink.pixels.clear();
                return ink;
            }
            ink.pixels.emplace_back(x + room.left(), y + room.top());
        }
    }
    ink.exact = true;
    return ink;
}

void TextInk::print(QImage& image, const QFont& font, const QString& fontKey, const QString& text,
                    QPointF origin, QRgb pixel, bool remember) {
    if (text.isEmpty() || image.isNull()) {
        return;
    }
    // Only the part of the position within a pixel decides the pixels of
    // glyphs from the glyph cache; the painter's arithmetic moves whole
    // pixels alike only at non-negative positions of sensible size.
    const bool movable = remember && image.format() == QImage::Format_RGB32 &&
                         qAlpha(pixel) == 255 &&
                         drawnPixelSize(font, image) <= largestKeptPixelSize() && origin.x() >= 0 &&
                         origin.y() >= 0 && origin.x() < 1e6 && origin.y() < 1e6;
    if (!movable) {
        printWithPainter(image, font, text, origin, pixel);
        return;
    }
    const double left = std::floor(origin.x());
    const double top = std::floor(origin.y());
    const QPointF inPixel(origin.x() - left, origin.y() - top);
    Key key{fontKey, text, image.dotsPerMeterX(), image.dotsPerMeterY(), inPixel.x(), inPixel.y()};
    auto found = m_known.find(key);
    if (found == m_known.end()) {
        constexpr std::size_t kMostTexts = 2048;
        if (m_known.size() >= kMostTexts) {
            m_known.clear();
        }
        found = m_known.emplace(std::move(key), measure(font, text, inPixel, image)).first;
    }
    const Ink& ink = found->second;
    if (!ink.exact) {
        printWithPainter(image, font, text, origin, pixel);
        return;
    }
    const int dx = static_cast<int>(left);
    const int dy = static_cast<int>(top);
    const int w = image.width();
    const int h = image.height();
    uchar* bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (const QPoint& p : ink.pixels) {
        const int x = dx + p.x();
        const int y = dy + p.y();
        if (x >= 0 && y >= 0 && x < w && y < h) {
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = pixel;
        }
    }
}

} // namespace tf::detail
