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
    // not exist, so the count never exceeds the sections there are.
    return std::clamp(last, 0, sections);
}

SequenceView viewOf(const profile::ProfileText* text, int seq) {
    SequenceView view;
    view.count = sequenceCount(text);
    view.seq = seq;
    if (text == nullptr) {
        return view;
    }
    const std::string section = frameSection(seq);
    const auto keys = text->keyValues(section);
    if (!keys) {
        return view;
    }
    std::size_t size = 0;
    for (const auto& key : *keys) {
        size += key.name.size() + key.value.size() + 2;
    }
    std::string lines;
    lines.reserve(size);
    for (const auto& key : *keys) {
        lines.append(key.name).push_back('=');
        lines.append(key.value);
        lines.push_back('\n');
    }
    view.section = std::move(lines);
    return view;
}

} // namespace tf
