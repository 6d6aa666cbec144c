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

} // namespace tf
