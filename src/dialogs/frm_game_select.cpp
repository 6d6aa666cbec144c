#include "dialogs/frm_game_select.h"

#include "dialogs/page_buttons.h"
#include "dialogs/startup_road.h"
#include "resources/art.h"
#include "resources/string_table.h"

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

#include <algorithm>

namespace tf {

frmGameSelect::frmGameSelect(StartupRoad& road, QWidget* parent)
    : QDialog(parent), m_road(road),
      m_dialog(road.services(), road.language(), road.drawingsFolder()) {
    setWindowTitle(QStringLiteral("Tactiform - Basketball"));
    setFixedSize(kWidth, kHeight);

    auto* background = new QLabel(this);
    background->setGeometry(0, 0, kWidth, kHeight);
    background->setPixmap(QPixmap::fromImage(art::image(QStringLiteral("startBackground"))));

    m_frame1 = new QGroupBox(this);
    m_frame1->setAutoFillBackground(true);
    m_option1[0] = new QRadioButton(QStringLiteral("Saved file"), m_frame1);
    m_option1[1] = new QRadioButton(QStringLiteral("New file"), m_frame1);
    auto* options = new QVBoxLayout(m_frame1);
    options->addWidget(m_option1[0]);
    options->addWidget(m_option1[1]);

    m_comboLang = new QComboBox(this);
    for (const QString& name : languageNames()) {
        m_comboLang->addItem(name);
    }
    placeOptionsAndLanguages();

    m_command3 = new QPushButton(this);
    m_command3->setGeometry(208, 164, 88, 28);

    m_option1[0]->setChecked(true);
    // The kind of drawing follows the option that becomes selected, however
    // it does: a click, the arrow keys or an assistive technology.
    for (int i = 0; i < 2; ++i) {
        connect(m_option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                m_dialog.Option1_Click(i);
            }
        });
    }
    connect(m_comboLang, &QComboBox::activated, this,
            [this](int index) { m_dialog.selectLanguage(index); });
    connect(m_command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    pressOnlyFocusedButtons(*this);

    m_dialog.changed = [this] { showState(); };
    m_dialog.Form_Load();
    showState();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void frmGameSelect::placeOptionsAndLanguages() {
    // The frame of options is as wide as the widest captions of every language
    // need with the fonts at hand ("Postojeca datoteka" is the longest), so
    // that switching the language never cuts a caption; the language list
    // takes the rest of the row.
    constexpr int kLeft = 12;
    constexpr int kGap = 10;
    constexpr int kRight = 17;
    int frameWidth = 150;
    const QString title = m_frame1->title();
    const QString texts[2] = {m_option1[0]->text(), m_option1[1]->text()};
    for (int language = 0; language < 2; ++language) {
        const int base = resBaseOf(language);
        m_frame1->setTitle(resString(base + 0));
        m_option1[0]->setText(resString(base + 1));
        m_option1[1]->setText(resString(base + 2));
        frameWidth = std::max(frameWidth, m_frame1->sizeHint().width());
    }
    m_frame1->setTitle(title);
    m_option1[0]->setText(texts[0]);
    m_option1[1]->setText(texts[1]);
    const int comboLeft = kLeft + frameWidth + kGap;
    const int comboWidth = std::max(kWidth - kRight - comboLeft, m_comboLang->sizeHint().width());
    m_frame1->setGeometry(kLeft, 72, frameWidth, std::max(82, m_frame1->sizeHint().height()));
    m_comboLang->setGeometry(comboLeft, 80, comboWidth, 24);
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
