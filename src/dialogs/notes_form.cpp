#include "dialogs/notes_form.h"

#include "dialogs/font_setting.h"
#include "document/drawing_settings.h"
#include "document/guarded_texts.h"
#include "document/notes.h"
#include "resources/string_table.h"

namespace tf {

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

} // namespace

NotesForm::NotesForm(Services& services, DrawingState& state, int resBase)
    : m_services(services), m_state(state), m_resBase(resBase) {
    m_text2.text = kNoteDefault;
}

TypingRules NotesForm::text2Rules() const {
    TypingRules rules;
    rules.maxLength = kNoteMaxLength;
    rules.charset = m_text2.charset;
    rules.multiLine = true;
    return rules;
}

void NotesForm::setCaptions() {
    m_label2 = resString(m_resBase + 21);
    m_command1 = resString(m_resBase + 3);
}

void NotesForm::Form_Load() {
    m_loaded = true;
    trapErrors(m_services, [&] {
        setCaptions();
        const FontSetting font = readFontSetting(m_state.drawingFile);
        applyFont(QString::fromStdString(font.face), font.charset);
        // The stored note, or the default text the box already holds.
        const NoteRead read = readNote(m_state.drawingFile, m_state.seqCurr);
        m_read = read.stored;
        const QString note = takeStoredBytes(m_text2, read.note);
        if (note != m_text2.text) {
            setText2(note);
        }
    });
    notifyChanged();
}

void NotesForm::Form_Unload() {
    if (!m_loaded) {
        return;
    }
    m_loaded = false;
    if (storeNote) {
        storeNote(storedBytes(m_text2), m_read);
        return;
    }
    const GuardedWriteResult result =
        writeIfUnchanged(m_state.drawingFile, {m_read}, {{m_read.key, storedBytes(m_text2)}});
    if (!result.changed.empty()) {
        reportNoteNotWritten(m_services, m_state.drawingFile, m_state.seqCurr,
                             NoteRefusal::NoteChanged);
    } else if (!result.written) {
        showStoreFailure(m_services, m_state.drawingFile, result.error);
    }
}

void NotesForm::setText2(const QString& text) {
    m_text2.text = text;
    Text2_Change();
    notifyChanged();
}

void NotesForm::Text2_Change() {
    trapErrors(m_services, [&] {
        const QString text = m_text2.text;
        if (text.size() >= kNoteMaxLength) {
            showLimitMessage(m_services, kNoteMaxLength);
        }
        if (text.isEmpty()) {
            return;
        }
        if (text.endsWith(kLineBreak) && text.size() > kLineBreak.size()) {
            setText2(text.left(text.size() - kLineBreak.size()));
            return;
        }
        const qsizetype firstBreak = text.indexOf(kLineBreak);
        if (firstBreak >= 0) {
            setText2(text.left(firstBreak));
        }
    });
}

void NotesForm::cmdFont_Click() {
    fontButtonClick(m_services, m_state,
                    [this](const QString& face, int charset) { applyFont(face, charset); });
    notifyChanged();
}

void NotesForm::Command1_Click() {
    if (closeWindow) {
        closeWindow();
    } else {
        Form_Unload();
    }
}

void NotesForm::applyFont(const QString& face, int charset) {
    // The box keeps the bytes it would store and shows them in the new set.
    const QString note = changeBoxCharset(m_text2, charset);
    m_text2.fontName = face;
    if (note != m_text2.text) {
        setText2(note);
    }
}

void NotesForm::notifyChanged() {
    if (changed) {
        changed();
    }
}

void storeNoteOfShownSequence(Services& services, DrawingState& state, int resBase) {
    NotesForm form(services, state, resBase);
    form.Form_Load();
    form.Form_Unload();
}

} // namespace tf
