#include "dialogs/font_setting.h"

#include "platform/codepage.h"
#include "platform/profile.h"

namespace tf {

std::string fontSettingValue(const QString& face, int charset) {
    return toCodePage(face.toStdString(), charset) + "," + std::to_string(charset) + ",";
}

bool writeFontSetting(const std::string& drawingFile, const QString& face, int charset) {
    return WritePrivateProfileStringA("Config", "font", fontSettingValue(face, charset).c_str(),
                                      drawingFile.c_str());
}

} // namespace tf
