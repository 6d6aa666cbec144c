#include "dialogs/frm_txt_msg.h"

#include "dialogs/text_dialog_common.h"
#include "resources/string_table.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tf {

frmTxtMsg::frmTxtMsg(int resBase, bool hideCharsetHint, QWidget* parent)
    : QDialog(parent), m_resBase(resBase), m_hideCharsetHint(hideCharsetHint) {
    setWindowTitle(kTextDialogCaption);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    m_label1 = new QLabel(this);
    m_label1->setWordWrap(true);
    m_label1->setMinimumWidth(320);
    m_check1 = new QCheckBox(this);
    m_okButton = new QPushButton(this);
    m_okButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    auto* message = new QHBoxLayout;
    message->addWidget(icon, 0, Qt::AlignTop);
    message->addWidget(m_label1, 1);
    layout->addLayout(message);
    layout->addWidget(m_check1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_okButton);
    layout->addLayout(buttons);

    // The box acts on every change of its state, also one made from the
    // keyboard or by assistive technology, which a click signal would miss.
    connect(m_check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(m_okButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });

    Form_Load();
}

void frmTxtMsg::Form_Load() {
    m_label1->setText(resString(m_resBase + 33));
    m_check1->setText(resString(m_resBase + 34));
    m_okButton->setText(resString(m_resBase + 3));
}

void frmTxtMsg::Check1_Click() {
    if (m_check1->isChecked()) {
        m_hideCharsetHint = true;
    }
}

void frmTxtMsg::OKButton_Click() {
    accept();
}

bool showCharsetHint(int resBase, bool hideCharsetHint, QWidget* owner,
                     const std::function<void(frmTxtMsg&)>& show) {
    frmTxtMsg dialog(resBase, hideCharsetHint, owner);
    if (show) {
        show(dialog);
    } else {
        dialog.exec();
    }
    return dialog.hideCharsetHint();
}

} // namespace tf
