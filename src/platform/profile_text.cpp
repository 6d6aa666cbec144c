#include "platform/profile_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tf::profile {

namespace {

constexpr std::string_view kCrLf = "\r\n";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

} // namespace

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

std::string lowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = lowerAsciiChar(c);
    }
    return lower;
}

std::string_view unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

LineMeaning classify(std::string_view content, bool inSection) {
    LineMeaning line;
    const std::string_view text = trimBlanks(content);
    if (text.empty()) {
        line.kind = LineKind::Blank;
    } else if (text.front() == ';') {
        line.kind = LineKind::Comment;
    } else if (text.front() == '[') {
        // The name ends at the first "]", or at the end of the line without one.
        const std::string_view rest = text.substr(1);
        line.kind = LineKind::Header;
        line.name = trimBlanks(rest.substr(0, rest.find(']')));
    } else {
        const std::size_t equals = inSection ? text.find('=') : std::string_view::npos;
        const std::string_view name = equals == std::string_view::npos
                                          ? std::string_view{}
                                          : trimBlanks(text.substr(0, equals));
        if (name.empty()) {
            line.kind = LineKind::Other;
        } else {
            line.kind = LineKind::Key;
            line.name = name;
            line.value = trimBlanks(text.substr(equals + 1));
        }
    }
    return line;
}

ProfileText::ProfileText(std::string bytes) : m_original(std::move(bytes)) {
    parse();
}

void ProfileText::parse() {
    const std::string_view all = m_original;
    const auto find = [&](char c, std::size_t from) {
        const void* at =
            from < all.size() ? std::memchr(all.data() + from, c, all.size() - from) : nullptr;
        return at == nullptr ? all.size()
                             : static_cast<std::size_t>(static_cast<const char*>(at) - all.data());
    };
    std::size_t nextCr = find('\r', 0);
    std::size_t nextLf = find('\n', 0);
    Section* section = nullptr;
    std::size_t pos = 0;
    while (pos < all.size()) {
        if (nextCr < pos) {
            nextCr = find('\r', pos);
        }
        if (nextLf < pos) {
            nextLf = find('\n', pos);
        }
        const std::size_t end = std::min(nextCr, nextLf);
        Line line;
        line.content = all.substr(pos, end - pos);
        std::size_t next = end;
        if (next < all.size()) {
            const bool crLf = all[next] == '\r' && next + 1 < all.size() && all[next + 1] == '\n';
            line.end = crLf ? LineEnd::CrLf : (all[next] == '\r' ? LineEnd::Cr : LineEnd::Lf);
            next += crLf ? 2 : 1;
            std::size_t blanksEnd = next;
            while (blanksEnd < all.size() && (all[blanksEnd] == '\r' || all[blanksEnd] == '\n')) {
                ++blanksEnd;
            }
            line.blankLines = all.substr(next, blanksEnd - next);
            next = blanksEnd;
        }
        // A byte-order mark some editors put before the first line is not text.
        line.afterBom = pos == 0 && line.content.starts_with(kUtf8Bom);
        const LineId id = appendLine(line);
        const LineKind kind = meaning(id, section != nullptr).kind;
        m_lines[id].kind = kind;
        if (kind == LineKind::Header) {
            section = &addSection(id);
        }
        pos = next;
    }
}

ProfileText::LineId ProfileText::appendLine(Line line) {
    const LineId id = m_lines.size();
    line.previous = m_last;
    line.next = kNoLine;
    m_lines.push_back(line);
    if (m_last == kNoLine) {
        m_first = id;
    } else {
        m_lines[m_last].next = id;
    }
    m_last = id;
    return id;
}

LineMeaning ProfileText::meaning(LineId id, bool inSection) const {
    const Line& line = m_lines[id];
    return classify(line.afterBom ? line.content.substr(kUtf8Bom.size()) : line.content, inSection);
}

ProfileText::Section& ProfileText::addSection(LineId header) {
    Section& section = m_sections.emplace_back();
    section.header = header;
    section.lastKey = header;
    m_byName[lowerAscii(meaning(header, false).name)].sections.push_back(&section);
    return section;
}

void ProfileText::indexKeys(Section& section) const {
    if (section.indexed) {
        return;
    }
    section.indexed = true;
    for (LineId id = m_lines[section.header].next;
         id != kNoLine && m_lines[id].kind != LineKind::Header; id = m_lines[id].next) {
        if (m_lines[id].kind == LineKind::Key) {
            indexKey(section, id, meaning(id, true).name);
        }
    }
}

void ProfileText::indexKey(Section& section, LineId line, std::string_view name) const {
    const auto [it, added] = section.keys.try_emplace(lowerAscii(name), line);
    if (!added) {
        ++section.repeats[it->first];
    }
    section.lastKey = line;
}

