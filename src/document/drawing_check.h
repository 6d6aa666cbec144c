#pragma once
// Whether a file is a drawing, checked before it is opened: the program reads
// and writes a drawing key by key, so a file of another kind (a picture given
// the drawing's extension, binary data) would open as an empty drawing and be
// written into by the next save.

#include <string>
#include <string_view>

namespace tf {

// True for the bytes of a drawing: text holding a "Config" or a "Frame1"
// section, found as the profile functions find sections (any letter case,
// blanks around the name, any line ends), and no NUL byte from the first
// section on. The banner before the first section may hold NUL bytes, as the
// fixed-width banner lines of drawings made by older versions did. A banner
// alone, left by a new drawing abandoned before its settings were written, is
// no drawing.
bool looksLikeDrawing(std::string_view bytes);

struct DrawingCheck {
    enum class Kind { Drawing, NotADrawing, Unreadable };
    Kind kind = Kind::Unreadable;
    std::string error; // why the file could not be read
};

// Reads the file and checks it; the file is not changed.
DrawingCheck checkDrawingFile(const std::string& path);

} // namespace tf
