#pragma once
// The text of a profile file as the Windows profile functions see it, with the
// edits that WritePrivateProfileStringA makes. The file is kept as its lines,
// each with its own line end, so an edit touches only the lines it must and
// every other byte stays as it was. Sections and keys are indexed by their
// lower-cased names, so a lookup or an edit costs the same in a large file as
// in a small one.

#include "platform/name_hash.h"

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tf::profile {

// Blanks that the file's lines are trimmed of.
bool isBlank(char c);
std::string_view trimBlanks(std::string_view text);
// The names a caller passes lose only their leading and trailing spaces.
std::string_view trimSpaces(std::string_view text);
std::string lowerAscii(std::string_view text);
// A value as a read returns it: one outer pair of matching quotes removed.
std::string_view unquote(std::string_view value);
// A stored value as the integer read gives it: unquoted and cut at a NUL,
// leading blanks, one sign, then decimal digits up to the first other
// character, wrapping around at 2^32; no digits at all read as 0.
std::int32_t integerValue(std::string_view stored);

enum class LineKind : unsigned char {
    Blank,
    Comment, // first non-blank character ";"
    Header,  // first non-blank character "["
    Key,     // inside a section, with "=" and a name before it
    Other,   // text before the first section, or a line without "="
};

// What a line says, from its content alone.
struct LineMeaning {
    LineKind kind = LineKind::Blank;
    std::string_view name;  // section or key name, trimmed
    std::string_view value; // key value, trimmed, still quoted
};

// Classifies one line's content (without its line end).
LineMeaning classify(std::string_view content, bool inSection);

enum class LineEnd : unsigned char { None, Lf, Cr, CrLf };

// One line and the empty lines that follow it: a file of many empty lines
// costs one entry, not one per line.
struct Line {
    std::string_view content;    // without the line end
    std::string_view blankLines; // the empty lines after the line end, byte for byte
    std::size_t previous = 0;    // neighbours in file order (ProfileText::kNoLine at the ends)
    std::size_t next = 0;
    LineEnd end = LineEnd::None; // None only for a last line without a line end
    LineKind kind = LineKind::Blank;
    bool afterBom = false; // the first line of a file that starts with a byte-order mark
};

class ProfileText {
public:
    ProfileText() = default;
    explicit ProfileText(std::string bytes);
    ProfileText(const ProfileText&) = delete;
    ProfileText& operator=(const ProfileText&) = delete;

    // Reads. Names are compared without regard to ASCII letter case; the first
    // section of a name and the first key of a name in it win. The views they
    // return point at bytes that stay where and as they are for as long as the
    // text lives: an edit keeps the new lines it makes aside and overwrites
    // nothing already read.
    std::optional<std::string_view> value(std::string_view section, std::string_view key) const;
    std::vector<std::string_view> sectionNames() const;
    // Key names of the first section of that name; none when it is missing.
    std::optional<std::vector<std::string_view>> keyNames(std::string_view section) const;
    // The same key names, each with what value() gives for it (a repeated
    // name thus with the value of its first line; "" where value() finds
    // none), in one pass.
    struct KeyValue {
        std::string_view name;
        std::string_view value;
    };
    std::optional<std::vector<KeyValue>> keyValues(std::string_view section) const;

    // Edits as WritePrivateProfileStringA makes them; each returns whether the
    // text changed. Names come already trimmed of spaces.
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    bool deleteSection(std::string_view section);

    std::string bytes() const;
    // Bytes held for edited lines; a large figure means a fresh parse of
    // bytes() would save memory.
    std::size_t editedBytes() const { return m_editedBytes; }
    // The number of edits made so far, whether or not they changed anything:
    // while it stands, every read gives what it gave before.
    std::uint64_t edits() const { return m_edits; }

    static constexpr std::size_t kNoLine = static_cast<std::size_t>(-1);

private:
    using LineId = std::size_t;
    // Keyed by lower-cased names, looked up by names as callers spell them.
    template <typename T> using NameMap = std::unordered_map<std::string, T, NameHash, NameEqual>;
    // A section's keys are indexed the first time they are needed, so a file
    // is parsed at the cost of splitting its lines.
    struct Section {
        LineId header = kNoLine;
        bool removed = false;
        bool indexed = false;
        LineId lastKey = kNoLine;  // the header while the section has no key
        NameMap<LineId> keys;      // first line of each name
        NameMap<unsigned> repeats; // further lines of a name
    };
    struct NameSlot {
        std::vector<Section*> sections; // in file order
        std::size_t first = 0;          // sections before it were deleted
    };

    void parse();
    Section* findSection(std::string_view section) const;
    Section& addSection(LineId header);
    void indexKeys(Section& section) const;
    void indexKey(Section& section, LineId line, std::string_view name) const;
    LineId endOfSection(LineId header) const;
    LineMeaning meaning(LineId line, bool inSection) const;
    std::string_view store(std::string text);
    LineId appendLine(Line line);
    void setLine(LineId line, std::string_view content, bool inSection);
    void ensureLineEnd(LineId line);
    void removeLine(LineId line);
    LineId insertAfter(LineId line, std::string text);

    std::string m_original;
    std::deque<std::string> m_edited;
    std::size_t m_editedBytes = 0;
    std::uint64_t m_edits = 0;
    std::vector<Line> m_lines; // in the order made; file order runs through the links
    LineId m_first = kNoLine;
    LineId m_last = kNoLine;
    // Every section ever found, deleted ones too, in file order: a new section
    // always goes to the end of the file.
    std::deque<Section> m_sections;
    NameMap<NameSlot> m_byName;
};

} // namespace tf::profile