ProfileText::Section* ProfileText::findSection(std::string_view section) const {
    const auto it = m_byName.find(section);
    if (it == m_byName.end() || it->second.first >= it->second.sections.size()) {
        return nullptr;
    }
    Section* found = it->second.sections[it->second.first];
    indexKeys(*found);
    return found;
}

ProfileText::LineId ProfileText::endOfSection(LineId header) const {
    LineId id = m_lines[header].next;
    while (id != kNoLine && m_lines[id].kind != LineKind::Header) {
        id = m_lines[id].next;
    }
    return id;
}

std::optional<std::string_view> ProfileText::value(std::string_view section,
                                                   std::string_view key) const {
    const Section* found = findSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    const auto it = found->keys.find(key);
    if (it == found->keys.end()) {
        return std::nullopt;
    }
    return meaning(it->second, true).value;
}

std::vector<std::string_view> ProfileText::sectionNames() const {
    std::vector<std::string_view> names;
    for (const Section& section : m_sections) {
        if (!section.removed) {
            names.push_back(meaning(section.header, false).name);
        }
    }
    return names;
}

std::optional<std::vector<std::string_view>> ProfileText::keyNames(std::string_view section) const {
    const Section* found = findSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    std::vector<std::string_view> names;
    for (LineId id = m_lines[found->header].next;
         id != kNoLine && m_lines[id].kind != LineKind::Header; id = m_lines[id].next) {
        if (m_lines[id].kind == LineKind::Key) {
            names.push_back(meaning(id, true).name);
        }
    }
    return names;
}

std::optional<std::vector<ProfileText::KeyValue>>
ProfileText::keyValues(std::string_view section) const {
    const Section* found = findSection(section);
    if (found == nullptr) {
        return std::nullopt;
    }
    // Without a repeated name, each key line is the first of its name.
    const bool repeated = !found->repeats.empty();
    std::vector<KeyValue> keys;
    keys.reserve(found->keys.size());
    for (LineId id = m_lines[found->header].next;
         id != kNoLine && m_lines[id].kind != LineKind::Header; id = m_lines[id].next) {
        if (m_lines[id].kind != LineKind::Key) {
            continue;
        }
        const LineMeaning line = meaning(id, true);
        if (!repeated) {
            keys.push_back({line.name, line.value});
            continue;
        }
        const auto first = found->keys.find(line.name);
        if (first == found->keys.end()) {
            keys.push_back({line.name, {}});
        } else {
            keys.push_back(
                {line.name, first->second == id ? line.value : meaning(first->second, true).value});
        }
    }
    return keys;
}

std::string_view ProfileText::store(std::string text) {
    m_editedBytes += text.size();
    return m_edited.emplace_back(std::move(text));
}

void ProfileText::setLine(LineId id, std::string_view content, bool inSection) {
    Line& line = m_lines[id];
    line.content = content;
    line.end = LineEnd::CrLf;
    line.afterBom = false;
    line.kind = classify(content, inSection).kind;
}

void ProfileText::ensureLineEnd(LineId id) {
    if (m_lines[id].end == LineEnd::None) {
        m_lines[id].end = LineEnd::CrLf;
    }
}

void ProfileText::removeLine(LineId id) {
    Line& line = m_lines[id];
    if (!line.blankLines.empty()) {
        // The empty lines that followed it stay: the first of them takes its place.
        const std::string_view blanks = line.blankLines;
        const bool crLf = blanks.starts_with(kCrLf);
        line.content = {};
        line.end = crLf ? LineEnd::CrLf : (blanks.front() == '\r' ? LineEnd::Cr : LineEnd::Lf);
        line.blankLines = blanks.substr(crLf ? 2 : 1);
        line.kind = LineKind::Blank;
        line.afterBom = false;
        return;
    }
    if (line.previous == kNoLine) {
        m_first = line.next;
    } else {
        m_lines[line.previous].next = line.next;
    }
    if (line.next == kNoLine) {
        m_last = line.previous;
    } else {
        m_lines[line.next].previous = line.previous;
    }
}

ProfileText::LineId ProfileText::insertAfter(LineId after, std::string text) {
    // The new line goes between the line and the empty lines that followed it.
    ensureLineEnd(after);
    const LineId id = m_lines.size();
    Line line;
    line.previous = after;
    line.next = m_lines[after].next;
    line.blankLines = m_lines[after].blankLines;
    m_lines.push_back(line);
    m_lines[after].blankLines = {};
    m_lines[after].next = id;
    if (line.next == kNoLine) {
        m_last = id;
    } else {
        m_lines[line.next].previous = id;
    }
    setLine(id, store(std::move(text)), true);
    return id;
}

