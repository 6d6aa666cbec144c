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
    setFont(m_font);
}

void PrinterTextDevice::followResolution() const {
    const int dpiX = m_device.logicalDpiX();
    const int dpiY = m_device.logicalDpiY();
    if (dpiX == m_dpiX && dpiY == m_dpiY) {
        return;
    }
    m_dpiX = dpiX;
    m_dpiY = dpiY;
    m_pixelsPerPointX = dpiX > 0 ? dpiX / 72.0 : 1.0;
    m_pixelsPerPoint = dpiY > 0 ? dpiY / 72.0 : 1.0;
    m_qfont = QFont(printerFont(m_font), &m_device);
}

void PrinterTextDevice::setFont(const PageFont& font) {
    m_font = font;
    m_dpiX = -1; // the font is resolved anew for the device
    m_dpiY = -1;
    followResolution();
}

const QFont& PrinterTextDevice::qfont() const {
    followResolution();
    return m_qfont;
}

double PrinterTextDevice::pixelsPerPointX() const {
    followResolution();
    return m_pixelsPerPointX;
}

double PrinterTextDevice::pixelsPerPoint() const {
    followResolution();
    return m_pixelsPerPoint;
}

double PrinterTextDevice::textWidth(const QString& text) const {
    followResolution();
    const QFontMetricsF metrics(m_qfont, &m_device);
    return metrics.horizontalAdvance(text) / m_pixelsPerPointX;
}

double PrinterTextDevice::textHeight(const QString& /*text*/) const {
    followResolution();
    const QFontMetricsF metrics(m_qfont, &m_device);
    return metrics.height() / m_pixelsPerPoint;
}

} // namespace tf
