#pragma once
// Renumbering of the later sequences after a sequence in the middle of a
// drawing was deleted: a pass over the file's lines that moves every later
// "FrameN" section, its "frame=N" line and its "NotesN" key down by one.
// The pass writes a temporary file beside the drawing and replaces the drawing
// only when everything was written, so a failure leaves the file as it was.

#include <string>
#include <vector>

namespace tf {

// The pure line pass: `deleted` is the number of the sequence that was removed
// (its section and note are already gone).
std::vector<std::string> renumberLines(const std::vector<std::string>& lines, int deleted);

struct RenumberResult {
    bool ok = true;
    std::string error; // why the drawing file was left as it was
};

RenumberResult renumberAfterDelete(const std::string& drawingFile, int deleted);

} // namespace tf
