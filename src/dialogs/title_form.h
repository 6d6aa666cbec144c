#pragma once
// The handlers of the title dialog without its widgets: the drawing's title
// ("Config" txtTitle) and description (txtHead, its rows joined by byte 174),
// the description's row and length rules, and the Font button that sets the
// drawing's font ("Config" font) and character set.
//
// The unload writes the title and the description in one write, made only
// while the file still stores both as the dialog read them when it opened
// (document/guarded_texts.h); otherwise neither is written, the other
// program's texts stay, and the user is told.

#include "dialogs/text_box_rules.h"
#include "dialogs/text_dialog_common.h"
#include "document/drawing_state.h"
#include "document/guarded_texts.h"
#include "platform/services.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

namespace tf {

class TitleForm {
public:
    static constexpr int kTitleMaxLength = 40;
    static constexpr int kDescriptionMaxLength = 255;
    static constexpr int kMaxRows = 4;
    static constexpr int kRowMaxLength = 70;
    static inline const QString kTitleDefault = QStringLiteral("Your Title here...");
    static inline const QString kDescriptionDefault = QStringLiteral("your comment here...");
    static inline const QString kTitleTip = QStringLiteral("max 40 char");
    static inline const QString kDescriptionTip =
        QStringLiteral("max 255 char in one row OR max 70 char in each of max 4 rows");

    TitleForm(Services& services, DrawingState& state, int resBase);

    // Captions, the font of both boxes from the drawing, fontCharset, and
    // what the file stores of txtTitle and txtHead.
    void Form_Load();
    // Stores the title and the description; every unload does, the close box's
    // included, while the file still stores them as they were read.
    void Form_Unload();
    // The description's limits, run after every change of its text.
    void Text2_Change();
    void cmdFont_Click();
    // Next: closes the dialog, whose unload stores the texts.
    void Command1_Click();
    void setCaptions();
    // headline = the description in its stored form.
    void encodeHeadline();

    // Setting a text, by the program or by the user, runs its change handler.
    void setText1(const QString& text);
    void setText2(const QString& text);
    // The stored title (txtTitle) and description (txtHead) as the file holds
    // them: the boxes show them decoded and store the same bytes back while
    // they are not edited.
    void setStoredText1(const std::string& bytes);
    void setStoredText2(const std::string& bytes);
    // Puts the stored title and description into the boxes (an empty stored
    // value leaves the box's text), from the same look at the file as what
    // the unload compares.
    void showStoredTexts();

    const TextBoxState& text1() const { return m_text1; }
    const TextBoxState& text2() const { return m_text2; }
    TypingRules text1Rules() const;
    TypingRules text2Rules() const;
    const std::string& headline() const { return m_headline; }
    bool loaded() const { return m_loaded; }

    const QString& label1Caption() const { return m_label1; }
    const QString& label2Caption() const { return m_label2; }
    const QString& command1Caption() const { return m_command1; }

    // The window closes itself when asked (Next); without one, Next unloads.
    std::function<void()> closeWindow;
    // Told after the handlers changed what the boxes show.
    std::function<void()> changed;

private:
    void notifyChanged();
    void applyFont(const QString& face, int charset);

    Services& m_services;
    DrawingState& m_state;
    int m_resBase;
    TextBoxState m_text1;
    TextBoxState m_text2;
    std::string m_headline;
    // What the file stored of txtTitle and txtHead when the dialog read them.
    std::vector<TextRead> m_read;
    QString m_label1;
    QString m_label2;
    QString m_command1;
    bool m_loaded = false;
};

} // namespace tf
