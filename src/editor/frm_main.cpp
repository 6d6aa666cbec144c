#include "editor/frm_main.h"

#include "dialogs/frm_about.h"
#include "dialogs/frm_input_box.h"
#include "dialogs/frm_notes.h"
#include "dialogs/frm_title.h"
#include "dialogs/frm_txt_msg.h"
#include "editor/anim_toolbar.h"
#include "editor/body_chooser_panel.h"
#include "editor/canvas_widget.h"
#include "editor/frm_draw_preview.h"
#include "editor/frm_main_full_screen.h"
#include "editor/print_commands.h"
#include "editor/toolbox_panel.h"
#include "platform/registry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPushButton>
#include <QToolButton>

namespace tf {

namespace {

// The non-client parts of the earlier program's window (borders, caption),
// which its twip sizes include.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;
constexpr int kCanvasLeft = 32;
constexpr int kStatusHeight = 18;
// The Curve panel stands beside the Sequence panel and must end inside the
// narrow courts' window (425 pixels wide, the Sequence panel at 21 and 300 wide).
constexpr int kPanelGap = 4;
constexpr int kCurvePanelWidth = 98;

// The 12 x 12 pictures of the sequence arrows: a small triangle in the middle,
// which stays whole in a button hardly taller than the picture.
QIcon arrowPicture(bool up, const QColor& color) {
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QPolygonF triangle = up ? QPolygonF({QPointF(2, 8.5), QPointF(10, 8.5), QPointF(6, 3.5)})
                                  : QPolygonF({QPointF(2, 3.5), QPointF(10, 3.5), QPointF(6, 8.5)});
    painter.drawPolygon(triangle);
    return QIcon(pixmap);
}

QToolButton* arrowButton(QWidget* parent, bool up, const QRect& r) {
    auto* b = new QToolButton(parent);
    b->setIcon(arrowPicture(up, parent->palette().color(QPalette::ButtonText)));
    b->setIconSize(QSize(12, 12));
    b->setGeometry(r);
    return b;
}

// A frame whose caption stands on its top line, so that the panels' controls
// fit inside their 46-pixel frames.
void classicFrame(QGroupBox* box) {
    box->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 7px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 7px; padding: 0px 2px; }"));
}

} // namespace

frmMain::frmMain(Services& services, UiLanguage language, std::string drawingFile, bool newDrawing,
                 QWidget* parent)
    : QMainWindow(parent), m_model(services, language, std::move(drawingFile), newDrawing),
      m_print(std::make_unique<PrintCommands>(m_model)) {
    setWindowTitle(QStringLiteral("Tactiform"));
    // Every preview starts from a new window, owned by this one.
    m_print->setShowPreview([this] {
        frmDrawPreview preview(*m_print, m_model.services(), this);
        preview.exec();
    });
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_client = new QWidget(this);
    setCentralWidget(m_client);
    buildPanels(m_client);
    buildMenus();

    MainWindowModel::Hooks hooks;
    hooks.refresh = [this] { showCanvas(); };
    hooks.statusText = [this](const QString& t) { m_pStatus->setText(t); };
    hooks.counterText = [this](const QString& t) { m_txtSeq->setText(t); };
    hooks.layout = [this](const MainLayout& l) { applyLayout(l); };
    hooks.showNotesDialog = [this] {
        showNotesDialog(m_model.services(), m_model.state(), m_model.language().resBase, this, {},
                        [this](const std::string& note, const TextRead& read) {
                            return m_model.store().saveNote(note, read);
                        });
    };
    m_model.setHooks(std::move(hooks));
    connectCanvasTools();
    applyLayout(designLayout());
}

frmMain::~frmMain() = default;

