#pragma once
// The drawing-wide settings of the "Config" section as the editor holds them,
// and the drawing's text font.

#include "document/drawing_state.h"
#include "document/element_lists.h"

#include <string>

namespace tf {

// Fills the settings of state from the "Config" section of state.drawingFile
// (integer reads with default 0; "bodyType" other than 1 is 0, "line" 0 is 1,
// "courtTexture" and "useTexture" other than 0 and 1 are 0), then reads the
// players of sequence 1 into the two lists, which the caller has just reset.
// A missing or damaged file gives the defaults; a side without players keeps
// its reset entry.
void loadConfig(DrawingState& state, PlayerList& offPlayers, PlayerList& defPlayers);

inline constexpr const char* kDefaultFontFace = "Arial";
inline constexpr int kDefaultFontCharset = 238;

struct FontSetting {
    std::string face = kDefaultFontFace; // UTF-8
    int charset = kDefaultFontCharset;
};

// The face and character set of the drawing's "font" key ("face,charset,").
// The face is the text before the first ",", the character set the number
// between the first and the second ","; whatever the key does not give keeps
// "Arial" and 238. A character set that is no whole number from 0 to 255 keeps
// 238.
FontSetting readFontSetting(const std::string& drawingFile);
// The same, in the form that sets both arguments.
void readFontSetting(const std::string& drawingFile, std::string& face, int& charset);

// The font setting of a "font" value as read from the file (raw bytes).
FontSetting parseFontSetting(const std::string& rawValue);

} // namespace tf
