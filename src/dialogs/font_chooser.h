#pragma once
// The font chooser's rules without its window: the scripts (Windows character
// sets) it offers, the styles, the size as typed, and the FontChoice that a
// set of choices gives.

#include "platform/color.h"
#include "platform/font_choice.h"

#include <QString>

#include <optional>
#include <vector>

namespace tf {

struct ScriptEntry {
    int charset;
    QString name;
};
// The character sets the Script list offers, in list order.
const std::vector<ScriptEntry>& fontScripts();
// The list's name of a character set; a set the list lacks is named by number.
QString scriptName(int charset);
// The sample text shown for a script.
QString scriptSample(int charset);

enum class FontStyle { Regular, Italic, Bold, BoldItalic };
QString fontStyleName(FontStyle style);
FontStyle fontStyleOf(bool bold, bool italic);

struct NamedColor {
    Rgb color;
    QString name;
};
// The colours offered with the effects.
const std::vector<NamedColor>& fontColors();

inline constexpr int kMinPointSize = 1;
inline constexpr int kMaxPointSize = 1638;
// The sizes the Size list offers.
const std::vector<int>& listedPointSizes();

// A size as typed ("12", "10.5", "10,5"), in tenths of a point; nothing when it
// is no number or lies outside 1 to 1638 points.
std::optional<int> pointSizeTenths(const QString& text);
// Tenths of a point as whole points: divided by 10 and rounded to the nearest,
// halves to the even neighbour (105 gives 10, 115 gives 12).
int wholePoints(int tenths);

// What the chooser's controls hold.
struct FontChooserState {
    QString face;
    FontStyle style = FontStyle::Regular;
    QString sizeText;
    int charset = 0;
    bool effects = false; // colour, underline and strikeout are offered
    bool underline = false;
    bool strikeout = false;
    Rgb color = kBlack;
};

// The controls as a request presets them: the requested face, style and
// charset; the size 10 points when the request gives none.
FontChooserState stateFromRequest(const FontRequest& request);
// True when OK can take the state: a face and a size in range.
bool isCompleteChoice(const FontChooserState& state);
// The choice OK gives. Without effects the colour is black and there is no
// underline or strikeout. The state must be complete.
FontChoice choiceFromState(const FontChooserState& state);
// The choice of a cancelled chooser: cancelled, no name, every other field 0.
FontChoice cancelledFontChoice();

} // namespace tf