void frmMain::buildPanels(QWidget* client) {
    m_pic = new CanvasWidget(client);
    m_pic->move(kCanvasLeft, 15);

    m_pStatus = new QLabel(client);
    m_pStatus->setFont(QFont(QStringLiteral("Times New Roman"), 10));
    m_pStatus->setToolTip(QStringLiteral("Status Bar"));
    m_pStatus->setFrameShape(QFrame::Panel);
    m_pStatus->setFrameShadow(QFrame::Sunken);

    m_frame1 = new QGroupBox(QStringLiteral("Sequence"), client);
    classicFrame(m_frame1);
    m_frame1->resize(300, 46);
    m_seqNotes = new QPushButton(QStringLiteral("Notes"), m_frame1);
    m_seqNotes->setGeometry(6, 16, 50, 23);
    m_seqSave = new QPushButton(QStringLiteral("Save"), m_frame1);
    m_seqSave->setGeometry(58, 16, 46, 23);
    m_seqNew = new QPushButton(QStringLiteral("New"), m_frame1);
    m_seqNew->setGeometry(106, 16, 46, 23);
    m_seqDel = new QPushButton(QStringLiteral("Delete"), m_frame1);
    m_seqDel->setGeometry(154, 16, 50, 23);
    m_label2 = new QLabel(QStringLiteral("No:"), m_frame1);
    m_label2->setGeometry(208, 18, 22, 18);
    m_txtSeq = new QLineEdit(QStringLiteral("1 of 1"), m_frame1);
    m_txtSeq->setReadOnly(true);
    // Only a display: taking the focus, it would keep Ctrl+C for its own text.
    m_txtSeq->setFocusPolicy(Qt::NoFocus);
    m_txtSeq->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    m_txtSeq->setGeometry(230, 17, 48, 21);
    m_cmdSeqNoUp = arrowButton(m_frame1, true, QRect(280, 14, 16, 13));
    m_cmdSeqNoDown = arrowButton(m_frame1, false, QRect(280, 28, 16, 13));

    SequencePanel& panel = m_model.sequences();
    connect(m_seqNotes, &QPushButton::clicked, this, [&panel] { panel.seqNotes_Click(); });
    connect(m_seqSave, &QPushButton::clicked, this, [&panel] { panel.seqSave_Click(); });
    connect(m_seqNew, &QPushButton::clicked, this, [&panel] { panel.seqNew_Click(); });
    connect(m_seqDel, &QPushButton::clicked, this, [&panel] { panel.seqDel_Click(); });
    connect(m_cmdSeqNoUp, &QToolButton::clicked, this, [&panel] { panel.cmdSeqNoUp_Click(); });
    connect(m_cmdSeqNoDown, &QToolButton::clicked, this, [&panel] { panel.cmdSeqNoDown_Click(); });

    m_frame2 = new QGroupBox(client);
    classicFrame(m_frame2);
    m_frame2->resize(kCurvePanelWidth, 46);
    m_cmdCurveShowHide = new QPushButton(QStringLiteral("S/H"), m_frame2);
    m_cmdCurveShowHide->setToolTip(QStringLiteral("Show or hide curved path for each player."));
    m_cmdCurveShowHide->setGeometry(5, 16, 32, 23);
    m_checkCurve = new QCheckBox(m_frame2);
    m_checkCurve->setToolTip(QStringLiteral(
        "Curved line drawing or Curved player's movement.Select it and move player around."));
    m_checkCurve->setGeometry(41, 18, 16, 18);
    m_label3 = new QLabel(QStringLiteral("Curve"), m_frame2);
    m_label3->setGeometry(57, 19, kCurvePanelWidth - 59, 16);
    connect(m_cmdCurveShowHide, &QPushButton::clicked, this,
            [this] { m_model.painter().cmdCurveShowHide_Click(); });
    connect(m_checkCurve, &QCheckBox::toggled, this,
            [this](bool on) { m_model.editing().checkCurve = on; });

    m_pToolAnim = new QWidget(client);
    m_pToolAnim->setObjectName(QStringLiteral("pToolAnim"));
    buildAnimToolbar();
}

