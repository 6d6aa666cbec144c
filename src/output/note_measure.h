#pragma once
// What the web page export needs of the device it measures notes on (the main
// window's printer): the width of a text in the device's current font and
// unit, the canvas width in that unit, and the device's line breaking.

#include <QFont>
#include <QString>

#include <vector>

namespace tf {

class NoteMeasure {
public:
    virtual ~NoteMeasure() = default;
    // Width of the text in the current font, in the device's current unit.
    virtual double textWidth(const QString& text) = 0;
    // A width of the canvas in pixels, in the device's current unit.
    virtual double canvasWidth(int pixels) = 0;
    // The text broken into lines no wider than width (device units).
    virtual std::vector<QString> wrap(double width, const QString& text) = 0;
};

// The lines of a note for the page, as the note's own bytes: the note alone
// when it is not wider than the canvas picture, else the lines the device
// breaks it into. Texts are decoded only to be measured; each line is the
// run of the note's bytes that it was measured from.
std::vector<std::string> noteLinesForPage(const std::string& noteBytes, int charset,
                                          NoteMeasure& device, int canvasWidthPixels);

} // namespace tf
