#pragma once
// The handlers of the notes dialog without its widgets: the note of the shown
// sequence ("Config" "Notes" & seqCurr), always one line of at most 100
// characters as typed, and the Font button that sets the drawing's font.
//
// Loading and unloading the form without showing it stores the note the
// sequence has (or the default note when it has none).
//
// The unload writes the note only while the file still stores it as the load
// read it (document/guarded_texts.h): a note another program wrote meanwhile
// stays, and the user is told that this one was not written.

#include "dialogs/text_box_rules.h"
#include "dialogs/text_dialog_common.h"
#include "document/drawing_state.h"
#include "document/notes.h"
#include "platform/services.h"

#include <QString>

#include <functional>

namespace tf {

class NotesForm {
public:
    static constexpr int kNoteMaxLength = 100;
    static inline const QString kNoteDefault = QString::fromLatin1(kDefaultNote);
    static inline const QString kNoteTip = QStringLiteral("max 100 char in one row");

    NotesForm(Services& services, DrawingState& state, int resBase);

    // Captions, the drawing's font for the box (fontCharset is left alone) and
    // the stored note of seqCurr, with what the file stores of it.
    void Form_Load();
    // Writes the box's text as the note of seqCurr while the file still
    // stores the note as the load read it.
    void Form_Unload();
    // The note's limits, run after every change of its text.
    void Text2_Change();
    void cmdFont_Click();
    // Next: closes the dialog, whose unload stores the note.
    void Command1_Click();
    void setCaptions();

    // Setting the text, by the program or by the user, runs Text2_Change.
    void setText2(const QString& text);

    const TextBoxState& text2() const { return m_text2; }
    TypingRules text2Rules() const;
    bool loaded() const { return m_loaded; }

    const QString& label2Caption() const { return m_label2; }
    const QString& command1Caption() const { return m_command1; }

    std::function<void()> closeWindow;
    std::function<void()> changed;
    // Writes the note of seqCurr in place of the form's own write to the
    // file, given what the load read of it; false when it was not written
    // (the user has been told).
    std::function<bool(const std::string& note, const TextRead& read)> storeNote;

private:
    void notifyChanged();
    void applyFont(const QString& face, int charset);

    Services& m_services;
    DrawingState& m_state;
    int m_resBase;
    TextBoxState m_text2;
    // What the file stored of the note when the form loaded.
    TextRead m_read;
    QString m_label2;
    QString m_command1;
    bool m_loaded = false;
};

// The load and unload that a save of the shown sequence runs: the note of
// seqCurr is written back, the default note when the sequence has none.
void storeNoteOfShownSequence(Services& services, DrawingState& state, int resBase);

} // namespace tf
