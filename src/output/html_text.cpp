#include "output/html_text.h"

#include "document/drawing_settings.h"

namespace tf {

namespace {

bool inRange(unsigned char b, unsigned char low, unsigned char high) {
    return b >= low && b <= high;
}

// Lead and trail bytes of the double-byte code pages; false for the
// single-byte ones.
bool isLeadByte(int charset, unsigned char b) {
    switch (charset) {
    case 128: // Shift-JIS, 932
        return inRange(b, 0x81, 0x9F) || inRange(b, 0xE0, 0xFC);
    case 129: // 949
    case 134: // 936
    case 136: // 950
        return inRange(b, 0x81, 0xFE);
    default:
        return false;
    }
}

bool isTrailByte(int charset, unsigned char b) {
    switch (charset) {
    case 128:
        return inRange(b, 0x40, 0x7E) || inRange(b, 0x80, 0xFC);
    case 129:
        return inRange(b, 0x41, 0x5A) || inRange(b, 0x61, 0x7A) || inRange(b, 0x81, 0xFE);
    case 134:
        return inRange(b, 0x40, 0x7E) || inRange(b, 0x80, 0xFE);
    case 136:
        return inRange(b, 0x40, 0x7E) || inRange(b, 0xA1, 0xFE);
    default:
        return false;
    }
}

const char* markupReference(const std::string& character) {
    if (character.size() != 1) {
        return nullptr;
    }
    switch (character[0]) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return nullptr;
    }
}

} // namespace

std::vector<std::string> codePageCharacters(const std::string& bytes, int charset) {
    std::vector<std::string> result;
    result.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 1;
        if (isLeadByte(charset, b) && i + 1 < bytes.size() &&
            isTrailByte(charset, static_cast<unsigned char>(bytes[i + 1]))) {
            length = 2;
        }
        result.push_back(bytes.substr(i, length));
        i += length;
    }
    return result;
}

QString htmlCharsetName(int charset) {
    int codePage = 0;
    switch (charset) {
    case 128:
        codePage = 932;
        break;
    case 129:
        codePage = 949;
        break;
    case 134:
        codePage = 936;
        break;
    case 136:
        codePage = 950;
        break;
    case 161:
        codePage = 1253;
        break;
    case 162:
        codePage = 1254;
        break;
    case 163:
        codePage = 1258;
        break;
    case 177:
        codePage = 1255;
        break;
    case 178:
        codePage = 1256;
        break;
    case 186:
        codePage = 1257;
        break;
    case 204:
        codePage = 1251;
        break;
    case 222:
        codePage = 874;
        break;
    case 238:
        codePage = 1250;
        break;
    default:
        return QStringLiteral("Windows-1252");
    }
    return QStringLiteral("Windows-%1").arg(codePage);
}

QString getHtmlCharset(const std::string& drawingFile) {
    return htmlCharsetName(readFontSetting(drawingFile).charset);
}

std::string escapeMarkup(const std::string& bytes, int charset) {
    std::string out;
    out.reserve(bytes.size());
    for (const std::string& character : codePageCharacters(bytes, charset)) {
        if (const char* reference = markupReference(character)) {
            out += reference;
        } else {
            out += character;
        }
    }
    return out;
}

void headToHtml(std::string& text, int charset) {
    std::string out;
    std::string piece;
    for (const std::string& character : codePageCharacters(text, charset)) {
        if (character.size() == 1 && character[0] == kLineSeparatorByte) {
            out += escapeMarkup(piece, charset);
            out += "<BR>";
            piece.clear();
        } else {
            piece += character;
        }
    }
    out += escapeMarkup(piece, charset);
    text = std::move(out);
}

} // namespace tf
