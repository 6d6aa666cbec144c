#include "editor/canvas_widget.h"
#include "editor/frm_main.h"
#include "editor/main_window_model.h"

#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

QString copyFixture(const QTemporaryDir& dir, const char* name) {
    const QString path = dir.filePath("play.rzf");
    QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/" + name, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

TEST(MainLayout, EachCourtTypeHasItsSizeAndPlaces) {
    struct Case {
        int court;
        bool changes;
        int width;
        QPoint panel, toolbar;
    } cases[] = {
        {1, true, 6500, {21, 362}, {54, 411}},
        {2, true, 6500, {21, 362}, {54, 411}},
        {3, true, 9090, {61, 324}, {94, 371}},
        {4, true, 6500, {21, 362}, {54, 411}},
        {5, true, 6500, {21, 362}, {54, 411}},
        {6, true, 9090, {61, 324}, {94, 371}},
        {7, true, 6500, {21, 362}, {54, 411}},
        {8, true, 6500, {21, 362}, {54, 411}},
        {9, true, 9090, {61, 324}, {94, 371}},
        {0, false, 0, {}, {}},
        {10, false, 0, {}, {}},
        {-1, false, 0, {}, {}},
    };
    for (const Case& c : cases) {
        std::optional<MainLayout> l = layoutForCourt(c.court);
        ASSERT_EQ(l.has_value(), c.changes) << c.court;
        if (!l) {
            continue;
        }
        EXPECT_EQ(l->widthTwips, c.width) << c.court;
        EXPECT_EQ(l->heightTwips, 8130);
        EXPECT_EQ(l->canvasTop, 15);
        EXPECT_EQ(l->sequencePanel, c.panel) << c.court;
        EXPECT_EQ(l->animToolbar, c.toolbar) << c.court;
    }
}

TEST(MainWindowModel, LoadOfASavedDrawingShowsSequenceOneOfAll) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "five.rzf");
    ScriptedServices services;
    MainWindowModel model(services, UiLanguage{}, path.toStdString(), false);
    QString counter;
    MainWindowModel::Hooks hooks;
    hooks.counterText = [&](const QString& t) { counter = t; };
    model.setHooks(hooks);
    model.Form_Load();
    EXPECT_EQ(counter, "1 of 5");
    EXPECT_EQ(model.statusText(), " Ready");
    EXPECT_EQ(model.txtAnimSpeed(), "3");
    EXPECT_EQ(model.state().seqCurr, 1);
    EXPECT_EQ(model.state().court, 1);
    EXPECT_EQ(model.state().fontCharset, 238);
    EXPECT_FLOAT_EQ(model.scene().offPlayers[0].x, 10);
    EXPECT_EQ(model.canvas().width(), 361); // the court strip with its last column
    EXPECT_TRUE(services.messages().empty());
}

TEST(MainWindowModel, CopyPutsTheCanvasOnTheClipboardAndHelpNamesTheFile) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "five.rzf");
    ScriptedServices services;
    MainWindowModel model(services, UiLanguage{}, path.toStdString(), false);
    model.Form_Load();
    model.mnuEditCopy_Click();
    ASSERT_EQ(services.clipboardImages().size(), 1u);
    EXPECT_EQ(services.clipboardImages()[0].size(),
              QSize(model.canvas().width(), model.canvas().height()));
    EXPECT_EQ(services.clipboardImages()[0], model.canvas().image());
    model.setProgramFolder(dir.path());
    model.mnuHelpHelpTopic_Click();
    ASSERT_EQ(services.helpFiles().size(), 1u);
    EXPECT_EQ(services.helpFiles()[0], dir.filePath("RZ.hlp"));
    model.mnuHelpTFHome_Click();
    model.mnuHelpTFemail_Click();
    EXPECT_EQ(services.urls(),
              (QStringList{"http://www.tactiform.example", "mailto:sales@tactiform.example"}));
}

