#include "document/renumber.h"

#include "document/notes.h"
#include "document/sequence_readers.h"
#include "platform/profile_text.h"

#include <optional>
#include <string_view>

namespace tf {

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The name's number when it is `prefix` (any letter case) followed by plain
// decimal digits, as a name built from the prefix and the number matches it.
std::optional<int> numberAfter(std::string_view name, std::string_view prefix) {
    if (name.size() <= prefix.size() ||
        profile::lowerAscii(name.substr(0, prefix.size())) != profile::lowerAscii(prefix)) {
        return std::nullopt;
    }
    const std::string_view digits = name.substr(prefix.size());
    if (digits.size() > 9 || digits.front() == '0') {
        return std::nullopt;
    }
    int n = 0;
    for (char c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

// The line with the part `part` (a view into `line`) replaced by `text`.
std::string replacePart(const std::string& line, std::string_view part, const std::string& text) {
    const auto at = static_cast<std::size_t>(part.data() - line.data());
    return line.substr(0, at) + text + line.substr(at + part.size());
}

// The digits of a name that ends in the number.
std::string_view numberOf(std::string_view name, std::string_view prefix) {
    return name.substr(prefix.size());
}

// The digit run of a "frame" value that the integer read takes.
std::string_view digitsOfValue(std::string_view value) {
    const std::string_view inner = profile::unquote(value);
    std::size_t start = 0;
    while (start < inner.size() && static_cast<unsigned char>(inner[start]) <= ' ') {
        ++start;
    }
    if (start < inner.size() && inner[start] == '+') {
        ++start;
    }
    std::size_t end = start;
    while (end < inner.size() && isDigit(inner[end])) {
        ++end;
    }
    return inner.substr(start, end - start);
}

} // namespace

std::vector<std::string> renumberLines(const std::vector<std::string>& lines, int deleted) {
    std::vector<std::string> out;
    out.reserve(lines.size());
    int k = deleted + 1; // next note number
    int K = deleted + 1; // next section number
    bool reached = false;
    bool inSection = false;
    bool inConfig = false;
    bool first = true;
    for (std::string line : lines) {
        // Lines are read as the profile functions read them: trimmed of
        // blanks, names in any letter case, blanks around "=".
        std::string_view content = line;
        if (first && content.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
            content.remove_prefix(kUtf8Bom.size());
        }
        first = false;
        const profile::LineMeaning meaning = profile::classify(content, inSection);
        if (meaning.kind == profile::LineKind::Header) {
            inSection = true;
            inConfig = profile::lowerAscii(meaning.name) == "config";
            const std::optional<int> n = numberAfter(meaning.name, "frame");
            if (!reached && n == K) {
                reached = true;
            }
            if (reached && (n == K || n == K + 1)) {
                if (n == K + 1) {
                    ++K;
                }
                line = replacePart(line, numberOf(meaning.name, "frame"), std::to_string(K - 1));
            }
        } else if (meaning.kind == profile::LineKind::Key) {
            if (inConfig && numberAfter(meaning.name, "notes") == k) {
                line = replacePart(line, numberOf(meaning.name, "notes"), std::to_string(k - 1));
                ++k;
            } else if (reached && profile::lowerAscii(meaning.name) == "frame" &&
                       profile::integerValue(meaning.value) == K &&
                       !digitsOfValue(meaning.value).empty()) {
                line = replacePart(line, digitsOfValue(meaning.value), std::to_string(K - 1));
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

std::string renumberText(const std::string& content, int deleted) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < content.size()) {
        const std::size_t stop = content.find_first_of("\r\n", start);
        if (stop == std::string::npos) {
            lines.emplace_back(content, start);
            break;
        }
        lines.emplace_back(content, start, stop - start);
        start = stop + (content.compare(stop, 2, "\r\n") == 0 ? 2 : 1);
    }

    std::string result;
    result.reserve(content.size() + lines.size() + 16);
    for (const std::string& line : renumberLines(lines, deleted)) {
        result += line;
        result += "\r\n";
    }
    return result;
}

RenumberResult deleteSequence(const std::string& drawingFile, int deleted, bool renumber,
                              profile::EditHooks hooks) {
    // The edits are views: the names they point at live until the write is done.
    const std::string section = frameSection(deleted);
    const std::string note = noteKey(deleted);
    std::vector<profile::Edit> edits(2);
    edits[0].section = section;
    edits[1].section = "Config";
    edits[1].key = note;
    hooks.rewrite = nullptr;
    if (renumber) {
        hooks.rewrite = [deleted](std::string bytes) { return renumberText(bytes, deleted); };
    }
    std::string why = profile::ProfileStore::instance().modify(drawingFile, edits, hooks);
    if (!why.empty()) {
        return {false, why};
    }
    return {};
}

} // namespace tf
