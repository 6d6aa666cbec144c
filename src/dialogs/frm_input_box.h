#pragma once
// The text-input dialog of the text tool: one line of at most 50 characters in
// the chosen face; ">" hands the text to the caller as its inputText. Closing
// it with the close box leaves inputText as it was.

#include "dialogs/text_box_rules.h"

#include <QDialog>
#include <QString>

#include <functional>

class QPushButton;

namespace tf {

class RuledLineEdit;

class frmInputBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTextMaxLength = 50;
    static inline const QString kTextTip = QStringLiteral("max 50 char");

    // inputText is the caller's value; ">" replaces it by the typed text.
    explicit frmInputBox(QString inputText, QWidget* parent = nullptr);

    // The face and character set chosen for the new text object.
    void setTextFont(const QString& face, int charset);
    // What the user typed (the program may set it as well).
    void setText1(const QString& text);
    QString text1() const;

    // ">": inputText = the text of Text1; closes the dialog.
    void Command1_Click();

    const QString& inputText() const { return m_inputText; }

    RuledLineEdit* Text1() const { return m_text1; }
    QPushButton* Command1() const { return m_command1; }

private:
    QString m_inputText;
    RuledLineEdit* m_text1 = nullptr;
    QPushButton* m_command1 = nullptr;
};

// The text tool's step: shows the dialog modally over owner with the chosen
// face and character set and returns inputText as the dialog leaves it.
// `show` stands in for the modal run (tests act in place of the user there).
QString showInputBox(QWidget* owner, const QString& face, int charset, const QString& inputText,
                     const std::function<void(frmInputBox&)>& show = {});

} // namespace tf
