/*
 * Defines the two text boxes that keep the user's edits within their TypingRules. Each box
 * remembers the last accepted text in m_accepted. It compares every edit with that text through
 * filterTyped, shows the filtered result, beeps on a refusal, and emits userEdited only when the
 * accepted text really changed. setBoxText replaces m_accepted without any check or signal. The
 * multi-line box shows "\n" breaks but stores and reports CR LF, and converts its caret between
 * the two forms.
 */
#include "dialogs/text_box_widgets.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QTextCursor>

namespace tf {

namespace {

// Changes only the font family, keeping the widget's size and style.
template <class Widget> void applyFace(Widget& widget, const QString& face) {
    QFont font = widget.font();
    font.setFamily(face);
    widget.setFont(font);
}

} // namespace

RuledLineEdit::RuledLineEdit(QWidget* parent) : QLineEdit(parent) {
    // textEdited fires only for user edits, so setText from the program never reaches the filter.
    connect(this, &QLineEdit::textEdited, this, &RuledLineEdit::onTextEdited);
}

void RuledLineEdit::setBoxText(const QString& text) {
    m_accepted = text;
    // m_accepted is replaced even when the shown text is already equal, so the next edit is
    // compared with it.
    if (QLineEdit::text() != text) {
        const QSignalBlocker blocker(this);
        setText(text);
    }
}

void RuledLineEdit::setFace(const QString& face) {
    applyFace(*this, face);
}

void RuledLineEdit::onTextEdited(const QString& text) {
    const TypedText typed = filterTyped(m_accepted, text, m_rules);
    // The widget is rewritten only when filtering changed the text. The blocker keeps setText from
    // emitting signals to other listeners.
    if (typed.text != text) {
        const QSignalBlocker blocker(this);
        setText(typed.text);
        setCursorPosition(typed.caret);
    }
    if (typed.refused) {
        QApplication::beep();
    }
    if (typed.text != m_accepted) {
        m_accepted = typed.text;
        emit userEdited(m_accepted);
    }
}

RuledTextEdit::RuledTextEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // Tab moves the focus instead of inserting a tab, which fitsBox would refuse anyway.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // textChanged also fires for text the program sets, and m_settingText keeps those changes out
    // of the filter.
    connect(this, &QPlainTextEdit::textChanged, this, &RuledTextEdit::onTextChanged);
}

RuledTextEdit::~RuledTextEdit() {
    // The document goes after this part of the object; its last change
    // signals must not reach onTextChanged.
    disconnect(this, &QPlainTextEdit::textChanged, this, &RuledTextEdit::onTextChanged);
}

void RuledTextEdit::setBoxText(const QString& text) {
    m_accepted = text;
    if (boxTextFromWidget(toPlainText()) != text) {
        // The caret keeps its place, converted to box units and clamped to the new text's length.
        const int caret = boxIndexFromWidget(toPlainText(), textCursor().position());
        showText(text, std::min<int>(caret, static_cast<int>(text.size())));
    }
}

void RuledTextEdit::setFace(const QString& face) {
    applyFace(*this, face);
}

void RuledTextEdit::showText(const QString& boxText, int boxCaret) {
    m_settingText = true;
    setPlainText(widgetTextFromBox(boxText));
    QTextCursor cursor = textCursor();
    cursor.setPosition(widgetIndexFromBox(boxText, boxCaret));
    setTextCursor(cursor);
    m_settingText = false;
}

void RuledTextEdit::onTextChanged() {
    if (m_settingText) {
        return;
    }
    const QString typedBox = boxTextFromWidget(toPlainText());
    // A change that leaves the stored text as it was, such as undoing back to it, needs no
    // filtering.
    if (typedBox == m_accepted) {
        return;
    }
    const TypedText typed = filterTyped(m_accepted, typedBox, m_rules);
    if (typed.text != typedBox) {
        showText(typed.text, typed.caret);
    }
    if (typed.refused) {
        QApplication::beep();
    }
    if (typed.text != m_accepted) {
        m_accepted = typed.text;
        emit userEdited(m_accepted);
    }
}

} // namespace tf