void frmMain::buildAnimToolbar() {
    const AnimToolbar t = tf::buildAnimToolbar(m_pToolAnim, AnimToolbarKind::MainWindow);
    Animation& a = m_model.animation();
    connectPlaybackButtons(t, this, a);
    connect(t.cmdAnimUp, &QToolButton::clicked, this, [&a] { a.cmdAnimUp_Click(); });
    connect(t.cmdAnimDown, &QToolButton::clicked, this, [&a] { a.cmdAnimDown_Click(); });
    m_txtAnimSpeed = t.txtAnimSpeed;
    connect(m_txtAnimSpeed, &QLineEdit::textEdited, this,
            [&a](const QString& text) { a.setTxtAnimSpeed(text); });
    m_animlblFrameCurr = t.animlblFrameCurr;

    Animation::ViewHooks view;
    view.frameCaption = [this](const QString& text) { m_animlblFrameCurr->setText(text); };
    view.speedText = [this](const QString& text) {
        if (m_txtAnimSpeed->text() != text) {
            m_txtAnimSpeed->setText(text);
        }
    };
    view.fullScreenActive = [this] { return m_fullScreen && m_fullScreen->fullScreenActive(); };
    view.fullScreenCaption = [this](const QString& text) { m_fullScreen->updateFrameCurr(text); };
    view.fullScreenFrame = [this] { m_fullScreen->updatePic(); };
    a.setViewHooks(std::move(view));
}

QAction* frmMain::addItem(QMenu* menu, const char* name, const QString& caption,
                          const QKeySequence& shortcut) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
    }
    return a;
}

QAction* frmMain::action(const QString& objectName) const {
    return findChild<QAction*>(objectName);
}

void frmMain::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(addItem(file, "mnuFileNew", QStringLiteral("&New")), &QAction::triggered, this,
            &frmMain::mnuFileNew_Click);
    connect(addItem(file, "mnuFileOpen", QStringLiteral("&Open")), &QAction::triggered, this,
            &frmMain::mnuFileOpen_Click);
    QMenu* exportMenu = file->addMenu(QStringLiteral("E&xport"));
    exportMenu->menuAction()->setObjectName(QStringLiteral("mnuFileExport"));
    connect(addItem(exportMenu, "mnuFileExportWeb", QStringLiteral("HTML - WebPages")),
            &QAction::triggered, this, [this] { m_model.mnuFileExportWeb_Click(); });
    connect(addItem(exportMenu, "mnuFileExportPictures", QStringLiteral("Pictures")),
            &QAction::triggered, this, [this] { m_model.mnuFileExportPictures_Click(); });
    QMenu* preview = file->addMenu(QStringLiteral("P&rint Preview"));
    preview->menuAction()->setObjectName(QStringLiteral("mnuFilePrintPreview"));
    connect(addItem(preview, "mnuFilePrinPreviewBigPictures", QStringLiteral("Big Pictures")),
            &QAction::triggered, this, [this] { m_print->mnuFilePrinPreviewBigPictures_Click(); });
    connect(addItem(preview, "mnuFilePrinPreviewSmallPictures", QStringLiteral("Small Pictures")),
            &QAction::triggered, this,
            [this] { m_print->mnuFilePrinPreviewSmallPictures_Click(); });
    QMenu* print = file->addMenu(QStringLiteral("&Print"));
    print->menuAction()->setObjectName(QStringLiteral("mnuFilePrint"));
    connect(addItem(print, "mnuFilePrintBig", QStringLiteral("Big Pictures")), &QAction::triggered,
            this, [this] { m_print->mnuFilePrintBig_Click(); });
    connect(addItem(print, "mnuFilePrintSmall", QStringLiteral("Small Pictures")),
            &QAction::triggered, this, [this] { m_print->mnuFilePrintSmall_Click(); });
    file->addSeparator();
    connect(addItem(file, "mnuFileExit", QStringLiteral("&Exit")), &QAction::triggered, this,
            &frmMain::mnuFileExit_Click);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("E&dit"));
    connect(addItem(edit, "mnuEditCopy", QStringLiteral("&Copy Sequence to Clipboard"),
                    QKeySequence(Qt::CTRL | Qt::Key_C)),
            &QAction::triggered, this, &frmMain::mnuEditCopy_Click);
    addItem(edit, "mnuEditPaste", QStringLiteral("Paste"), QKeySequence(Qt::CTRL | Qt::Key_V))
        ->setEnabled(false);
    connect(addItem(edit, "mnuEditTitle", QStringLiteral("&Title && Headline"),
                    QKeySequence(Qt::CTRL | Qt::Key_T)),
            &QAction::triggered, this, &frmMain::mnuEditTitle_Click);

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    connect(addItem(view, "mnuViewToolBox", QStringLiteral("&ToolBox")), &QAction::triggered, this,
            &frmMain::mnuViewToolBox_Click);
    connect(addItem(view, "mnuViewFullScreenAnimation", QStringLiteral("&Full Screen Animation"),
                    QKeySequence(Qt::Key_F4)),
            &QAction::triggered, this, &frmMain::mnuViewFullScreenAnimation_Click);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    connect(addItem(help, "mnuHelpHelpTopic", QStringLiteral("&Help Topics")), &QAction::triggered,
            this, &frmMain::mnuHelpHelpTopic_Click);
    connect(addItem(help, "mnuHelpAbout", QStringLiteral("&About")), &QAction::triggered, this,
            &frmMain::mnuHelpAbout_Click);
    connect(addItem(help, "mnuHelpTFHome", QStringLiteral("&Tactiform Home Page")),
            &QAction::triggered, this, [this] { m_model.mnuHelpTFHome_Click(); });
    connect(addItem(help, "mnuHelpTFemail", QStringLiteral("&Send email to Support Center")),
            &QAction::triggered, this, [this] { m_model.mnuHelpTFemail_Click(); });

    // The canvas's pop-up menu; not in the menu bar.
    m_mnuPopUp = new QMenu(QStringLiteral("PopUp"), this);
    m_mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
    connect(addItem(m_mnuPopUp, "mnuPopUpCopy", QStringLiteral("Copy")), &QAction::triggered, this,
            &frmMain::mnuEditCopy_Click);
    connect(addItem(m_mnuPopUp, "mnuPopUpHelp", QStringLiteral("Help")), &QAction::triggered, this,
            &frmMain::mnuHelpHelpTopic_Click);
}

