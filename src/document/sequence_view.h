#pragma once
// What a window last read or wrote of its drawing file: the number of
// sequences and the section of the shown sequence. Another program working on
// the same drawing may delete, add or save sequences meanwhile; a sequence
// command of this window writes only while the file still holds what it last
// read or wrote, so that it never writes its copy of a sequence over another
// one that took its number. Changes elsewhere in the file do not matter.

#include "platform/profile_store.h"
#include "platform/profile_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tf {

struct SequenceView {
    int count = 0; // as countSequences gives it
    int seq = 0;   // the shown sequence
    // The keys and values of section "Frame" seq in file order; none when the
    // section is missing. Views of the bytes of text.
    std::optional<std::vector<profile::ProfileText::KeyValue>> section;
    // The text the view was taken of (null: no file), held, and its edits then:
    // while both stand, the file still holds the view.
    profile::HeldText text;
    std::uint64_t edits = 0;
};

// The number of sequences in the file's text (null: no file): the length of
// the unbroken run "Frame1", "Frame2", ... (read until one has no "frame" key
// or one of -1).
int sequenceCount(const profile::ProfileText* text);

// The view of sequence seq in the file's text (null: no file). The count of an
// earlier view taken of the same text with no edit since is taken over.
SequenceView viewOf(const profile::HeldText& text, int seq, const SequenceView* earlier = nullptr);

// Whether the file's text (null: no file) still holds view: the same count and
// the same names and values, byte for byte, in the shown sequence's section.
bool stillHolds(const profile::ProfileText* text, const SequenceView& view);

} // namespace tf
