#include "document/drawing_settings.h"

#include "document/list_tokens.h"
#include "document/profile_access.h"
#include "document/sequence_readers.h"
#include "platform/codepage.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace tf {

namespace {

constexpr const char* kConfig = "Config";
constexpr int kFontBuffer = 255;

std::int32_t readConfigInt(const ProfileAccess& file, const char* key) {
    return file.readProfileInt(kConfig, key, 0);
}

// The 16-bit fields: a hand-edited value beyond their range is clamped to it
// (it is then out of every valid range the rules below know).
int read16(const ProfileAccess& file, const char* key) {
    return std::clamp<std::int32_t>(readConfigInt(file, key), -32768, 32767);
}

int zeroOrOne(int v) {
    return v == 0 || v == 1 ? v : 0;
}

// A character set written as a decimal number that is a whole value in 0..255.
std::optional<int> charsetOf(std::string_view text) {
    const std::optional<double> v = numericToken(text);
    if (!v || !std::isfinite(*v)) {
        return std::nullopt;
    }
    const std::int32_t r = roundHalfEven(*v);
    if (r < 0 || r > 255) {
        return std::nullopt;
    }
    return r;
}

} // namespace

void loadConfig(DrawingState& state, PlayerList& offPlayers, PlayerList& defPlayers) {
    const ProfileAccess file(state.drawingFile, state.fontCharset);

    state.bodyType = read16(file, "bodyType") == 1 ? 1 : 0;
    state.colorOff = readConfigInt(file, "colorOff");
    state.colorDef = readConfigInt(file, "colorDef");
    state.colorOffFont = readConfigInt(file, "colorOffFont");
    state.colorDefFont = readConfigInt(file, "colorDefFont");
    state.colorLine = readConfigInt(file, "colorLine");
    state.lineWidth = read16(file, "line");
    if (state.lineWidth == 0) {
        state.lineWidth = 1;
    }
    state.court = read16(file, "court");
    state.courtColor = readConfigInt(file, "courtColor");
    state.courtTexture = zeroOrOne(read16(file, "courtTexture"));
    state.useTexture = zeroOrOne(read16(file, "useTexture"));

    readPlayers(file, 1, Side::Off, offPlayers);
    readPlayers(file, 1, Side::Def, defPlayers);
}

FontSetting parseFontSetting(const std::string& rawValue) {
    FontSetting result;
    const std::size_t first = rawValue.find(',');
    if (rawValue.empty() || first == std::string::npos) {
        return result;
    }
    const std::string face = rawValue.substr(0, first);
    const std::size_t second = rawValue.find(',', first + 1);
    if (second != std::string::npos) {
        if (const auto cs =
                charsetOf(std::string_view(rawValue).substr(first + 1, second - first - 1))) {
            result.charset = *cs;
        }
    }
    // The face is text of the drawing's own code page. No face named: the
    // drawing keeps the default one.
    if (face.find_first_not_of(" \t") != std::string::npos) {
        result.face = fromCodePage(face, result.charset);
    }
    return result;
}

FontSetting readFontSetting(const std::string& drawingFile) {
    const ProfileAccess file(drawingFile, kDefaultFontCharset);
    return parseFontSetting(file.readProfileRaw(kConfig, "font", kFontBuffer));
}

void readFontSetting(const std::string& drawingFile, std::string& face, int& charset) {
    const FontSetting s = readFontSetting(drawingFile);
    face = s.face;
    charset = s.charset;
}

} // namespace tf