void frmMain::applyLayout(const MainLayout& layout) {
    const QSize outer = layout.windowPixels();
    const int menuHeight = menuBar()->sizeHint().height();
    // The court gives the window its size; the panels and the status line
    // stand at fixed places, so the window cannot be resized by hand.
    setFixedSize(outer.width() - kFrameWidth, outer.height() - kFrameHeight);
    m_pic->move(kCanvasLeft, layout.canvasTop);
    m_frame1->move(layout.sequencePanel);
    m_frame2->move(layout.sequencePanel.x() + m_frame1->width() + kPanelGap,
                   layout.sequencePanel.y());
    m_pToolAnim->move(layout.animToolbar);
    const int clientHeight = outer.height() - kFrameHeight - menuHeight;
    m_pStatus->setGeometry(0, clientHeight - kStatusHeight, outer.width() - kFrameWidth,
                           kStatusHeight);
}

void frmMain::connectCanvasTools() {
    // The toolbox floats over the window's left margin, beside the canvas.
    m_pToolbox = new ToolboxPanel(m_model.toolbox(), m_client);
    m_pToolbox->move(3, 15);
    m_pToolbox->hide();

    Toolbox::Hooks toolHooks;
    toolHooks.paintButton = [this](int index, const QImage& icon) {
        m_pToolbox->paintButton(index, icon);
    };
    toolHooks.charsetHint = [this](bool hide) {
        return showCharsetHint(m_model.language().resBase, hide, this);
    };
    toolHooks.inputText = [this](const QString& face, int charset) {
        return showInputBox(this, face, charset, QString());
    };
    m_model.toolbox().setHooks(std::move(toolHooks));

    CanvasMouse::Hooks mouseHooks;
    mouseHooks.showPopUp = [this] { m_mnuPopUp->exec(QCursor::pos()); };
    m_model.mouse().setHooks(std::move(mouseHooks));

    CanvasMouse& mouse = m_model.mouse();
    m_pic->onMouseDown = [&mouse](int b, int s, float x, float y) {
        mouse.pic_MouseDown(b, s, x, y);
    };
    m_pic->onMouseMove = [&mouse](int b, int s, float x, float y) {
        mouse.pic_MouseMove(b, s, x, y);
    };
    m_pic->onMouseUp = [&mouse](int b, int s, float x, float y) { mouse.pic_MouseUp(b, s, x, y); };
    LineInput& lines = m_model.lineInput();

    // The body chooser stands on top of everything in the client area.
    m_pBodyTool = new BodyChooserPanel(m_model.bodyChooser(), m_client);
    m_model.bodyChooser().setChanged([this] { m_pBodyTool->follow(); });
    m_pBodyTool->onClick = [this](int index) { m_model.pBodyTool_Click(index); };

    m_pic->onKeyDown = [&lines](int key, int shift) { lines.pic_KeyDown(key, shift); };
}

