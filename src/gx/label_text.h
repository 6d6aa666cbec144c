#pragma once
// The label of a token or figure: bytes in the code page of a Windows character
// set decoded, and drawn upright in bold 8-point Arial (Liberation Sans where Arial is
// missing), without antialiasing so that the pixels are exact colours.

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QString>

namespace tf::gx {

// Bytes (NUL-terminated) in the code page of charset to text; undefined bytes
// become U+FFFD.
QString decodeLabel(const char* bytes, int charset);

QFont labelFont();

// Draws the label with the centre of its ink at `centre` (pixel coordinates,
// (x + 0.5, y + 0.5) being the middle of pixel x, y). The labels' font, ink
// boxes and pixels are kept for the life of the process; without `remember`
// all of them are worked out afresh and nothing is kept.
void drawCentredLabel(QImage& target, const QString& label, QPointF centre, QRgb colour,
                      bool remember = true);

} // namespace tf::gx
