#pragma once
// The note of a sequence: "Config" key "Notes" followed by the sequence number,
// one line of text. Notes are held as the bytes the file holds (the code page of
// the drawing's character set) and decoded only to be shown or measured.

#include "document/guarded_texts.h"

#include <string>

namespace tf {

inline constexpr const char* kDefaultNote = "your comment here...";

// The key of the note of sequence seq: "Notes" followed by seq in decimal.
std::string noteKey(int seq);

// The note of sequence seq as the notes dialog takes it, and what the file
// stores of it, from one look at the file.
struct NoteRead {
    // Read with a 500-character buffer (at most 498 characters arrive), the
    // bytes as stored; the default note when it is missing or empty.
    std::string note;
    TextRead stored;
};
NoteRead readNote(const std::string& drawingFile, int seq);

// readNote's note alone.
std::string noteForSave(const std::string& drawingFile, int seq);

} // namespace tf
