#include "editor/main_window_model.h"

#include "dialogs/web_links.h"
#include "document/drawing_settings.h"
#include "document/first_sequence.h"
#include "resources/product_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QPrinter>

namespace tf {

MainWindowModel::MainWindowModel(Services& services, UiLanguage language, std::string drawingFile,
                                 bool newDrawing)
    : m_services(services), m_language(language) {
    m_state.drawingFile = std::move(drawingFile);
    m_state.newDrawing = newDrawing;
    m_painter =
        std::make_unique<CanvasPainter>(m_canvas, m_work, m_scene, m_state, m_editing, m_services);
    m_painter->setAnimationLists(&m_anim);
    m_painter->setRefresh([this] {
        if (m_hooks.refresh) {
            m_hooks.refresh();
        }
    });
    m_store = std::make_unique<SequenceStore>(m_state, m_scene, m_services);
    SequencePanel::Hooks panelHooks;
    panelHooks.redraw = [this] { redrawPic(0, 0); };
    panelHooks.leaveSequence = [this] { clearLeftoverToolState(); };
    panelHooks.clockRunning = [this] { return timerEnabled(); };
    panelHooks.stopClock = [this] { stopTimer(); };
    panelHooks.animStop = [this] { m_animation->cmdAnimStop_Click(); };
    panelHooks.showNotesDialog = [this] {
        if (m_hooks.showNotesDialog) {
            m_hooks.showNotesDialog();
        }
    };
    panelHooks.counterChanged = [this](const QString& text) {
        if (m_hooks.counterText) {
            m_hooks.counterText(text);
        }
    };
    m_panel = std::make_unique<SequencePanel>(m_state, m_scene, *m_store, m_services,
                                              std::move(panelHooks));
    m_store->staleShown = [this] { m_panel->showSequenceAsFileHolds(); };
    m_programFolder = QCoreApplication::applicationDirPath();

    createExporter();
    m_timer1 = m_services.createTimer();
    m_animation =
        std::make_unique<Animation>(m_state, m_anim, *m_store, *m_painter, m_work, *m_timer1);
    Animation::Hooks animHooks;
    animHooks.refresh = [this] {
        if (m_hooks.refresh) {
            m_hooks.refresh();
        }
    };
    animHooks.showSequenceOne = [this] {
        m_state.seqCurr = 2;
        m_panel->cmdSeqNoDown_Click();
    };
    m_animation->setHooks(std::move(animHooks));
}

MainWindowModel::~MainWindowModel() {
    // No tick may reach the animation while it goes.
    m_timer1->setEnabled(false);
}

QPrinter& MainWindowModel::printer() {
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

void MainWindowModel::setStatus(const QString& text) {
    m_status = text;
    if (m_hooks.statusText) {
        m_hooks.statusText(text);
    }
}

void MainWindowModel::pBodyTool_Click(int index) {
    if (m_bodyChooser.pBodyTool_Click(index, m_scene)) {
        redrawPic(0, 0);
    }
}

void MainWindowModel::redrawPic(float mouseX, float mouseY) {
    m_painter->redrawPic(mouseX, mouseY);
}

void MainWindowModel::clearLeftoverToolState() {
    // Left standing, each of these would make the next presses edit the
    // sequence shown next: add points to its last line, drop its last line on
    // Esc, move its last ball, triangle or text, or finish its last shadow.
    // The line tools, the eraser and the colour tool hold nothing of the old
    // lists and stay pressed.
    m_editing.lineDrawing = false;
    m_editing.lineCurr = -1;
    m_editing.lineCurved = false;
    m_toolbox.releaseObjectTools();
    m_editing.shadowStarted = false;
}

bool MainWindowModel::Form_Load() {
    m_hideCharsetHint = false;
    m_editing.toolCurr = -1;
    m_editing.showCurves = false;
    m_state.seqCurr = 1;
    m_panel->setTxtSeq(
        QStringLiteral("%1 of %2").arg(m_state.seqCurr).arg(m_store->countSequences()));
    m_editing.rotateHand = -1;
    m_editing.dragOff = -1;
    m_editing.dragDef = -1;
    m_editing.dragBall = -1;
    m_toolbox.loadToolIcons();

    clearAllPlayers(m_scene, m_anim);
    clearLines(m_scene.lines);
    m_editing.lineDrawing = false;
    m_editing.lineCurved = false;
    m_editing.lineCurr = -1;
    clearTexts(m_scene.texts);
    clearShadows(m_scene.shadows);
    m_editing.shadowStarted = false;
    clearTriangles(m_scene.triangles);
    clearBalls(m_scene.balls);
    clearCurves(m_scene.offCurves);
    clearCurves(m_scene.defCurves);
    clearCurves(m_scene.ballCurves);

    loadConfig(m_state, m_scene.offPlayers, m_scene.defPlayers);

    std::string face = kDefaultFontFace;
    int charset = kDefaultFontCharset;
    readFontSetting(m_state.drawingFile, face, charset);
    m_canvas.setFontCharset(charset);
    m_state.fontCharset = charset;

    if (std::optional<MainLayout> layout = layoutForCourt(); layout && m_hooks.layout) {
        m_hooks.layout(*layout);
    }
    setStatus(QStringLiteral(" Ready"));
    m_painter->drawCourt();

    FirstFrameCanvas firstCanvas;
    firstCanvas.drawPlayer = [this](float x, float y, Rgb color, const std::string& txt,
                                    Rgb textColor) {
        m_painter->drawPlayer(x, y, color, txt, textColor);
    };
    firstCanvas.redrawPic = [this] { redrawPic(0, 0); };
    firstCanvas.refresh = [this] {
        if (m_hooks.refresh) {
            m_hooks.refresh();
        }
    };
    const bool firstSaved = initFirstFrame(m_state, m_scene, *m_store, firstCanvas);
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }

    m_animation->state().animLoop = false;
    m_animation->setTxtAnimSpeed(QStringLiteral("3"));
    // The window applies the captions (setCaptions) when it shows them.
    redrawPic(0, 0);
    return firstSaved;
}

MainCaptions MainWindowModel::setCaptions() const {
    return MainCaptions{m_language.text(22), m_language.text(17), m_language.text(18),
                        m_language.text(19), m_language.text(20), m_language.text(21)};
}

std::optional<MainLayout> MainWindowModel::layoutForCourt() const {
    return tf::layoutForCourt(m_state.court);
}

void MainWindowModel::mnuEditCopy_Click() {
    m_services.setClipboardImage(m_canvas.snapshot());
}

void MainWindowModel::mnuHelpHelpTopic_Click() {
    m_services.showHelp(QDir(m_programFolder).filePath(QStringLiteral("RZ.hlp")));
}

void MainWindowModel::mnuHelpTFHome_Click() {
    openWebPage(m_services, QString::fromLatin1(product::kWebAddress));
}

void MainWindowModel::mnuHelpTFemail_Click() {
    sendMail(m_services, QString::fromLatin1(product::kMailAddress));
}

} // namespace tf
