#pragma once
// Texts measured on the printer, in points: the device every line break of the
// print-out, the preview and the web page export is measured on.

#include "output/text_device.h"

#include <QFont>

class QPaintDevice;

namespace tf {

// The QFont that prints a PageFont on a device of any resolution: the face as
// the system resolves it (an unknown face falls back to a sans face), the
// size in points, bold or regular.
QFont printerFont(const PageFont& font);

class PrinterTextDevice : public TextDevice {
public:
    // The device (a QPrinter) must outlive this object.
    explicit PrinterTextDevice(QPaintDevice& device);

    void setFont(const PageFont& font) override;
    const PageFont& font() const override { return m_font; }
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    // The font as set, resolved for the device.
    const QFont& qfont() const { return m_qfont; }
    // Device pixels per point, across and down.
    double pixelsPerPointX() const { return m_pixelsPerPointX; }
    double pixelsPerPoint() const { return m_pixelsPerPoint; }

private:
    QPaintDevice& m_device;
    PageFont m_font;
    QFont m_qfont;
    double m_pixelsPerPointX = 1;
    double m_pixelsPerPoint = 1;
};

} // namespace tf
