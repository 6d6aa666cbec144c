#pragma once
// The editor of one drawing without its widgets: it owns the shown sequence's
// lists, the animation's lists, the drawing and editing state, the canvas and
// its painter, and runs the main window's start-up and menu commands. The
// window (frmMain) shows what it holds and forwards events to it.

#include "animation/animation.h"
#include "document/drawing_state.h"
#include "document/editing_state.h"
#include "document/element_lists.h"
#include "document/sequence_store.h"
#include "editor/body_chooser.h"
#include "editor/canvas_mouse.h"
#include "editor/line_input.h"
#include "editor/main_layout.h"
#include "editor/sequence_panel.h"
#include "editor/toolbox.h"
#include "output/exporter.h"
#include "output/printer_text.h"
#include "platform/picture_surface.h"
#include "platform/services.h"
#include "render/canvas_painter.h"
#include "render/work_bitmaps.h"
#include "resources/string_table.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPrinter;

namespace tf {

// The six captions set from the string table.
struct MainCaptions {
    QString label3, frame1, seqSave, seqNew, seqDel, seqNotes;
};

class MainWindowModel {
public:
    // What the model needs of its window; every hook may be empty.
    struct Hooks {
        std::function<void()> refresh;                   // show the canvas image
        std::function<void(const QString&)> statusText;  // pStatus
        std::function<void(const QString&)> counterText; // txtSeq
        std::function<void(const MainLayout&)> layout;   // layoutForCourt applied
        std::function<void()> showNotesDialog;           // the modal notes dialog
    };

    MainWindowModel(Services& services, UiLanguage language, std::string drawingFile,
                    bool newDrawing);
    ~MainWindowModel();
    MainWindowModel(const MainWindowModel&) = delete;
    MainWindowModel& operator=(const MainWindowModel&) = delete;

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    // Start-up in the fixed order: reset of the state and of every list, the
    // drawing's settings and font, layout, court, sequence 1, captions, repaint.
    // False when a new drawing's first sequence could not be saved.
    bool Form_Load();

    MainCaptions setCaptions() const;
    std::optional<MainLayout> layoutForCourt() const;

    // Edit > Copy Sequence to Clipboard (and the pop-up menu's Copy).
    void mnuEditCopy_Click();
    // Help > Help Topics (and the pop-up menu's Help): the help file "RZ.hlp"
    // beside the program.
    void mnuHelpHelpTopic_Click();
    void mnuHelpTFHome_Click();
    void mnuHelpTFemail_Click();
    // File > Export > Pictures and HTML - WebPages; the editor's sequence is
    // shown again afterwards (main_window_export.cpp).
    void mnuFileExportPictures_Click();
    void mnuFileExportWeb_Click();
    Exporter& exporter() { return *m_exporter; }

    void redrawPic(float mouseX = 0, float mouseY = 0);

    // Ends what the tools hold of the shown sequence's lists before another
    // sequence's lists take their place (and after New has saved the shown
    // one): the line in progress, a pending ball, triangle, text or shadow and
    // a shadow's first corner. The lists themselves stay as they are.
    void clearLeftoverToolState();

    // A click on the body chooser: member 0 (the panel) or 1 to 4 (a body).
    void pBodyTool_Click(int index);

    // The animation clock (Timer1): on while playback runs. The editing
    // handlers and the Sequence panel switch it off.
    bool timerEnabled() const { return m_timer1->enabled(); }
    void stopTimer() { m_timer1->setEnabled(false); }
    ClockTimer& Timer1() { return *m_timer1; }
    // Playback and the animation toolbar.
    Animation& animation() { return *m_animation; }

    DrawingState& state() { return m_state; }
    SceneLists& scene() { return m_scene; }
    AnimationLists& anim() { return m_anim; }
    EditingState& editing() { return m_editing; }
    PictureSurface& canvas() { return m_canvas; }
    CanvasPainter& painter() { return *m_painter; }
    SequenceStore& store() { return *m_store; }
    SequencePanel& sequences() { return *m_panel; }
    Toolbox& toolbox() { return m_toolbox; }
    LineInput& lineInput() { return m_lineInput; }
    CanvasMouse& mouse() { return m_mouse; }
    BodyChooser& bodyChooser() { return m_bodyChooser; }
    Services& services() { return m_services; }
    const UiLanguage& language() const { return m_language; }
    // The program's printer: made on first use and kept, so the printer and
    // settings chosen in the print dialog stay in force for later print-outs,
    // previews and exports.
    QPrinter& printer();

    const QString& statusText() const { return m_status; }
    void setStatusText(const QString& text) { setStatus(text); }
    bool hideCharsetHint() const { return m_hideCharsetHint; }
    void setHideCharsetHint(bool hide) { m_hideCharsetHint = hide; }
    bool animLoop() const { return m_animation->state().animLoop; }
    const QString& txtAnimSpeed() const { return m_animation->txtAnimSpeed(); }

    // The folder the help file is looked for in (the program's folder).
    void setProgramFolder(const QString& folder) { m_programFolder = folder; }

private:
    void setStatus(const QString& text);
    void createExporter();
    void showSequenceAgain(int s);

    Services& m_services;
    UiLanguage m_language;
    Hooks m_hooks;

    DrawingState m_state;
    SceneLists m_scene;
    AnimationLists m_anim;
    EditingState m_editing;
    PictureSurface m_canvas{360, 330};
    WorkBitmaps m_work;
    std::unique_ptr<CanvasPainter> m_painter;
    std::unique_ptr<SequenceStore> m_store;
    std::unique_ptr<SequencePanel> m_panel;
    std::unique_ptr<ClockTimer> m_timer1; // before the animation, which it ticks
    std::unique_ptr<Animation> m_animation;
    std::unique_ptr<QPrinter> m_printer;
    std::unique_ptr<PrinterTextDevice> m_printerText;
    std::unique_ptr<Exporter> m_exporter;
    Toolbox m_toolbox{*this};
    LineInput m_lineInput{*this};
    CanvasMouse m_mouse{*this};
    BodyChooser m_bodyChooser;

    QString m_status;
    QString m_programFolder;
    bool m_hideCharsetHint = false;
};

} // namespace tf
