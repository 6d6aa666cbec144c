#include "dialogs/font_setting.h"

#include "document/profile_access.h"
#include "platform/codepage.h"
#include "platform/profile.h"

#include <cctype>

namespace tf {

namespace {

// A charset field: decimal digits, optionally between blanks, worth 0 to 255.
bool parseCharset(const std::string& field, int& charset) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    std::size_t end = field.size();
    while (end > i && field[end - 1] == ' ') {
        --end;
    }
    if (i == end || end - i > 3) {
        return false;
    }
    int value = 0;
    for (; i < end; ++i) {
        if (!std::isdigit(static_cast<unsigned char>(field[i]))) {
            return false;
        }
        value = value * 10 + (field[i] - '0');
    }
    if (value > 255) {
        return false;
    }
    charset = value;
    return true;
}

} // namespace

FontSetting parseFontSetting(const std::string& stored) {
    FontSetting setting;
    const std::size_t first = stored.find(',');
    if (stored.empty() || first == std::string::npos) {
        return setting;
    }
    const std::size_t second = stored.find(',', first + 1);
    if (second != std::string::npos) {
        parseCharset(stored.substr(first + 1, second - first - 1), setting.charset);
    }
    setting.face = QString::fromStdString(fromCodePage(stored.substr(0, first), setting.charset));
    return setting;
}

FontSetting readDialogFontSetting(const std::string& drawingFile) {
    const ProfileAccess file(drawingFile, kDefaultFontCharset);
    return parseFontSetting(file.readProfileRaw("Config", "font", 255));
}

std::string fontSettingValue(const QString& face, int charset) {
    return toCodePage(face.toStdString(), charset) + "," + std::to_string(charset) + ",";
}

bool writeFontSetting(const std::string& drawingFile, const QString& face, int charset) {
    return WritePrivateProfileStringA("Config", "font", fontSettingValue(face, charset).c_str(),
                                      drawingFile.c_str());
}

} // namespace tf
