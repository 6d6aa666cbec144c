#pragma once
// The result of the font chooser.

#include "platform/color.h"

#include <QString>

namespace tf {

struct FontChoice {
    QString name;
    bool cancelled = false;
    bool bold = false;
    bool italic = false;
    int size = 0; // whole points
    bool underline = false;
    bool strikeout = false;
    Rgb color = 0;
    int charset = 0;

    bool operator==(const FontChoice&) const = default;
};

// What the chooser starts with and offers.
struct FontRequest {
    QString name;
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    Rgb color = 0;
    int charset = 0;
    bool effects = false; // colour, underline and strikeout are offered
};

// The answer of a chooser that was cancelled: the request's values, unchanged.
inline FontChoice cancelledChoice(const FontRequest& request) {
    FontChoice c;
    c.name = request.name;
    c.cancelled = true;
    c.bold = request.bold;
    c.italic = request.italic;
    c.size = request.size;
    c.underline = request.underline;
    c.strikeout = request.strikeout;
    c.color = request.color;
    c.charset = request.charset;
    return c;
}

} // namespace tf
