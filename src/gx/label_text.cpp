#include "gx/label_text.h"

#include "platform/codepage.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tf::gx {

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
