#include "gx/label_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tf::gx {

namespace {

// windows-1252 0x80..0x9F; 0 marks a byte the code page leaves undefined.
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

QString decodeAnsi(const char* bytes) {
    QString text;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes); *p != 0; ++p) {
        if (*p >= 0x80 && *p <= 0x9F) {
            char16_t c = kHigh[*p - 0x80];
            text.append(QChar(c != 0 ? c : char16_t(0xFFFD)));
        } else {
            text.append(QChar(char16_t(*p)));
        }
    }
    return text;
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
    const QFont font = labelFont();
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(label);
    const double x = std::round(centre.x() - (ink.left() + ink.width() / 2.0));
    const double y = std::round(centre.y() - (ink.top() + ink.height() / 2.0));
    QPainter painter(&target);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    painter.drawText(QPointF(x, y), label);
}

} // namespace tf::gx
