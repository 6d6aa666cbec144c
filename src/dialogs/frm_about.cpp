#include "dialogs/frm_about.h"

#include "resources/product_info.h"

#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace tf {

void StartSysInfo(Services& services, const Registry& registry,
                  const std::function<bool(const QString&)>& fileExists) {
    std::string value;
    if (GetKeyValue(registry, HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                    "PATH", value)) {
        if (services.startProgram(QString::fromStdString(value))) {
            return;
        }
    } else if (GetKeyValue(registry, HKEY_LOCAL_MACHINE,
                           "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", value)) {
        const QString tool = QString::fromStdString(value) + QStringLiteral("/MSINFO32.EXE");
        const bool exists = fileExists ? fileExists(tool) : QFileInfo::exists(tool);
        if (exists && services.startProgram(tool)) {
            return;
        }
    }
    showMessage(services, QStringLiteral("System Information Is Unavailable At This Time"));
}

QString frmAbout::descriptionText() {
    return QStringLiteral(
        "Drawing tool for sport. Choose offensive and defensive players, their colors, text, "
        "choose playfield, it's color or parquet. Playfield can be USA ordinary or profession "
        "type and Europe type  in top, bottom or full view. Drawing contains "
        "sequences(pictures). Position each player in each sequence and they made linear "
        "movement from one sequence to another in animation preview. Making curved movement "
        "for players, they can made non linear movement. Drawing is file and it can be "
        "exported as web page and can be printed.");
}

frmAbout::frmAbout(Services& services, const Registry& registry, QWidget* parent)
    : QDialog(parent), m_services(services), m_registry(registry) {
    QFont tahoma(QStringLiteral("Tahoma"));
    m_picIcon = new QLabel(this);
    m_picIcon->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32));
    m_lblTitle = new QLabel(this);
    QFont titleFont = tahoma;
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    m_lblTitle->setFont(titleFont);
    m_lblVersion = new QLabel(this);
    m_lblVersion->setFont(tahoma);
    m_lblDescription = new QLabel(descriptionText(), this);
    m_lblDescription->setWordWrap(true);
    m_lblDescription->setMinimumWidth(360);
    m_cmdOK = new QPushButton(QStringLiteral("OK"), this);
    m_cmdOK->setDefault(true);
    m_cmdSysInfo = new QPushButton(QStringLiteral("&System Info..."), this);

    auto* head = new QHBoxLayout;
    head->addWidget(m_picIcon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->addWidget(m_lblTitle);
    texts->addWidget(m_lblVersion);
    texts->addWidget(m_lblDescription);
    head->addLayout(texts, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_cmdOK);
    buttons->addWidget(m_cmdSysInfo);
    buttons->addStretch(1);
    head->addLayout(buttons);
    setLayout(head);

    connect(m_cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(m_cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
    Form_Load();
}

void frmAbout::Form_Load() {
    const QString title = QString::fromLatin1(product::kTitle);
    setWindowTitle(QStringLiteral("About ") + title);
    m_lblVersion->setText(QStringLiteral("Version %1.%2.%3")
                              .arg(product::kVersionMajor)
                              .arg(product::kVersionMinor)
                              .arg(product::kVersionRevision));
    m_lblTitle->setText(title);
}

// Esc closes the box as OK does (QDialog's reject).
void frmAbout::cmdOK_Click() {
    accept();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo(m_services, m_registry);
}

} // namespace tf
