#pragma once
// What a text box of the dialogs accepts as the user types, pastes or drops.
//
// A box's text is held the way the drawing stores it: a line break is CR LF and
// counts as two characters towards the box's maximum length. The maximum
// limits typing only; a text set by the program (a stored value read back) is
// kept whole, as an edit control keeps a longer WM_SETTEXT.
//
// Characters that the code page of the box's character set cannot hold are
// refused when they are typed, so nothing is turned into "?" when the text is
// written to the drawing file.

#include <QString>

namespace tf {

struct TypingRules {
    int maxLength = 0; // 0: no limit
    int charset = 238;
    bool multiLine = false;
    // The description's rows are stored joined by the byte 174; a character
    // stored as that byte would read back as a line break.
    bool refuseHeadlineSeparator = false;
};

struct TypedText {
    QString text;
    int caret = 0;        // where the caret goes, in the same units as text
    bool refused = false; // some or all of what was typed was not taken
};

// The text a box takes when an edit turns `before` into `after`: the inserted
// part is refused whole when it holds a character the box cannot store, and
// cut to the room left under the maximum length (never inside a CR LF).
TypedText filterTyped(const QString& before, const QString& after, const TypingRules& rules);

// True when every character of text can be stored in a box with these rules.
bool fitsBox(const QString& text, const TypingRules& rules);

// The text of a multi-line widget (breaks "\n") in the stored form (CR LF),
// and back.
QString boxTextFromWidget(const QString& widgetText);
QString widgetTextFromBox(const QString& boxText);
// Caret positions between the two forms.
int boxIndexFromWidget(const QString& widgetText, int widgetIndex);
int widgetIndexFromBox(const QString& boxText, int boxIndex);

// The same text as the same stored bytes shown in another character set: what
// a box shows after its font's character set changed.
QString recodeText(const QString& text, int fromCharset, int toCharset);

} // namespace tf
