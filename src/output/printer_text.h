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

// Measures on the device as it is at the moment of each call: a printer kept
// for the whole run changes its resolution when the print dialog chooses
// another printer, and every later measure follows it.
class PrinterTextDevice : public TextDevice {
public:
    // The device (a QPrinter) must outlive this object.
    explicit PrinterTextDevice(QPaintDevice& device);

    void setFont(const PageFont& font) override;
    const PageFont& font() const override { return m_font; }
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;

    // The font as set, resolved for the device's current resolution.
    const QFont& qfont() const;
    // Device pixels per point, across and down, at the current resolution.
    double pixelsPerPointX() const;
    double pixelsPerPoint() const;

private:
    // Takes up the device's resolution when it changed since the last look.
    void followResolution() const;

    QPaintDevice& m_device;
    PageFont m_font;
    mutable QFont m_qfont;
    mutable int m_dpiX = -1;
    mutable int m_dpiY = -1;
    mutable double m_pixelsPerPointX = 1;
    mutable double m_pixelsPerPoint = 1;
};

} // namespace tf
