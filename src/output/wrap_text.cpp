#include "output/wrap_text.h"

#include "platform/codepage.h"

namespace tf {

namespace {

// True when byte b starts a two-byte character in the code page of charset
// (Shift-JIS, Korean, Johab, GBK, Big5); every other code page has one byte a
// character. In the two-byte pages the separator byte may also be a second
// byte, which is not a separator.
bool startsTwoBytes(unsigned char b, int charset) {
    switch (charset) {
    case 128:
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 130:
        return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    case 129:
    case 134:
    case 136:
        return b >= 0x81 && b <= 0xFE;
    default:
        return false;
    }
}

// The byte length of the character at text[i].
std::size_t charLength(const std::string& text, std::size_t i, int charset) {
    if (i + 1 < text.size() && startsTwoBytes(static_cast<unsigned char>(text[i]), charset)) {
        return 2;
    }
    return 1;
}

std::vector<std::string> splitAtSeparators(const std::string& text, int charset) {
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = charLength(text, i, charset);
        if (len == 1 && text[i] == kLineSeparatorByte) {
            pieces.emplace_back();
        } else {
            pieces.back().append(text, i, len);
        }
        i += len;
    }
    if (pieces.size() > 1 && pieces.back().empty()) {
        pieces.pop_back(); // a separator at the very end adds no piece
    }
    return pieces;
}

bool holdsSeparator(const std::string& text, int charset) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = charLength(text, i, charset);
        if (len == 1 && text[i] == kLineSeparatorByte) {
            return true;
        }
        i += len;
    }
    return false;
}

} // namespace

QString decodeText(const std::string& bytes, int charset) {
    if (bytes.empty()) {
        return {};
    }
    return QString::fromStdString(fromCodePage(bytes, charset));
}

std::vector<std::string> wrapText(const TextDevice& device, double width, const std::string& text,
                                  int charset) {
    if (holdsSeparator(text, charset)) {
        return splitAtSeparators(text, charset);
    }
    std::vector<std::string> lines;
    if (device.textWidth(decodeText(text, charset)) <= width) {
        lines.push_back(text);
        return lines;
    }
    // The characters of the text: byte offsets and their decoded form, so
    // that each start of the rest is measured without decoding it again.
    struct Char {
        std::size_t offset;
        QString decoded;
    };
    std::vector<Char> chars;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = charLength(text, i, charset);
        chars.push_back({i, decodeText(text.substr(i, len), charset)});
        i += len;
    }
    std::size_t first = 0; // index of the first character of the rest
    for (;;) {
        QString rest;
        for (std::size_t c = first; c < chars.size(); ++c) {
            rest += chars[c].decoded;
        }
        if (device.textWidth(rest) <= width) {
            lines.push_back(text.substr(chars[first].offset));
            return lines;
        }
        // The shortest start of the rest wider than the width; the line is
        // that start without its last character.
        QString prefix;
        std::size_t end = first;
        while (end < chars.size()) {
            prefix += chars[end].decoded;
            ++end;
            if (device.textWidth(prefix) > width) {
                break;
            }
        }
        std::size_t lineEnd = end - 1; // the character that made it too wide
        if (lineEnd == first) {
            lineEnd = first + 1; // one character wider than the width: alone
        }
        const std::size_t from = chars[first].offset;
        const std::size_t to = lineEnd < chars.size() ? chars[lineEnd].offset : text.size();
        lines.push_back(text.substr(from, to - from));
        first = lineEnd;
        if (first >= chars.size()) {
            return lines;
        }
    }
}

} // namespace tf
