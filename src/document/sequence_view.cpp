#include "document/sequence_view.h"

#include "document/sequence_readers.h"

#include <algorithm>

namespace tf {

namespace {

// The program's sequence numbers are 16-bit.
constexpr int kLastSequence = 32767;

} // namespace

int sequenceCount(const profile::ProfileText* text) {
    if (text == nullptr) {
        return 0;
    }
    // The length of the unbroken run "Frame1", "Frame2", ...: in every file
    // this program writes, the last section's "frame" value is its own number
    // and so that length. A hand-edited value says nothing: one too small would
    // hide sequences that are there (and New would write into one of them),
    // one too large would send playback, printing and export through sequences
    // that do not exist.
    int sections = 0;
    for (int n = 1; n <= kLastSequence; ++n) {
        const auto value = text->value(frameSection(n), "frame");
        // A "frame" value of -1 reads as the missing key's default.
        if (!value || profile::integerValue(*value) == -1) {
            break;
        }
        sections = n;
    }
    return sections;
}

namespace {

// Whether view was taken of text as it stands: the same object, held since,
// with no edit in between.
bool takenOfUnchanged(const SequenceView& view, const profile::ProfileText* text) {
    return text != nullptr && view.text.get() == text && view.edits == text->edits();
}

} // namespace

SequenceView viewOf(const profile::HeldText& text, int seq, const SequenceView* earlier) {
    SequenceView view;
    view.count = earlier != nullptr && takenOfUnchanged(*earlier, text.get())
                     ? earlier->count
                     : sequenceCount(text.get());
    view.seq = seq;
    if (text != nullptr) {
        view.section = text->keyValues(frameSection(seq));
        view.text = text;
        view.edits = text->edits();
    }
    return view;
}

bool stillHolds(const profile::ProfileText* text, const SequenceView& view) {
    if (takenOfUnchanged(view, text)) {
        return true;
    }
    if (sequenceCount(text) != view.count) {
        return false;
    }
    const auto keys = text == nullptr ? std::nullopt : text->keyValues(frameSection(view.seq));
    if (keys.has_value() != view.section.has_value()) {
        return false;
    }
    if (!keys) {
        return true;
    }
    // Views of the same bytes are equal without a look at them; an edit
    // stores its lines elsewhere, so any other view is compared byte for byte.
    const auto same = [](std::string_view a, std::string_view b) {
        return (a.data() == b.data() && a.size() == b.size()) || a == b;
    };
    return std::equal(keys->begin(), keys->end(), view.section->begin(), view.section->end(),
                      [&](const auto& now, const auto& then) {
                          return same(now.name, then.name) && same(now.value, then.value);
                      });
}

} // namespace tf
