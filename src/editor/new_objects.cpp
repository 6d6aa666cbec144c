// The objects a tool creates the moment it is pressed. Each waits near the
// canvas's top-left corner until the canvas press that drops it; only the
// text tool writes to the drawing file, and only the drawing's "font" key.

#include "editor/toolbox.h"

#include "dialogs/font_setting.h"
#include "dialogs/text_dialog_common.h"
#include "document/drawing_settings.h"
#include "document/element_lists.h"
#include "document/list_tokens.h"
#include "document/profile_access.h"
#include "editor/main_window_model.h"
#include "platform/codepage.h"
#include "platform/rounding.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace tf {

namespace {

// A character set the "font" key names with a number outside 0 to 255 cannot
// be given to a font: the text tool reports it instead of guessing.
class CharsetOverflow : public std::overflow_error {
public:
    CharsetOverflow() : std::overflow_error("Overflow") {}
};

// The "font" key as the text tool reads it: the face before the first comma,
// the character set between the first and the second comma when it is a
// number; "Arial" and 238 for what the value does not give.
FontSetting textToolFont(const std::string& drawingFile) {
    const ProfileAccess file(drawingFile, kDefaultFontCharset);
    const std::string raw = file.readProfileRaw("Config", "font", 255);
    FontSetting font;
    const std::size_t first = raw.find(',');
    if (first == std::string::npos) {
        return font;
    }
    const std::size_t second = raw.find(',', first + 1);
    int charset = kDefaultFontCharset;
    if (second != std::string::npos) {
        const std::optional<double> v =
            numericToken(std::string_view(raw).substr(first + 1, second - first - 1));
        if (v) {
            const double r = std::isfinite(*v) ? std::nearbyint(*v) : -1;
            if (r < 0 || r > 255) {
                throw CharsetOverflow();
            }
            charset = static_cast<int>(r);
        }
    }
    font.face = fromCodePage(raw.substr(0, first), charset);
    font.charset = charset;
    return font;
}

} // namespace

void Toolbox::addBall() {
    appendBall(m_model.scene().balls, Point{10, 10});
}

void Toolbox::addTriangle() {
    appendTriangle(m_model.scene().triangles, TriangleRecord{10, 10, m_model.state().colorLine});
}

bool Toolbox::addShadow() {
    const ColorAnswer answer = m_model.services().chooseColor(ColorRequest{m_dialogColor});
    if (answer.cancelled) {
        return false;
    }
    m_dialogColor = answer.color;
    ShadowRecord shadow;
    shadow.x1 = 1;
    shadow.y1 = 1;
    shadow.x2 = 10;
    shadow.y2 = 10;
    shadow.color = answer.color;
    appendShadow(m_model.scene().shadows, shadow);
    return true;
}

bool Toolbox::addText() {
    bool added = false;
    Services& services = m_model.services();
    trapErrors(services, [&] { added = addTextUnsafe(); });
    return added;
}

bool Toolbox::addTextUnsafe() {
    DrawingState& state = m_model.state();
    Services& services = m_model.services();
    FontSetting font;
    try {
        font = textToolFont(state.drawingFile);
    } catch (const CharsetOverflow&) {
        showErrorBox(services, 6, QStringLiteral("Overflow"));
        return false;
    }

    if (!m_model.hideCharsetHint() && m_hooks.charsetHint) {
        m_model.setHideCharsetHint(m_hooks.charsetHint(false));
    }

    FontRequest request;
    request.name = QString::fromStdString(font.face);
    request.charset = font.charset;
    request.size = 12;
    request.effects = true;
    const FontChoice choice = services.chooseFont(request);
    if (choice.cancelled) {
        return false;
    }

    const QString typed =
        m_hooks.inputText ? m_hooks.inputText(choice.name, choice.charset) : QString();
    if (typed.isEmpty()) {
        return false;
    }

    TextRecord text;
    // In memory a text is the drawing file's bytes, in the code page of the
    // character set chosen for it.
    text.text = toCodePage(typed.toStdString(), choice.charset);
    text.x = 10;
    text.y = 10 + static_cast<float>(m_model.canvas().textHeight(typed));
    // The face, like the text and the "font" key, is kept as the file's
    // bytes in the chosen character set's code page.
    text.fontName = choice.name.isEmpty() ? std::string("Arial")
                                          : toCodePage(choice.name.toStdString(), choice.charset);
    text.size = static_cast<std::int16_t>(choice.size);
    text.color = choice.color;
    text.bold = choice.bold;
    text.italic = choice.italic;
    text.underline = choice.underline;
    text.strikeout = choice.strikeout;
    appendText(m_model.scene().texts, text);

    state.fontCharset = choice.charset;
    if (const std::string error = writeFontSetting(state.drawingFile, choice.name, choice.charset);
        !error.empty()) {
        showStoreFailure(services, state.drawingFile, error);
    }
    return true;
}

} // namespace tf
