#pragma once
// Line breaking of the print-out's texts (headline and notes), also used by the
// web page export.
//
// Texts are the drawing file's bytes in the code page of the drawing's
// character set; the lines come back as pieces of those bytes, cut only at
// character boundaries, and are decoded only to be measured.

#include "output/text_device.h"

#include <string>
#include <vector>

namespace tf {

// The headline's line separator: the byte 174, which the title dialog puts
// where the description had a line break.
inline constexpr char kLineSeparatorByte = '\xAE';

// Splits a text into lines:
// - A text holding the separator is cut at every separator (an empty piece
//   between two separators stays, a separator at the very end adds none); the
//   pieces are not broken to the width.
// - Otherwise the text is broken at characters (not at words, blanks are not
//   special): each line is the longest start of the rest that is not wider
//   than `width` on the device in its current font. A single character wider
//   than `width` makes a line of its own, so the breaking always ends.
// There is always at least one line: an empty text gives one empty line.
// `width` is in the device's unit.
std::vector<std::string> wrapText(const TextDevice& device, double width, const std::string& text,
                                  int charset);

// The text as it is measured and output: decoded from the code page of charset.
QString decodeText(const std::string& bytes, int charset);

} // namespace tf
