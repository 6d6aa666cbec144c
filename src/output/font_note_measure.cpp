#include "output/font_note_measure.h"

#include <QFontMetricsF>

namespace tf {

namespace {
constexpr int kDotsPerMetreAt72 = 2835; // 72.009 dots an inch
}

FontNoteMeasure::FontNoteMeasure(const QString& face, double points)
    : m_device(1, 1, QImage::Format_RGB32), m_font(face) {
    m_device.setDotsPerMeterX(kDotsPerMetreAt72);
    m_device.setDotsPerMeterY(kDotsPerMetreAt72);
    m_font.setPointSizeF(points);
}

double FontNoteMeasure::textWidth(const QString& text) {
    return QFontMetricsF(m_font, &m_device).horizontalAdvance(text);
}

double FontNoteMeasure::canvasWidth(int pixels) {
    return pixels * 15.0 / 20.0;
}

// STAND-IN, replaced by wrapText of the print-out: the text broken at
// characters to the width.
std::vector<QString> FontNoteMeasure::wrap(double width, const QString& text) {
    std::vector<QString> lines;
    QString rest = text;
    while (textWidth(rest) > width && rest.size() > 1) {
        qsizetype cut = 1;
        while (cut < rest.size() && textWidth(rest.left(cut + 1)) <= width) {
            ++cut;
        }
        lines.push_back(rest.left(cut));
        rest = rest.mid(cut);
    }
    lines.push_back(rest);
    return lines;
}

} // namespace tf