bool ProfileText::setValue(std::string_view section, std::string_view key, std::string_view value) {
    ++m_edits;
    std::string text;
    text.reserve(key.size() + 1 + value.size());
    text.append(key).append("=").append(value);

    Section* found = findSection(section);
    if (found == nullptr) {
        // A new section goes to the end of the file with its first key.
        if (m_last != kNoLine) {
            ensureLineEnd(m_last);
        }
        std::string headerText;
        headerText.append("[").append(section).append("]");
        const LineId header = appendLine(Line{});
        setLine(header, store(std::move(headerText)), false);
        Section& added = addSection(header);
        added.indexed = true;
        const LineId line = insertAfter(header, std::move(text));
        const LineMeaning meant = meaning(line, true);
        if (meant.kind == LineKind::Key) {
            indexKey(added, line, meant.name);
        }
        return true;
    }

    const auto existing = found->keys.find(key);
    if (existing != found->keys.end()) {
        // The line keeps the key as the file spells it.
        const LineId id = existing->second;
        const std::string_view name = meaning(id, true).name;
        std::string replaced;
        replaced.reserve(name.size() + 1 + value.size());
        replaced.append(name).append("=").append(value);
        if (m_lines[id].content == replaced && m_lines[id].end == LineEnd::CrLf) {
            return false;
        }
        setLine(id, store(std::move(replaced)), true);
        return true;
    }

    // A new key follows the section's last key line, so it stands before any
    // comment lines that close the section.
    const LineId line = insertAfter(found->lastKey, std::move(text));
    const LineMeaning meant = meaning(line, true);
    if (meant.kind == LineKind::Key) {
        indexKey(*found, line, meant.name);
    }
    return true;
}

bool ProfileText::deleteKey(std::string_view section, std::string_view key) {
    ++m_edits;
    Section* found = findSection(section);
    if (found == nullptr) {
        return false;
    }
    const std::string lower = lowerAscii(key);
    const auto entry = found->keys.find(lower);
    if (entry == found->keys.end()) {
        return false;
    }
    const LineId victim = entry->second;
    const auto repeat = found->repeats.find(lower);
    if (repeat != found->repeats.end()) {
        // The next line of the same name becomes the one that reads and writes.
        LineId next = m_lines[victim].next;
        while (m_lines[next].kind != LineKind::Key ||
               lowerAscii(meaning(next, true).name) != lower) {
            next = m_lines[next].next;
        }
        entry->second = next;
        if (--repeat->second == 0) {
            found->repeats.erase(repeat);
        }
    } else {
        found->keys.erase(entry);
    }
    if (found->lastKey == victim) {
        LineId previous = victim;
        do {
            previous = m_lines[previous].previous;
        } while (previous != found->header && m_lines[previous].kind != LineKind::Key);
        found->lastKey = previous;
    }
    removeLine(victim);
    return true;
}

bool ProfileText::deleteSection(std::string_view section) {
    ++m_edits;
    Section* found = findSection(section);
    if (found == nullptr) {
        return false;
    }
    // Comments and other lines that are not keys stay where they are.
    const LineId end = endOfSection(found->header);
    for (LineId id = m_lines[found->header].next; id != end;) {
        const LineId line = id;
        id = m_lines[id].next;
        if (m_lines[line].kind == LineKind::Key) {
            removeLine(line);
        }
    }
    ++m_byName[lowerAscii(meaning(found->header, false).name)].first;
    removeLine(found->header);
    found->removed = true;
    found->keys.clear();
    found->repeats.clear();
    return true;
}

std::string ProfileText::bytes() const {
    const auto endOf = [](LineEnd end) -> std::string_view {
        switch (end) {
        case LineEnd::Lf:
            return "\n";
        case LineEnd::Cr:
            return "\r";
        case LineEnd::CrLf:
            return kCrLf;
        case LineEnd::None:
            break;
        }
        return {};
    };
    std::size_t size = 0;
    for (LineId id = m_first; id != kNoLine; id = m_lines[id].next) {
        const Line& line = m_lines[id];
        size += line.content.size() + endOf(line.end).size() + line.blankLines.size();
    }
    std::string out;
    out.reserve(size);
    for (LineId id = m_first; id != kNoLine; id = m_lines[id].next) {
        const Line& line = m_lines[id];
        out.append(line.content).append(endOf(line.end)).append(line.blankLines);
    }
    return out;
}

std::int32_t integerValue(std::string_view stored) {
    std::string_view digits = unquote(stored);
    digits = digits.substr(0, digits.find('\0'));
    std::size_t pos = 0;
    while (pos < digits.size() && static_cast<unsigned char>(digits[pos]) <= ' ') {
        ++pos;
    }
    bool negative = false;
    if (pos < digits.size() && (digits[pos] == '-' || digits[pos] == '+')) {
        negative = digits[pos] == '-';
        ++pos;
    }
    std::uint32_t number = 0;
    while (pos < digits.size() && digits[pos] >= '0' && digits[pos] <= '9') {
        number = number * 10U + static_cast<std::uint32_t>(digits[pos] - '0');
        ++pos;
    }
    if (negative) {
        number = 0U - number;
    }
    return static_cast<std::int32_t>(number);
}

} // namespace tf::profile
