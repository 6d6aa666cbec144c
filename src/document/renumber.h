#pragma once
// Deleting a sequence: its section and its note go, and the later sequences
// are renumbered by a pass over the file's lines that moves every later
// "FrameN" section, its "frame=N" line and its "NotesN" key down by one.
// The removal and the pass are worked out on the file's text and written in
// one replacement of the file, so a failure or a kill at any moment leaves
// either the old drawing or the new one, never one with a gap in its sequences.

#include "platform/profile_store.h"

#include <string>
#include <vector>

namespace tf {

// The pure line pass: `deleted` is the number of the sequence that was removed
// (its section and note are already gone).
std::vector<std::string> renumberLines(const std::vector<std::string>& lines, int deleted);

// The pass over a whole file's bytes: lines end at CR LF, a CR alone or an LF
// alone, as the profile functions read them, and every line is written back
// with CR LF.
std::string renumberText(const std::string& content, int deleted);

struct RenumberResult {
    bool ok = true;
    std::string error; // why the drawing file was left as it was
};

// Deletes sequence `deleted` (section "Frame" deleted and "Config" key
// "Notes" deleted) and, with `renumber`, moves the later sequences down by
// one: one replacement of the file. `hooks` run as the file is written
// (their rewrite is replaced by the renumbering).
RenumberResult deleteSequence(const std::string& drawingFile, int deleted, bool renumber,
                              profile::EditHooks hooks = {});

} // namespace tf
