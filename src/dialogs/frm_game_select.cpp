#include "dialogs/frm_game_select.h"

#include "dialogs/startup_road.h"
#include "resources/art.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace tf {

frmGameSelect::frmGameSelect(StartupRoad& road, QWidget* parent)
    : QDialog(parent), m_road(road),
      m_dialog(road.services(), road.language(), road.programFolder()) {
    setWindowTitle(QStringLiteral("Tactiform - Basketball"));
    setFixedSize(kWidth, kHeight);

    auto* background = new QLabel(this);
    background->setGeometry(0, 0, kWidth, kHeight);
    background->setPixmap(QPixmap::fromImage(art::image(QStringLiteral("startBackground"))));

    m_frame1 = new QGroupBox(this);
    m_frame1->setGeometry(16, 72, 150, 82);
    m_frame1->setAutoFillBackground(true);
    m_option1[0] = new QRadioButton(QStringLiteral("Saved file"), m_frame1);
    m_option1[1] = new QRadioButton(QStringLiteral("New file"), m_frame1);
    auto* options = new QVBoxLayout(m_frame1);
    options->addWidget(m_option1[0]);
    options->addWidget(m_option1[1]);

    m_comboLang = new QComboBox(this);
    m_comboLang->setGeometry(184, 80, 112, 24);
    for (const QString& name : languageNames()) {
        m_comboLang->addItem(name);
    }

    m_command3 = new QPushButton(this);
    m_command3->setGeometry(208, 164, 88, 28);
    m_command3->setDefault(true);

    m_option1[0]->setChecked(true);
    connect(m_option1[0], &QRadioButton::clicked, this, [this] { m_dialog.Option1_Click(0); });
    connect(m_option1[1], &QRadioButton::clicked, this, [this] { m_dialog.Option1_Click(1); });
    connect(m_comboLang, &QComboBox::activated, this,
            [this](int index) { m_dialog.selectLanguage(index); });
    connect(m_command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    m_dialog.changed = [this] { showState(); };
    m_dialog.Form_Load();
    showState();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmGameSelect::Command3_Click() {
    switch (m_dialog.Command3_Click()) {
    case StartDialog::Next::Stay:
        return;
    case StartDialog::Next::MainWindow:
        m_road.openMainWindow(MainWindowRequest{m_dialog.drawingFile(), false});
        break;
    case StartDialog::Next::PlayersPage:
        m_road.showPlayersPage(m_dialog.drawingFile());
        break;
    }
    close();
}

void frmGameSelect::showState() {
    const StartDialog::Captions& c = m_dialog.captions();
    m_frame1->setTitle(c.frame1);
    m_option1[0]->setText(c.option0);
    m_option1[1]->setText(c.option1);
    m_command3->setText(c.command3);
    const QSignalBlocker block(m_comboLang);
    if (m_comboLang->currentIndex() != m_dialog.languageEntry()) {
        m_comboLang->setCurrentIndex(m_dialog.languageEntry());
    }
}

} // namespace tf
