#include "dialogs/font_setting.h"

#include "platform/codepage.h"
#include "platform/profile_batch.h"

namespace tf {

std::string fontSettingValue(const QString& face, int charset) {
    return toCodePage(face.toStdString(), charset) + "," + std::to_string(charset) + ",";
}

std::string writeFontSetting(const std::string& drawingFile, const QString& face, int charset) {
    ProfileBatch batch(drawingFile);
    batch.write("Config", "font", fontSettingValue(face, charset));
    return batch.apply().error;
}

} // namespace tf
