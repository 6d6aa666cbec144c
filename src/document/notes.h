#pragma once
// The note of a sequence: "Config" key "Notes" followed by the sequence number,
// one line of text.

#include <string>

namespace tf {

inline constexpr const char* kDefaultNote = "your comment here...";

// The key of the note of sequence seq: "Notes" followed by seq in decimal.
std::string noteKey(int seq);

// The stored note of sequence seq as the notes dialog shows it: read with a
// 500-character buffer (at most 498 characters arrive), converted from the code
// page of charset to UTF-8; the default note when it is missing or empty.
std::string noteForSave(const std::string& drawingFile, int seq, int charset);

} // namespace tf
