#include "dialogs/frm_title.h"

#include "dialogs/text_dialog_common.h"

#include "dialogs/headline.h"
#include "dialogs/text_box_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace tf {

frmTitle::frmTitle(Services& services, DrawingState& state, int resBase, QWidget* parent)
    : QDialog(parent), m_form(services, state, resBase) {
    setWindowTitle(kTextDialogCaption);
    setModal(true);

    m_label1 = new QLabel(this);
    m_text1 = new RuledLineEdit(this);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setToolTip(TitleForm::kTitleTip);
    m_label2 = new QLabel(this);
    m_text2 = new RuledTextEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setToolTip(TitleForm::kDescriptionTip);
    m_text2->setMinimumSize(420, 110);
    m_cmdFont = new QPushButton(QStringLiteral("Font"), this);
    m_command1 = new QPushButton(this);
    m_command1->setDefault(true);
    m_label1->setBuddy(m_text1);
    m_label2->setBuddy(m_text2);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_label1, 0, 0);
    layout->addWidget(m_text1, 1, 0);
    layout->addWidget(m_label2, 2, 0);
    layout->addWidget(m_text2, 3, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdFont);
    buttons->addStretch(1);
    buttons->addWidget(m_command1);
    layout->addLayout(buttons, 4, 0);

    m_form.changed = [this] { showForm(); };
    m_form.closeWindow = [this] { accept(); };
    connect(m_text1, &RuledLineEdit::userEdited, this,
            [this](const QString& text) { m_form.setText1(text); });
    connect(m_text2, &RuledTextEdit::userEdited, this,
            [this](const QString& text) { m_form.setText2(text); });
    connect(m_cmdFont, &QPushButton::clicked, this, [this] { m_form.cmdFont_Click(); });
    connect(m_command1, &QPushButton::clicked, this, [this] { m_form.Command1_Click(); });

    m_form.Form_Load();
    showForm();
}

void frmTitle::showForm() {
    m_label1->setText(m_form.label1Caption());
    m_label2->setText(m_form.label2Caption());
    m_command1->setText(m_form.command1Caption());
    m_text1->setRules(m_form.text1Rules());
    m_text1->setFace(m_form.text1().fontName);
    m_text1->setBoxText(m_form.text1().text);
    m_text2->setRules(m_form.text2Rules());
    m_text2->setFace(m_form.text2().fontName);
    m_text2->setBoxText(m_form.text2().text);
}

frmTitle::~frmTitle() {
    disconnectChildren(*this);
}

void frmTitle::done(int result) {
    QDialog::done(result);
    m_form.Form_Unload();
}

void mnuEditTitle_Click(Services& services, DrawingState& state, int resBase, QWidget* owner,
                        const std::function<void()>& redrawPic,
                        const std::function<void(frmTitle&)>& show) {
    frmTitle dialog(services, state, resBase, owner);
    TitleForm& form = dialog.form();
    trapErrors(services, [&] { form.showStoredTexts(); });
    if (show) {
        show(dialog);
    } else {
        dialog.exec();
    }
    form.Form_Unload();
    if (redrawPic) {
        redrawPic();
    }
}

} // namespace tf
