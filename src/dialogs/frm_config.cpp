#include "dialogs/frm_config.h"

#include "dialogs/page_buttons.h"

#include "dialogs/startup_road.h"
#include "resources/art.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace tf {

namespace {

using Team = PlayersPage::Team;

constexpr int kSwatch = 16;

QIcon swatch(Rgb color, bool enabled) {
    QPixmap pm(kSwatch - 4, kSwatch - 4);
    pm.fill(enabled ? toQColor(color) : QColor(Qt::lightGray));
    QPainter p(&pm);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, pm.width() - 1, pm.height() - 1);
    return QIcon(pm);
}

QFont labelBoxFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

frmConfig::frmConfig(StartupRoad& road, const QString& drawingFile, QWidget* parent)
    : QDialog(parent), m_road(road),
      m_page(road.services(), road.language(), QFile::encodeName(drawingFile).toStdString()) {
    setWindowTitle(kProgramTitle);

    auto* layout = new QGridLayout(this);
    layout->addWidget(buildSide(Team::Off), 0, 0);
    layout->addWidget(buildSide(Team::Def), 0, 1);
    layout->addWidget(buildBodyStyle(), 1, 0);
    layout->addWidget(buildLines(), 1, 1);
    m_command6 = new QPushButton(this);
    auto* next = new QHBoxLayout;
    next->addStretch(1);
    next->addWidget(m_command6);
    layout->addLayout(next, 2, 0, 1, 2);
    connect(m_command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    pressOnlyFocusedButtons(*this);

    m_page.changed = [this] { showState(); };
    m_page.Form_Load();
    showState();
}

QGroupBox* frmConfig::buildSide(Team team) {
    SideWidgets& s = side(team);
    const bool off = team == Team::Off;
    s.frame = new QGroupBox(this);
    auto* grid = new QGridLayout(s.frame);
    grid->setVerticalSpacing(2);
    for (int i = 0; i < PlayersPage::kSlots; ++i) {
        s.check[i] = new QCheckBox(s.frame);
        s.check[i]->setToolTip(QStringLiteral("using or not"));
        s.text[i] = new QLineEdit(s.frame);
        s.text[i]->setFont(labelBoxFont());
        s.text[i]->setMaxLength(m_page.labelMaxLength(team, i));
        s.text[i]->setFixedWidth(36);
        s.picture[i] = new QLabel(s.frame);
        s.picture[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        s.picture[i]->setLineWidth(2);
        s.picture[i]->setFixedSize(PlayersPage::kPreviewSize + 4, PlayersPage::kPreviewSize + 4);
        s.suit[i] = new QToolButton(s.frame);
        s.suit[i]->setFixedSize(kSwatch, kSwatch);
        s.suit[i]->setToolTip(QStringLiteral("Skin color"));
        const int row = i % 6;
        const int col = (i / 6) * 4;
        grid->addWidget(s.check[i], row, col);
        grid->addWidget(s.text[i], row, col + 1);
        grid->addWidget(s.picture[i], row, col + 2);
        grid->addWidget(s.suit[i], row, col + 3);

        // Ticked or unticked by any means (a click, Space, an assistive
        // technology); showing the page's own state changes nothing there.
        connect(s.check[i], &QCheckBox::toggled, this,
                [this, team, i](bool ticked) { m_page.setChecked(team, i, ticked); });
        connect(s.text[i], &QLineEdit::textEdited, this,
                [this, team, i](const QString& text) { m_page.setLabel(team, i, text); });
        connect(s.suit[i], &QToolButton::clicked, this, [this, off, i] {
            off ? m_page.cmdOffSuitColor_Click(i) : m_page.cmdDefSuitColor_Click(i);
        });
    }
    s.color = new QPushButton(s.frame);
    s.textColor = new QPushButton(s.frame);
    s.uncheckAll = new QPushButton(s.frame);
    s.suitReset = new QToolButton(s.frame);
    s.suitReset->setFixedSize(kSwatch + 4, kSwatch + 4);
    s.suitReset->setToolTip(QStringLiteral("Default Skin color"));
    s.suitReset->setIcon(swatch(PlayersPage::kDefaultSkin, true));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(s.color);
    buttons->addWidget(s.textColor);
    buttons->addWidget(s.uncheckAll);
    buttons->addWidget(s.suitReset);
    grid->addLayout(buttons, 6, 0, 1, 8);

    connect(s.color, &QPushButton::clicked, this,
            [this, off] { off ? m_page.Command1_Click() : m_page.Command4_Click(); });
    connect(s.textColor, &QPushButton::clicked, this,
            [this, off] { off ? m_page.Command2_Click() : m_page.Command3_Click(); });
    connect(s.uncheckAll, &QPushButton::clicked, this,
            [this, off] { off ? m_page.Command9_Click() : m_page.Command8_Click(); });
    connect(s.suitReset, &QToolButton::clicked, this, [this, off] {
        off ? m_page.cmdOffSuitColorReset_Click() : m_page.cmdDefSuitColorReset_Click();
    });
    return s.frame;
}

QWidget* frmConfig::buildBodyStyle() {
    auto* box = new QWidget(this);
    auto* row = new QHBoxLayout(box);
    for (int i = 0; i < 2; ++i) {
        m_optBodyType[i] = new QRadioButton(box);
        auto* icon = new QLabel(box);
        icon->setPixmap(QPixmap::fromImage(
            art::image(i == 0 ? QStringLiteral("optBodyType0") : QStringLiteral("optBodyType1"))));
        row->addWidget(m_optBodyType[i]);
        row->addWidget(icon);
        row->addSpacing(12);
    }
    row->addStretch(1);
    m_optBodyType[0]->setChecked(true);
    // A style reports a click only when it becomes the selected one, so a
    // click on the style already chosen keeps the skin and label colours.
    for (int i = 0; i < 2; ++i) {
        connect(m_optBodyType[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                m_page.optBodyType_Click(i);
            }
        });
    }
    return box;
}

QGroupBox* frmConfig::buildLines() {
    m_frame3 = new QGroupBox(this);
    auto* grid = new QGridLayout(m_frame3);
    auto* widths = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        m_option1[i] = new QRadioButton(QString::number(i + 1), m_frame3);
        widths->addWidget(m_option1[i]);
    }
    m_option1[0]->setChecked(true);
    // A width is chosen when its option becomes selected, however that
    // happens: a click, the arrow keys or an assistive technology.
    for (int i = 0; i < 3; ++i) {
        connect(m_option1[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                m_page.Option1_Click(i);
            }
        });
    }
    m_command5 = new QPushButton(m_frame3);
    connect(m_command5, &QPushButton::clicked, this, [this] { m_page.Command5_Click(); });
    m_picture3 = new QLabel(m_frame3);
    m_picture3->setFixedSize(PlayersPage::kLineSampleWidth, PlayersPage::kLineSampleHeight);
    grid->addLayout(widths, 0, 0);
    grid->addWidget(m_command5, 0, 1);
    grid->addWidget(m_picture3, 1, 0, 1, 2);
    return m_frame3;
}

