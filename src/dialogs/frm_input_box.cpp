#include "dialogs/frm_input_box.h"

#include "dialogs/text_box_widgets.h"
#include "dialogs/text_dialog_common.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <utility>

namespace tf {

frmInputBox::frmInputBox(QString inputText, QWidget* parent)
    : QDialog(parent), m_inputText(std::move(inputText)) {
    setWindowTitle(kTextDialogCaption);
    setModal(true);

    m_text1 = new RuledLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setToolTip(kTextTip);
    m_text1->setMinimumWidth(320);
    m_command1 = new QPushButton(QStringLiteral(">"), this);
    m_command1->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_text1, 1);
    layout->addWidget(m_command1);

    setTextFont(QStringLiteral("Arial"), 238);
    connect(m_command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmInputBox::setTextFont(const QString& face, int charset) {
    TypingRules rules;
    rules.maxLength = kTextMaxLength;
    rules.charset = charset;
    m_text1->setRules(rules);
    m_text1->setFace(face);
}

void frmInputBox::setText1(const QString& text) {
    m_text1->setBoxText(text);
}

QString frmInputBox::text1() const {
    return m_text1->boxText();
}

void frmInputBox::Command1_Click() {
    m_inputText = text1();
    accept();
}

QString showInputBox(QWidget* owner, const QString& face, int charset, const QString& inputText,
                     const std::function<void(frmInputBox&)>& show) {
    frmInputBox dialog(inputText, owner);
    dialog.setTextFont(face, charset);
    if (show) {
        show(dialog);
    } else {
        dialog.exec();
    }
    return dialog.inputText();
}

} // namespace tf
