#pragma once
// What the print-out's layout pass needs of the place it lays pages out on:
// the printer, or a picture of the print preview. Everything is in points,
// relative to the top-left corner of the printable area.

#include "output/text_device.h"

#include <QImage>
#include <QString>

#include <stdexcept>

namespace tf {

class PageTarget : public TextDevice {
public:
    // A text in the current font, its top-left corner at (x, y).
    virtual void printText(double x, double y, const QString& text) = 0;
    // A picture stretched into the rectangle (x, y, w, h).
    virtual void paintPicture(const QImage& picture, double x, double y, double w, double h) = 0;
};

// The printer: its printable area, page breaks and documents. A document
// begins with the first output after the previous one ended; a page break is
// made only when more output follows, so a page break directly followed by the
// end of the document adds no empty sheet.
class PrinterTarget : public PageTarget {
public:
    virtual double pageWidth() const = 0;  // printable width in points
    virtual double pageHeight() const = 0; // printable height in points
    virtual void newPage() = 0;
    virtual void endDocument() = 0;
    // Abandons the current document: nothing of it is printed.
    virtual void abortDocument() = 0;
    // Ends whatever document is still open (a printer that joins copies into
    // one document keeps it open after endDocument).
    virtual void finish() = 0;
};

// A preview picture: the pass clears it, and gives it back its own scale when
// the pass ends.
class PreviewTarget : public PageTarget {
public:
    // Remembers the picture's scale, switches it to points and clears it.
    virtual void beginPass() = 0;
    virtual void clearPicture() = 0;
    // Sets the remembered scale back.
    virtual void endPass() = 0;
};

// A printer that cannot take the document (no printer, or an output file that
// cannot be written).
class PrintError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tf
