#pragma once
// The drawing's text font as the title and notes dialogs read and write it:
// "Config" key "font" = face "," charset "," (for example "Arial,238,").

#include <QString>

#include <string>

namespace tf {

inline constexpr const char* kDefaultFontFace = "Arial";
inline constexpr int kDefaultFontCharset = 238;

struct FontSetting {
    QString face = QString::fromLatin1(kDefaultFontFace);
    int charset = kDefaultFontCharset;

    bool operator==(const FontSetting&) const = default;
};

// The setting in a stored value: when it holds a ",", the face is the text
// before the first one; when a second "," follows, the text between the two is
// the charset if it is a whole number from 0 to 255. Anything else keeps the
// defaults "Arial" and 238. The face is decoded in the code page of the charset
// found.
FontSetting parseFontSetting(const std::string& stored);

// The setting of the drawing file (read with the dialogs' buffer of 255, so at
// most 253 characters arrive).
FontSetting readDialogFontSetting(const std::string& drawingFile);

// The stored value of a setting: face "," charset ",".
std::string fontSettingValue(const QString& face, int charset);
// Writes "Config" "font"; false when the file could not be written.
bool writeFontSetting(const std::string& drawingFile, const QString& face, int charset);

} // namespace tf
