#include "editor/main_window_model.h"

#include "platform/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

class ExportCommands : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath("play.rzf");
        QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        model =
            std::make_unique<MainWindowModel>(services, UiLanguage{}, path.toStdString(), false);
        MainWindowModel::Hooks hooks;
        hooks.counterText = [this](const QString& t) { counter = t; };
        model->setHooks(hooks);
        model->Form_Load();
        // The pictures each sequence shows in the editor.
        for (int k = 1; k <= 5; ++k) {
            shown.push_back(model->canvas().snapshot());
            model->sequences().cmdSeqNoUp_Click();
        }
        model->state().seqCurr = 2;
        model->sequences().cmdSeqNoUp_Click(); // the editor shows sequence 3
        ASSERT_EQ(counter, "3 of 5");
    }

    void expectSequenceThreeShownAgain() {
        EXPECT_EQ(model->state().seqCurr, 3);
        EXPECT_EQ(counter, "3 of 5");
        EXPECT_EQ(model->canvas().image(), shown[2]);
        EXPECT_FALSE(model->timerEnabled());
    }

    QTemporaryDir dir;
    QString path;
    ScriptedServices services;
    std::unique_ptr<MainWindowModel> model;
    QString counter;
    std::vector<QImage> shown;
};

TEST_F(ExportCommands, PicturesAreTheSequencesAsTheCanvasShowsThem) {
    services.queueFile(dir.filePath("press.bmp"));
    model->mnuFileExportPictures_Click();
    for (int k = 1; k <= 5; ++k) {
        const QImage picture(dir.filePath(QStringLiteral("press%1.bmp").arg(k)));
        ASSERT_EQ(picture.size(), QSize(361, 330)) << k;
        EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), shown[k - 1]) << k;
    }
    expectSequenceThreeShownAgain();
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(ExportCommands, TheWebPageShowsTheDrawingsNotesAndThenTheEditorsSequence) {
    services.queueFile(dir.filePath("page.html"));
    model->mnuFileExportWeb_Click();
    QFile page(dir.filePath("page.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QByteArray text = page.readAll();
    EXPECT_TRUE(text.contains("<H2 ALIGN=CENTER>Five</H2>\r\n"));
    EXPECT_TRUE(text.contains("<H4 ALIGN=LEFT>one</H4>\r\n"));
    EXPECT_TRUE(text.contains("\r\nfifth\r\n"));
    EXPECT_TRUE(text.contains("<img src=\"img5.bmp\" alt=\" -Tactiform sequence- \">\r\n"));
    EXPECT_EQ(QImage(dir.filePath("img4.bmp")).convertToFormat(QImage::Format_RGB32), shown[3]);
    EXPECT_EQ(QImage(dir.filePath("Tactiformlogo.bmp")).size(), QSize(173, 53));
    expectSequenceThreeShownAgain();
}

TEST_F(ExportCommands, ACancelledExportStillShowsTheEditorsSequence) {
    services.queueFileCancel();
    model->mnuFileExportWeb_Click();
    services.queueFileCancel();
    model->mnuFileExportPictures_Click();
    expectSequenceThreeShownAgain();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"play.rzf"}));
}

// The lines of the page that hold the note of W's, as written.
QList<QByteArray> linesOfWs(const QString& path) {
    QFile page(path);
    EXPECT_TRUE(page.open(QIODevice::ReadOnly));
    QList<QByteArray> found;
    for (QByteArray line : page.readAll().split('\n')) {
        line.chop(1); // CR
        if (line.startsWith("WWW")) {
            found << line;
        }
    }
    return found;
}

TEST_F(ExportCommands, ALongNoteIsBrokenToTheCanvasWidthOnThePrinter) {
    const std::string note(150, 'W');
    ASSERT_TRUE(
        model->store().file().writeProfileString("Config", "Notes2", note)); // ASCII: same bytes
    services.queueFile(dir.filePath("page.html"));
    model->mnuFileExportWeb_Click();
    QByteArray joined;
    int broken = 0;
    for (QByteArray line : linesOfWs(dir.filePath("page.html"))) {
        if (line.endsWith("<br>")) {
            ++broken;
            line.chop(4);
        }
        joined += line;
    }
    // 150 capital W of 8 points are far wider than the 270 points of the canvas.
    EXPECT_GE(broken, 2);
    EXPECT_EQ(joined.toStdString(), note);
}

TEST_F(ExportCommands, NotesAreMeasuredOnThePrinterAsItIsAtTheExport) {
    // 60 capital W of 8 points: wider than the canvas's 270 points.
    ASSERT_TRUE(model->store().file().writeProfileString("Config", "Notes2", std::string(60, 'W')));
    model->printer().setResolution(1200);
    services.queueFile(dir.filePath("page.html"));
    model->mnuFileExportWeb_Click();
    const QList<QByteArray> at1200 = linesOfWs(dir.filePath("page.html"));
    ASSERT_EQ(at1200.size(), 2);

    // The print dialog chose a printer of another resolution: the note breaks
    // where it did, give or take the rounding of glyph widths at each resolution.
    model->printer().setResolution(300);
    services.queueFile(dir.filePath("page.html"));
    services.queueMessageAnswer(MsgAnswer::Yes); // "File exist.Overwrite ?"
    model->mnuFileExportWeb_Click();
    const QList<QByteArray> at300 = linesOfWs(dir.filePath("page.html"));
    ASSERT_EQ(at300.size(), 2);
    EXPECT_NEAR(at300[0].size(), at1200[0].size(), 2);
}

} // namespace
} // namespace tf
