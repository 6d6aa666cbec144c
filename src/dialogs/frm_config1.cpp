#include "dialogs/frm_config1.h"

#include "dialogs/frm_title.h"
#include "dialogs/page_buttons.h"
#include "dialogs/startup_road.h"
#include "dialogs/text_dialog_common.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace tf {

namespace {

// An option button that also reports a double click.
class DoubleClickRadio : public QRadioButton {
public:
    DoubleClickRadio(const QString& text, QWidget* parent, std::function<void()> onDoubleClick)
        : QRadioButton(text, parent), m_onDoubleClick(std::move(onDoubleClick)) {}

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        QRadioButton::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton && m_onDoubleClick) {
            m_onDoubleClick();
        }
    }

private:
    std::function<void()> m_onDoubleClick;
};

} // namespace

frmConfig1::frmConfig1(StartupRoad& road, const QString& drawingFile, QWidget* parent)
    : QDialog(parent), m_road(road), m_drawingFile(drawingFile),
      m_page(road.services(), road.language(), QFile::encodeName(drawingFile).toStdString()) {
    setWindowTitle(kProgramTitle);

    m_frame1 = new QGroupBox(this);
    const char* arrows[] = {"|<", "<", ">", ">|"};
    auto* courtButtons = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        m_cmdc[n] = new QPushButton(QString::fromLatin1(arrows[n]), m_frame1);
        m_cmdc[n]->setAutoDefault(false);
        m_cmdc[n]->setFixedWidth(36);
        courtButtons->addWidget(m_cmdc[n]);
    }
    connect(m_cmdc[0], &QPushButton::clicked, this, [this] { m_page.cmdc1_Click(); });
    connect(m_cmdc[1], &QPushButton::clicked, this, [this] { m_page.cmdc2_Click(); });
    connect(m_cmdc[2], &QPushButton::clicked, this, [this] { m_page.cmdc3_Click(); });
    connect(m_cmdc[3], &QPushButton::clicked, this, [this] { m_page.cmdc4_Click(); });
    m_picture1 = new QLabel(m_frame1);
    m_picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_picture1->setLineWidth(2);
    m_picture1->setFixedSize(PlayfieldPage::kPreviewWidth + 4, PlayfieldPage::kPreviewHeight + 4);
    auto* courtLayout = new QVBoxLayout(m_frame1);
    courtLayout->addWidget(m_picture1, 0, Qt::AlignHCenter);
    courtLayout->addLayout(courtButtons);

    m_frame4 = new QGroupBox(this);
    auto* bgLayout = new QVBoxLayout(m_frame4);
    for (int i = 0; i < 2; ++i) {
        m_optBG[i] =
            new DoubleClickRadio(QString(), m_frame4, [this, i] { m_page.optBG_DblClick(i); });
        bgLayout->addWidget(m_optBG[i]);
    }
    m_optBG[1]->setChecked(true);
    // An option reports a click only when it becomes the selected one: a click
    // on "Color" while it is selected asks for no colour (a double click does).
    for (int i = 0; i < 2; ++i) {
        connect(m_optBG[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                m_page.optBG_Click(i);
            }
        });
    }

    m_frame2 = new QGroupBox(this);
    auto* linesLayout = new QVBoxLayout(m_frame2);
    for (int i = 0; i < 2; ++i) {
        m_optcourtColor[i] = new QRadioButton(m_frame2);
        linesLayout->addWidget(m_optcourtColor[i]);
    }
    m_optcourtColor[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        connect(m_optcourtColor[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) {
                m_page.optcourtColor_Click(i);
            }
        });
    }

    m_frame5 = new QGroupBox(this);
    auto* headLayout = new QVBoxLayout(m_frame5);
    m_command9 = new QPushButton(m_frame5);
    m_command9->setAutoDefault(false);
    headLayout->addWidget(m_command9);
    connect(m_command9, &QPushButton::clicked, this, [this] { m_page.Command9_Click(); });

    m_command5 = new QPushButton(this);
    connect(m_command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    auto* right = new QVBoxLayout;
    right->addWidget(m_frame4);
    right->addWidget(m_frame2);
    right->addWidget(m_frame5);
    right->addStretch(1);
    right->addWidget(m_command5);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame1);
    layout->addLayout(right);

    m_page.showTitleDialog = [this](DrawingState& state) {
        frmTitle dialog(m_road.services(), state, m_road.language().resBase, this);
        execModal(dialog);
    };
    pressOnlyFocusedButtons(*this);

    m_page.changed = [this] { showState(); };
    m_page.Form_Load();
    showState();
}

void frmConfig1::Command5_Click() {
    if (!m_page.Command5_Click()) {
        return;
    }
    m_road.openMainWindow(MainWindowRequest{m_drawingFile, m_page.newDrawing()});
    close();
}

void frmConfig1::showState() {
    const PlayfieldPage::Captions& c = m_page.captions();
    m_frame5->setTitle(c.frame5);
    m_command9->setText(c.command9);
    m_frame4->setTitle(c.frame4);
    m_optBG[0]->setText(c.optBG0);
    m_optBG[1]->setText(c.optBG1);
    m_frame1->setTitle(c.frame1);
    m_command5->setText(c.command5);
    m_frame2->setTitle(c.frame2);
    m_optcourtColor[0]->setText(c.optcourtColor0);
    m_optcourtColor[1]->setText(c.optcourtColor1);
    m_picture1->setPixmap(QPixmap::fromImage(m_page.preview().image()));
}

} // namespace tf
