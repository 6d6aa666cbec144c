#pragma once
// The drawing's text font as the Font buttons of the title and notes dialogs
// store it: "Config" key "font" = face "," charset "," (for example
// "Arial,238,"). It is read with readFontSetting (document/drawing_settings.h).

#include <QString>

#include <string>

namespace tf {

// The stored value of a setting: face "," charset ",", the face in the code
// page of the charset.
std::string fontSettingValue(const QString& face, int charset);
// Writes "Config" "font"; why the file could not be written, empty when it was.
std::string writeFontSetting(const std::string& drawingFile, const QString& face, int charset);

} // namespace tf