TEST(MainWindowModel, CaptionsComeFromTheChosenLanguage) {
    ScriptedServices services;
    MainWindowModel english(services, UiLanguage{0, 100}, "", false);
    MainCaptions c = english.setCaptions();
    EXPECT_EQ(c.label3, "Curve");
    EXPECT_EQ(c.frame1, "Sequence");
    EXPECT_EQ(c.seqSave, "Save");
    EXPECT_EQ(c.seqNew, "New");
    EXPECT_EQ(c.seqDel, "Delete");
    EXPECT_EQ(c.seqNotes, "Notes");
    MainWindowModel serbian(services, UiLanguage{1, 400}, "", false);
    MainCaptions s = serbian.setCaptions();
    EXPECT_FALSE(s.frame1.isEmpty());
    EXPECT_NE(s.frame1, c.frame1);
}

TEST(MainWindowModel, CourtZeroKeepsTheDesignLayout) {
    QTemporaryDir dir;
    const QString path = dir.filePath("zero.rzf");
    WritePrivateProfileStringA("Config", "court", "0", path.toLocal8Bit().constData());
    WritePrivateProfileStringA("Frame1", "frame", "1", path.toLocal8Bit().constData());
    ScriptedServices services;
    MainWindowModel model(services, UiLanguage{}, path.toStdString(), false);
    int layouts = 0;
    MainWindowModel::Hooks hooks;
    hooks.layout = [&](const MainLayout&) { ++layouts; };
    model.setHooks(hooks);
    model.Form_Load();
    EXPECT_EQ(layouts, 0);
}

TEST(FrmMain, MenusCarryTheirCaptionsAndShortcuts) {
    ScriptedServices services;
    frmMain window(services, UiLanguage{}, "", false);
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
    } items[] = {
        {"mnuFileNew", "&New", {}, true},
        {"mnuFileOpen", "&Open", {}, true},
        {"mnuFileExit", "&Exit", {}, true},
        {"mnuEditCopy", "&Copy Sequence to Clipboard", QKeySequence("Ctrl+C"), true},
        {"mnuEditPaste", "Paste", QKeySequence("Ctrl+V"), false},
        {"mnuEditTitle", "&Title && Headline", QKeySequence("Ctrl+T"), true},
        {"mnuViewFullScreenAnimation", "&Full Screen Animation", QKeySequence("F4"), true},
        {"mnuHelpHelpTopic", "&Help Topics", {}, true},
        {"mnuHelpAbout", "&About", {}, true},
        {"mnuHelpTFHome", "&Tactiform Home Page", {}, true},
        {"mnuHelpTFemail", "&Send email to Support Center", {}, true},
        {"mnuPopUpCopy", "Copy", {}, true},
        {"mnuPopUpHelp", "Help", {}, true},
        {"mnuFileExportWeb", "HTML - WebPages", {}, true},
        {"mnuFileExportPictures", "Pictures", {}, true},
        {"mnuFilePrintBig", "Big Pictures", {}, true},
    };
    for (const Item& i : items) {
        QAction* a = window.action(i.name);
        ASSERT_NE(a, nullptr) << i.name;
        EXPECT_EQ(a->text(), i.caption) << i.name;
        EXPECT_EQ(a->shortcut(), i.shortcut) << i.name;
        EXPECT_EQ(a->isEnabled(), i.enabled) << i.name;
    }
    EXPECT_EQ(window.windowTitle(), "Tactiform");
}

TEST(FrmMain, FileNewClosesWithoutAskingAndReturnsToTheStart) {
    QTemporaryDir dir;
    const QString path = copyFixture(dir, "five.rzf");
    ScriptedServices services;
    frmMain window(services, UiLanguage{}, path.toStdString(), false);
    window.Form_Load();
    EXPECT_EQ(window.txtSeq()->text(), "1 of 5");
    EXPECT_EQ(window.pStatus()->text(), " Ready");
    EXPECT_EQ(window.pic()->shownImage().size(), QSize(361, 330));
    window.model().scene().offPlayers[0].x = 99; // unsaved, and lost
    int back = 0;
    window.onBackToStart = [&] { ++back; };
    window.action("mnuFileNew")->trigger();
    EXPECT_EQ(back, 1);
    EXPECT_TRUE(services.messages().empty());
    char buf[64];
    GetPrivateProfileStringA("Frame1", "off0", "", buf, sizeof buf, path.toLocal8Bit().constData());
    EXPECT_STREQ(buf, "10,100");
}

} // namespace
} // namespace tf
