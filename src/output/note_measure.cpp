#include "output/note_measure.h"

#include "output/html_text.h"
#include "platform/codepage.h"

namespace tf {

namespace {

// A note decoded for measuring, with each of its characters' bytes and the
// length of its decoded form, so that decoded lines can be traced back to
// the bytes they came from.
struct DecodedNote {
    QString text;
    std::vector<std::string> bytes;
    std::vector<qsizetype> lengths;
};

DecodedNote decodeNote(const std::string& noteBytes, int charset) {
    DecodedNote note;
    note.bytes = codePageCharacters(noteBytes, charset);
    note.text = QString::fromStdString(fromCodePage(noteBytes, charset));
    if (note.text.size() == static_cast<qsizetype>(note.bytes.size())) {
        note.lengths.assign(note.bytes.size(), 1);
        return note;
    }
    // Some character does not decode to exactly one unit: decode them one by one.
    note.text.clear();
    for (const std::string& character : note.bytes) {
        const QString decoded = QString::fromStdString(fromCodePage(character, charset));
        note.text += decoded;
        note.lengths.push_back(decoded.size());
    }
    return note;
}

bool isSeparator(const std::string& character) {
    return character.size() == 1 && character[0] == kHeadlineSeparator;
}

// The bytes of each line, when the lines are the note's characters in order,
// cut at line ends and at separators only; empty when they are not.
std::vector<std::string> traceLines(const DecodedNote& note, const std::vector<QString>& lines) {
    std::vector<std::string> result;
    std::size_t at = 0; // next character
    qsizetype unit = 0; // its first unit in note.text
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (note.text.mid(unit, line.size()) != line) {
            return {};
        }
        std::string bytes;
        qsizetype taken = 0;
        while (taken < line.size() && at < note.bytes.size()) {
            bytes += note.bytes[at];
            taken += note.lengths[at];
            ++at;
        }
        if (taken != line.size()) {
            return {};
        }
        unit += taken;
        result.push_back(std::move(bytes));
        // A line that ends at a separator: the separator is no part of a line.
        if (at < note.bytes.size() && isSeparator(note.bytes[at]) &&
            (i + 1 < lines.size() || at + 1 == note.bytes.size())) {
            unit += note.lengths[at];
            ++at;
        }
    }
    if (at != note.bytes.size()) {
        return {};
    }
    return result;
}

} // namespace

std::vector<std::string> noteLinesForPage(const std::string& noteBytes, int charset,
                                          NoteMeasure& device, int canvasWidthPixels) {
    const DecodedNote note = decodeNote(noteBytes, charset);
    const double width = device.canvasWidth(canvasWidthPixels);
    if (device.textWidth(note.text) <= width) {
        return {noteBytes};
    }
    const std::vector<QString> lines = device.wrap(width, note.text);
    std::vector<std::string> traced = traceLines(note, lines);
    if (!traced.empty() || lines.empty()) {
        return traced.empty() ? std::vector<std::string>{noteBytes} : traced;
    }
    // Lines that are not runs of the note (a device that changed the text):
    // written as the device gave them.
    std::vector<std::string> encoded;
    for (const QString& line : lines) {
        encoded.push_back(toCodePage(line.toStdString(), charset));
    }
    return encoded;
}

} // namespace tf
