#pragma once
// The text boxes of the dialogs: a one-line and a multi-line box that take what
// the user types only as far as their TypingRules allow. The program sets
// their text with setBoxText, which is taken whole and reports nothing; what
// the user typed is reported by userEdited once it has been taken.

#include "dialogs/text_box_rules.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace tf {

class RuledLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit RuledLineEdit(QWidget* parent = nullptr);

    void setRules(const TypingRules& rules) { m_rules = rules; }
    const TypingRules& rules() const { return m_rules; }
    void setBoxText(const QString& text);
    QString boxText() const { return text(); }
    void setFace(const QString& face);

signals:
    void userEdited(const QString& text);

private:
    void onTextEdited(const QString& text);

    TypingRules m_rules;
    QString m_accepted;
};

class RuledTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit RuledTextEdit(QWidget* parent = nullptr);
    ~RuledTextEdit() override;

    void setRules(const TypingRules& rules) { m_rules = rules; }
    const TypingRules& rules() const { return m_rules; }
    // The text with CR LF line breaks.
    void setBoxText(const QString& text);
    QString boxText() const { return m_accepted; }
    void setFace(const QString& face);

signals:
    void userEdited(const QString& text);

private:
    void onTextChanged();
    void showText(const QString& boxText, int boxCaret);

    TypingRules m_rules;
    QString m_accepted;
    bool m_settingText = false;
};

} // namespace tf
