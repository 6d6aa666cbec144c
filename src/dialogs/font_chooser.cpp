#include "dialogs/font_chooser.h"

#include "platform/rounding.h"

#include <QLocale>

#include <cmath>

namespace tf {

const std::vector<ScriptEntry>& fontScripts() {
    static const std::vector<ScriptEntry> scripts = {
        {0, QStringLiteral("Western")},      {238, QStringLiteral("Central European")},
        {204, QStringLiteral("Cyrillic")},   {161, QStringLiteral("Greek")},
        {162, QStringLiteral("Turkish")},    {177, QStringLiteral("Hebrew")},
        {178, QStringLiteral("Arabic")},     {186, QStringLiteral("Baltic")},
        {163, QStringLiteral("Vietnamese")}, {222, QStringLiteral("Thai")},
        {128, QStringLiteral("Japanese")},   {129, QStringLiteral("Korean")},
        {134, QStringLiteral("Chinese GB")}, {136, QStringLiteral("Chinese Big5")},
    };
    return scripts;
}

QString scriptName(int charset) {
    for (const ScriptEntry& entry : fontScripts()) {
        if (entry.charset == charset) {
            return entry.name;
        }
    }
    return QStringLiteral("Character set %1").arg(charset);
}

QString scriptSample(int charset) {
    switch (charset) {
    case 238:
        return QStringLiteral("AaBb\u00C1\u00E1\u00D4\u00F4");
    case 204:
        return QStringLiteral("AaBb\u0411\u0431\u0424\u0444");
    case 161:
        return QStringLiteral("AaBb\u0391\u03B1\u0392\u03B2");
    case 162:
        return QStringLiteral("AaBb\u011E\u011F\u015E\u015F");
    case 177:
        return QStringLiteral("AaBb\u05D0\u05D1\u05D2\u05D3");
    case 178:
        return QStringLiteral("AaBb\u0627\u0628\u062C\u062F");
    case 186:
        return QStringLiteral("AaBb\u0100\u0101\u0160\u0161");
    case 163:
        return QStringLiteral("AaBb\u01A0\u01A1\u01AF\u01B0");
    case 222:
        return QStringLiteral("AaBb\u0E01\u0E02\u0E03\u0E04");
    case 128:
        return QStringLiteral("Aa\u3042\u3041\u30A2\u30A1\u4E9C\u5B87");
    case 129:
        return QStringLiteral("Aa\uAC00\uAC01\uAC04\uAC07");
    case 134:
        return QStringLiteral("\u5FAE\u8F6F\u4E2D\u6587\u8F6F\u4EF6");
    case 136:
        return QStringLiteral("\u4E2D\u6587\u5B57\u578B\u7BC4\u4F8B");
    default:
        return QStringLiteral("AaBbYyZz");
    }
}

QString fontStyleName(FontStyle style) {
    switch (style) {
    case FontStyle::Italic:
        return QStringLiteral("Italic");
    case FontStyle::Bold:
        return QStringLiteral("Bold");
    case FontStyle::BoldItalic:
        return QStringLiteral("Bold Italic");
    case FontStyle::Regular:
        break;
    }
    return QStringLiteral("Regular");
}

FontStyle fontStyleOf(bool bold, bool italic) {
    if (bold) {
        return italic ? FontStyle::BoldItalic : FontStyle::Bold;
    }
    return italic ? FontStyle::Italic : FontStyle::Regular;
}

const std::vector<NamedColor>& fontColors() {
    static const std::vector<NamedColor> colors = {
        {rgb(0, 0, 0), QStringLiteral("Black")},
        {rgb(128, 0, 0), QStringLiteral("Maroon")},
        {rgb(0, 128, 0), QStringLiteral("Green")},
        {rgb(128, 128, 0), QStringLiteral("Olive")},
        {rgb(0, 0, 128), QStringLiteral("Navy")},
        {rgb(128, 0, 128), QStringLiteral("Purple")},
        {rgb(0, 128, 128), QStringLiteral("Teal")},
        {rgb(128, 128, 128), QStringLiteral("Gray")},
        {rgb(192, 192, 192), QStringLiteral("Silver")},
        {rgb(255, 0, 0), QStringLiteral("Red")},
        {rgb(0, 255, 0), QStringLiteral("Lime")},
        {rgb(255, 255, 0), QStringLiteral("Yellow")},
        {rgb(0, 0, 255), QStringLiteral("Blue")},
        {rgb(255, 0, 255), QStringLiteral("Fuchsia")},
        {rgb(0, 255, 255), QStringLiteral("Aqua")},
        {rgb(255, 255, 255), QStringLiteral("White")},
    };
    return colors;
}

const std::vector<int>& listedPointSizes() {
    static const std::vector<int> sizes = {8,  9,  10, 11, 12, 14, 16, 18,
                                           20, 22, 24, 26, 28, 36, 48, 72};
    return sizes;
}

std::optional<int> pointSizeTenths(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) {
        return std::nullopt;
    }
    // Digits with at most one decimal point; no sign, no exponent.
    int points = 0;
    for (QChar c : t) {
        if (c == QLatin1Char('.')) {
            ++points;
        } else if (!c.isDigit() || c.unicode() > 0x7F) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const double value = points <= 1 ? QLocale::c().toDouble(t, &ok) : 0.0;
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    const int tenths = roundHalfEven(value * 10.0);
    if (tenths < kMinPointSize * 10 || tenths > kMaxPointSize * 10) {
        return std::nullopt;
    }
    return tenths;
}

int wholePoints(int tenths) {
    return roundHalfEven(tenths / 10.0);
}

FontChooserState stateFromRequest(const FontRequest& request) {
    FontChooserState state;
    state.face = request.name;
    state.style = fontStyleOf(request.bold, request.italic);
    state.sizeText = QString::number(request.size > 0 ? request.size : 10);
    state.charset = request.charset;
    state.effects = request.effects;
    if (request.effects) {
        state.underline = request.underline;
        state.strikeout = request.strikeout;
        state.color = request.color;
    }
    return state;
}

bool isCompleteChoice(const FontChooserState& state) {
    return !state.face.trimmed().isEmpty() && pointSizeTenths(state.sizeText).has_value();
}

FontChoice choiceFromState(const FontChooserState& state) {
    FontChoice choice;
    choice.name = state.face;
    choice.cancelled = false;
    choice.bold = state.style == FontStyle::Bold || state.style == FontStyle::BoldItalic;
    choice.italic = state.style == FontStyle::Italic || state.style == FontStyle::BoldItalic;
    choice.size = wholePoints(pointSizeTenths(state.sizeText).value_or(100));
    choice.underline = state.effects && state.underline;
    choice.strikeout = state.effects && state.strikeout;
    choice.color = state.effects ? state.color : kBlack;
    choice.charset = state.charset;
    return choice;
}

FontChoice cancelledFontChoice() {
    FontChoice choice;
    choice.cancelled = true;
    return choice;
}

} // namespace tf