void frmConfig::Command6_Click() {
    if (!m_page.Command6_Click()) {
        return;
    }
    m_road.showPlayfieldPage(QFile::decodeName(QByteArray::fromStdString(m_page.drawingFile())));
    close();
}

void frmConfig::showState() {
    if (m_showing) {
        return;
    }
    m_showing = true;
    const PlayersPage::Captions& c = m_page.captions();
    m_off.frame->setTitle(c.frame1);
    m_def.frame->setTitle(c.frame2);
    m_frame3->setTitle(c.frame3);
    m_off.color->setText(c.command1);
    m_def.color->setText(c.command4);
    m_command5->setText(c.command5);
    m_off.uncheckAll->setText(c.command9);
    m_def.uncheckAll->setText(c.command8);
    m_off.textColor->setText(c.command2);
    m_def.textColor->setText(c.command3);
    m_command6->setText(c.command6);

    const bool skins = m_page.skinButtonsEnabled();
    for (Team team : {Team::Off, Team::Def}) {
        SideWidgets& s = side(team);
        for (int i = 0; i < PlayersPage::kSlots; ++i) {
            const QSignalBlocker b1(s.check[i]);
            const QSignalBlocker b2(s.text[i]);
            s.check[i]->setChecked(m_page.checked(team, i));
            if (s.text[i]->text() != m_page.label(team, i)) {
                s.text[i]->setText(m_page.label(team, i));
            }
            s.picture[i]->setPixmap(QPixmap::fromImage(m_page.preview(team, i).image()));
            s.suit[i]->setEnabled(skins);
            s.suit[i]->setIcon(swatch(m_page.skinColor(team, i), skins));
        }
        s.suitReset->setEnabled(skins);
    }
    m_picture3->setPixmap(QPixmap::fromImage(m_page.linePreview().image()));
    m_showing = false;
}

} // namespace tf
