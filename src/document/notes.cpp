#include "document/notes.h"

#include "document/profile_access.h"

namespace tf {

std::string noteKey(int seq) {
    return "Notes" + std::to_string(seq);
}

std::string noteForSave(const std::string& drawingFile, int seq) {
    const ProfileAccess file(drawingFile, 0);
    std::string note = file.readProfileString("Config", noteKey(seq), 500);
    return note.empty() ? std::string(kDefaultNote) : note;
}

} // namespace tf
