#pragma once
// The drawing-wide state shared by the subsystems: the drawing's path, the shown
// sequence and the settings read from the drawing's "Config" section. Owned by
// the main window (or by a test); never global.

#include "platform/color.h"

#include <string>

namespace tf {

struct DrawingState {
    std::string drawingFile; // path of the drawing (local 8-bit encoding)
    int seqCurr = 1;         // shown sequence, 1-based
    bool newDrawing = false;

    Rgb colorOff = 0;
    Rgb colorDef = 0;
    Rgb colorOffFont = 0;
    Rgb colorDefFont = 0;
    Rgb colorLine = 0;
    int lineWidth = 1;
    int court = 0;
    Rgb courtColor = 0;
    int courtTexture = 0; // 1 parquet background
    int useTexture = 0;   // 1 white court lines
    int bodyType = 0;     // 1 body figures
    // The character set the drawing's texts are shown in: the texts in memory
    // are the file's bytes (records.h), decoded with this set when shown or
    // measured, so changing it never changes what a save writes.
    int fontCharset = 238;
    std::string fontName = "Arial";
};

} // namespace tf