void frmMain::keyPressEvent(QKeyEvent* event) {
    m_model.lineInput().Form_KeyDown(CanvasWidget::keyCodeOf(event->key()),
                                     CanvasWidget::shiftMaskOf(event->modifiers()));
    QMainWindow::keyPressEvent(event);
}

void frmMain::mnuViewToolBox_Click() {
    m_pToolbox->show();
    m_pToolbox->raise();
}

void frmMain::showCanvas() {
    m_pic->showImage(m_model.canvas().image());
}

void frmMain::setCaptions() {
    const MainCaptions c = m_model.setCaptions();
    m_label3->setText(c.label3);
    m_frame1->setTitle(c.frame1);
    m_seqSave->setText(c.seqSave);
    m_seqNew->setText(c.seqNew);
    m_seqDel->setText(c.seqDel);
    m_seqNotes->setText(c.seqNotes);
}

void frmMain::Form_Load() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_model.Form_Load();
    setCaptions();
    showCanvas();
    QApplication::restoreOverrideCursor();
}

void frmMain::Form_Unload() {
    // Nothing is saved and nothing is asked.
    m_unloaded = true;
    if (m_fullScreen) {
        m_fullScreen->close();
        delete m_fullScreen;
    }
    m_model.stopTimer();
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (!m_unloaded) {
        Form_Unload();
    }
    event->accept();
    if (m_backToStart && onBackToStart) {
        m_backToStart = false;
        onBackToStart();
    }
}

void frmMain::mnuFileNew_Click() {
    m_backToStart = true;
    close();
}

void frmMain::mnuFileOpen_Click() {
    mnuFileNew_Click();
}

void frmMain::mnuFileExit_Click() {
    close();
}

void frmMain::mnuEditCopy_Click() {
    m_model.mnuEditCopy_Click();
}

void frmMain::mnuEditTitle_Click() {
    tf::mnuEditTitle_Click(m_model.services(), m_model.state(), m_model.language().resBase, this,
                           [this] { m_model.redrawPic(0, 0); });
}

void frmMain::mnuHelpAbout_Click() {
    SystemRegistry registry;
    frmAbout about(m_model.services(), registry, this);
    about.exec();
}

void frmMain::mnuHelpHelpTopic_Click() {
    m_model.mnuHelpHelpTopic_Click();
}

void frmMain::mnuViewFullScreenAnimation_Click() {
    if (!m_fullScreen) {
        m_fullScreen =
            new frmMainFullScreen(m_model.animation(), m_model.canvas(), m_model.services(), this);
        m_fullScreen->setAttribute(Qt::WA_DeleteOnClose, true);
        m_fullScreen->Form_Load();
    }
    m_fullScreen->showFullScreen();
    m_fullScreen->raise();
    m_fullScreen->activateWindow();
}

} // namespace tf
