#include "dialogs/frm_notes.h"

#include "dialogs/text_dialog_common.h"

#include "dialogs/text_box_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tf {

frmNotes::frmNotes(Services& services, DrawingState& state, int resBase, QWidget* parent)
    : QDialog(parent), m_form(services, state, resBase) {
    setWindowTitle(kTextDialogCaption);
    setModal(true);

    m_label2 = new QLabel(this);
    m_text2 = new RuledTextEdit(this);
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setToolTip(NotesForm::kNoteTip);
    m_text2->setMinimumSize(420, 80);
    m_label2->setBuddy(m_text2);
    m_cmdFont = new QPushButton(QStringLiteral("Font"), this);
    m_command1 = new QPushButton(this);
    m_command1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label2);
    layout->addWidget(m_text2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdFont);
    buttons->addStretch(1);
    buttons->addWidget(m_command1);
    layout->addLayout(buttons);

    m_form.changed = [this] { showForm(); };
    m_form.closeWindow = [this] { accept(); };
    connect(m_text2, &RuledTextEdit::userEdited, this,
            [this](const QString& text) { m_form.setText2(text); });
    connect(m_cmdFont, &QPushButton::clicked, this, [this] { m_form.cmdFont_Click(); });
    connect(m_command1, &QPushButton::clicked, this, [this] { m_form.Command1_Click(); });

    m_form.Form_Load();
    showForm();
}

void frmNotes::showForm() {
    m_label2->setText(m_form.label2Caption());
    m_command1->setText(m_form.command1Caption());
    m_text2->setRules(m_form.text2Rules());
    m_text2->setFace(m_form.text2().fontName);
    m_text2->setBoxText(m_form.text2().text);
}

frmNotes::~frmNotes() {
    disconnectChildren(*this);
}

void frmNotes::done(int result) {
    QDialog::done(result);
    m_form.Form_Unload();
}

void showNotesDialog(Services& services, DrawingState& state, int resBase, QWidget* owner,
                     const std::function<void(frmNotes&)>& show,
                     const std::function<bool(const std::string&, const TextRead&)>& storeNote) {
    frmNotes dialog(services, state, resBase, owner);
    dialog.form().storeNote = storeNote;
    if (show) {
        show(dialog);
    } else {
        dialog.exec();
    }
    dialog.form().Form_Unload();
}

} // namespace tf
