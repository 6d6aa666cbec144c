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
    int sections = 0;
    int last = 0;
    for (int n = 1; n <= kLastSequence; ++n) {
        const auto value = text->value(frameSection(n), "frame");
        // A "frame" value of -1 reads as the missing key's default.
        if (!value || profile::integerValue(*value) == -1) {
            break;
        }
        last = profile::integerValue(*value);
        sections = n;
    }
    // In every file this program writes, the last "frame" value is the number
    // of sections in the run. A hand-edited value beyond it would send
    // playback, printing and export through thousands of sequences that do
    // not exist, and one below 1 (0, a negative number, text; 2147483648
    // reads as negative) would hide every sequence there is: such a value is
    // no count, and the sections of the run are counted instead.
    if (last < 1 || last > sections) {
        return sections;
    }
    return last;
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
