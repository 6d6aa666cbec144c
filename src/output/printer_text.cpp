#include "output/printer_text.h"

#include <QFontMetricsF>
#include <QPaintDevice>

namespace tf {

QFont printerFont(const PageFont& font) {
    QFont f(font.face.trimmed().isEmpty() ? QStringLiteral("Arial") : font.face.trimmed());
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(font.size > 0 ? font.size : 1);
    f.setBold(font.bold);
    return f;
}

PrinterTextDevice::PrinterTextDevice(QPaintDevice& device) : m_device(device) {
    const int dpiX = device.logicalDpiX();
    const int dpiY = device.logicalDpiY();
    m_pixelsPerPointX = dpiX > 0 ? dpiX / 72.0 : 1.0;
    m_pixelsPerPoint = dpiY > 0 ? dpiY / 72.0 : 1.0;
    setFont(m_font);
}

void PrinterTextDevice::setFont(const PageFont& font) {
    m_font = font;
    m_qfont = QFont(printerFont(font), &m_device);
}

double PrinterTextDevice::textWidth(const QString& text) const {
    const QFontMetricsF metrics(m_qfont, &m_device);
    return metrics.horizontalAdvance(text) / m_pixelsPerPointX;
}

double PrinterTextDevice::textHeight(const QString& /*text*/) const {
    const QFontMetricsF metrics(m_qfont, &m_device);
    return metrics.height() / m_pixelsPerPoint;
}

} // namespace tf
