#pragma once
// The label of a token or figure: bytes of the system ANSI code page decoded,
// and drawn upright in bold 8-point Arial (Liberation Sans where Arial is
// missing), without antialiasing so that the pixels are exact colours.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

namespace tf::gx {

// windows-1252 bytes (NUL-terminated) to text; undefined bytes become U+FFFD.
QString decodeAnsi(const char* bytes);

QFont labelFont();

// Draws the label with the centre of its ink at `centre` (pixel coordinates,
// (x + 0.5, y + 0.5) being the middle of pixel x, y).
void drawCentredLabel(QImage& target, const QString& label, QPointF centre, QRgb colour);

} // namespace tf::gx
