#include "gx/label_text.h"

#include "platform/codepage.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <cmath>
#include <vector>

namespace tf::gx {

namespace {

// What a label covers, worked out once: its ink box, for centring, and the
// pixels its glyphs set, from the pen position. The glyphs are drawn without
// antialiasing at whole-pixel positions, so a label covers the same pixels,
// moved, wherever it is drawn, and sets each of them to the pen's colour.
struct LabelInk {
    QRectF ink;
    bool exact = false; // false: draw it with a painter after all
    std::vector<QPoint> pixels;
};

void setUpPainter(QPainter& painter, const QFont& font, QRgb colour) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
}

LabelInk measure(const QFont& font, const QString& label) {
    LabelInk ink;
    const QFontMetricsF metrics(font);
    ink.ink = metrics.tightBoundingRect(label);
    // Drawn once in white on black on a scratch image with room all round; a
    // glyph reaching its edge, or a pixel neither white nor black (a face
    // that ignores the request for no antialiasing), leaves the label to the
    // painter.
    const int margin = static_cast<int>(std::ceil(metrics.height())) + 8;
    const QRect room = metrics.boundingRect(label).toAlignedRect().united(
        ink.ink.toAlignedRect().adjusted(-margin, -margin, margin, margin));
    QImage scratch(room.size(), QImage::Format_RGB32);
    scratch.fill(0xFF000000u);
    {
        QPainter painter(&scratch);
        setUpPainter(painter, font, 0xFFFFFFFFu);
        painter.drawText(QPointF(-room.left(), -room.top()), label);
    }
    for (int y = 0; y < scratch.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if (row[x] == 0xFF000000u) {
                continue;
            }
            const bool edge =
                x == 0 || y == 0 || x == scratch.width() - 1 || y == scratch.height() - 1;
            if (row[x] != 0xFFFFFFFFu || edge) {
                ink.pixels.clear();
                return ink;
            }
            ink.pixels.emplace_back(x + room.left(), y + room.top());
        }
    }
    ink.exact = true;
    return ink;
}

// The labels met so far (a drawing has a few dozen).
const LabelInk& inkOf(const QString& label) {
    constexpr qsizetype kMostLabels = 1024;
    thread_local QHash<QString, LabelInk> known;
    if (const auto found = known.constFind(label); found != known.constEnd()) {
        return *found;
    }
    if (known.size() == kMostLabels) {
        known.clear();
    }
    return *known.insert(label, measure(labelFont(), label));
}

} // namespace

QString decodeLabel(const char* bytes, int charset) {
    return QString::fromStdString(fromCodePage(bytes, charset));
}

QFont labelFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // 8 points at 96 dots an inch.
    font.setPixelSize(11);
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void drawCentredLabel(QImage& target, const QString& label, QPointF centre, QRgb colour) {
    if (label.isEmpty()) {
        return;
    }
    const LabelInk& ink = inkOf(label);
    const double x = std::round(centre.x() - (ink.ink.left() + ink.ink.width() / 2.0));
    const double y = std::round(centre.y() - (ink.ink.top() + ink.ink.height() / 2.0));
    // An opaque colour on 32-bit RGB is what the painter would set each pixel to.
    if (ink.exact && qAlpha(colour) == 255 && target.format() == QImage::Format_RGB32 &&
        std::abs(x) < 1e6 && std::abs(y) < 1e6) {
        const int left = static_cast<int>(x);
        const int top = static_cast<int>(y);
        const int w = target.width();
        const int h = target.height();
        uchar* bits = target.bits();
        const qsizetype stride = target.bytesPerLine();
        for (const QPoint& p : ink.pixels) {
            const int px = left + p.x();
            const int py = top + p.y();
            if (px >= 0 && py >= 0 && px < w && py < h) {
                reinterpret_cast<QRgb*>(bits + py * stride)[px] = colour;
            }
        }
        return;
    }
    QPainter painter(&target);
    setUpPainter(painter, labelFont(), colour);
    painter.drawText(QPointF(x, y), label);
}

} // namespace tf::gx
