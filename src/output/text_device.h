#pragma once
// Printing and export: the print-out's page layout and its two targets (the
// printer and the preview's page picture), line breaking of printed texts, and
// the picture of one sequence taken from the canvas.
//
// This header: a device that texts are measured on. The print-out measures in
// points on the printer, whose font is set to the one the text is laid out in,
// so that the preview and the export break lines exactly as the paper does.

#include <QString>

namespace tf {

// A font as the print-out sets it: face, Windows character set, size in
// points and weight. The character set is kept as the drawing gives it; texts
// are decoded from its code page before they are measured or output.
struct PageFont {
    QString face = QStringLiteral("Arial");
    int charset = 238;
    double size = 8;
    bool bold = false;

    bool operator==(const PageFont&) const = default;
};

class TextDevice {
public:
    virtual ~TextDevice() = default;

    virtual void setFont(const PageFont& font) = 0;
    virtual const PageFont& font() const = 0;
    // Width of the text as one line, and its height (the font's line height),
    // in the current font and in the device's unit (points for the print-out).
    virtual double textWidth(const QString& text) const = 0;
    virtual double textHeight(const QString& text) const = 0;
};

} // namespace tf
