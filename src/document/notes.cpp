#include "document/notes.h"

#include "platform/profile_store.h"
#include "platform/profile_text.h"

#include <algorithm>

namespace tf {

namespace {

// The notes are read into a buffer of 500 passed with the size 499: at most
// 498 characters arrive.
constexpr std::size_t kNoteBuffer = 500;

} // namespace

std::string noteKey(int seq) {
    return "Notes" + std::to_string(seq);
}

NoteRead readNote(const std::string& drawingFile, int seq) {
    NoteRead read;
    profile::ProfileStore::instance().read(drawingFile, [&](const profile::ProfileText* text) {
        read.stored = readStoredText(text, noteKey(seq));
    });
    // The string read of the stored value: unquoted, up to a NUL, cut to the
    // buffer.
    if (read.stored.stored) {
        std::string_view value = profile::unquote(*read.stored.stored);
        value = value.substr(0, std::min(value.find('\0'), kNoteBuffer - 2));
        read.note = std::string(value);
    }
    if (read.note.empty()) {
        read.note = kDefaultNote;
    }
    return read;
}

std::string noteForSave(const std::string& drawingFile, int seq) {
    return readNote(drawingFile, seq).note;
}

} // namespace tf
