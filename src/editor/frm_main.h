#pragma once
// The main window: the canvas, the status line, the Sequence and Curve panels,
// the animation toolbar and the menus. It holds no logic of its own: it shows
// what its MainWindowModel holds and forwards every command to it.

#include "editor/frm_main_full_screen.h"
#include "editor/main_window_model.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace tf {

class CanvasWidget;
class PrintCommands;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    frmMain(Services& services, UiLanguage language, std::string drawingFile, bool newDrawing,
            QWidget* parent = nullptr);
    ~frmMain() override;

    // File New and File Open: the window closes and the start dialog returns.
    std::function<void()> onBackToStart;

    MainWindowModel& model() { return m_model; }
    CanvasWidget* pic() const { return m_pic; }
    QLabel* pStatus() const { return m_pStatus; }
    QLineEdit* txtSeq() const { return m_txtSeq; }
    QAction* action(const QString& objectName) const;
    QMenu* popUpMenu() const { return m_mnuPopUp; }
    // The Print and Print Preview items' commands.
    PrintCommands& printCommands() { return *m_print; }

    void Form_Load();
    void Form_Unload();
    void setCaptions();
    void applyLayout(const MainLayout& layout);

    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileExit_Click();
    void mnuEditCopy_Click();
    void mnuEditTitle_Click();
    void mnuHelpAbout_Click();
    void mnuHelpHelpTopic_Click();
    // View > Full Screen Animation (F4): opens the full-screen window, modeless.
    void mnuViewFullScreenAnimation_Click();
    frmMainFullScreen* fullScreen() const { return m_fullScreen; }
    QLabel* animlblFrameCurr() const { return m_animlblFrameCurr; }
    QLineEdit* txtAnimSpeed() const { return m_txtAnimSpeed; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanels(QWidget* client);
    void buildMenus();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut = {});
    void showCanvas();
    void buildAnimToolbar();

    MainWindowModel m_model;
    std::unique_ptr<PrintCommands> m_print;
    bool m_unloaded = false;
    bool m_backToStart = false;

    QWidget* m_client = nullptr;
    CanvasWidget* m_pic = nullptr;
    QLabel* m_pStatus = nullptr;
    QGroupBox* m_frame1 = nullptr;
    QPushButton* m_seqNotes = nullptr;
    QPushButton* m_seqSave = nullptr;
    QPushButton* m_seqNew = nullptr;
    QPushButton* m_seqDel = nullptr;
    QLineEdit* m_txtSeq = nullptr;
    QLabel* m_label2 = nullptr;
    QToolButton* m_cmdSeqNoUp = nullptr;
    QToolButton* m_cmdSeqNoDown = nullptr;
    QGroupBox* m_frame2 = nullptr;
    QPushButton* m_cmdCurveShowHide = nullptr;
    QCheckBox* m_checkCurve = nullptr;
    QLabel* m_label3 = nullptr;
    QWidget* m_pToolAnim = nullptr;
    QLineEdit* m_txtAnimSpeed = nullptr;
    QLabel* m_animlblFrameCurr = nullptr;
    QPointer<frmMainFullScreen> m_fullScreen;
    QMenu* m_mnuPopUp = nullptr;
};

} // namespace tf
