#include "dialogs/headline.h"

#include "platform/codepage.h"

#include <QStringList>

namespace tf {

bool isDoubleByteCharset(int charset) {
    return charset == 128 || charset == 129 || charset == 130 || charset == 134 || charset == 136;
}

bool isLeadByte(unsigned char b, int charset) {
    switch (charset) {
    case 128: // Shift-JIS
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    case 130: // Johab
        return (b >= 0x84 && b <= 0xD3) || (b >= 0xD8 && b <= 0xDE) || (b >= 0xE0 && b <= 0xF9);
    case 129: // Korean (unified Hangul)
    case 134: // Chinese GB
    case 136: // Chinese Big5
        return b >= 0x81 && b <= 0xFE;
    default:
        return false;
    }
}

std::string encodeHeadlineBytes(const QString& description, int charset) {
    std::string stored;
    const QStringList rows = description.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            stored += kHeadlineSeparator;
        }
        stored += toCodePage(rows[i].toStdString(), charset);
    }
    return stored;
}

std::vector<std::string> splitHeadlineBytes(const std::string& stored, int charset) {
    std::vector<std::string> rows(1);
    std::size_t i = 0;
    while (i < stored.size()) {
        const auto b = static_cast<unsigned char>(stored[i]);
        if (stored[i] == kHeadlineSeparator) {
            rows.emplace_back();
            ++i;
        } else if (isLeadByte(b, charset) && i + 1 < stored.size()) {
            rows.back().append(stored, i, 2);
            i += 2;
        } else {
            rows.back() += stored[i];
            ++i;
        }
    }
    return rows;
}

QString decodeHeadlineBytes(const std::string& stored, int charset) {
    QString description;
    const std::vector<std::string> rows = splitHeadlineBytes(stored, charset);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) {
            description += QStringLiteral("\r\n");
        }
        description += QString::fromStdString(fromCodePage(rows[i], charset));
    }
    return description;
}

bool storesAsHeadlineSeparator(char32_t codePoint, int charset) {
    if (codePoint < 0x80) {
        return false;
    }
    const QString ch = QString::fromUcs4(&codePoint, 1);
    const std::string utf8 = ch.toStdString();
    if (!fitsCodePage(utf8, charset)) {
        return false;
    }
    const std::string bytes = toCodePage(utf8, charset);
    return !bytes.empty() && bytes.front() == kHeadlineSeparator;
}

} // namespace tf
