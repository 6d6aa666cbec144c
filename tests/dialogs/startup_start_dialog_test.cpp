#include "dialogs/startup_start_dialog.h"

#include "platform/scripted_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StartDialogTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Files"))); }

    StartDialog& load() {
        m_dialog = std::make_unique<StartDialog>(m_services, m_language, path("Files"));
        m_dialog->Form_Load();
        return *m_dialog;
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    ScriptedServices m_services;
    UiLanguage m_language;
    std::unique_ptr<StartDialog> m_dialog;
};

TEST_F(StartDialogTest, OpensInEnglishWithSavedFileChosen) {
    StartDialog& d = load();
    EXPECT_EQ(d.newFile(), 0);
    EXPECT_EQ(d.languageEntry(), 0);
    EXPECT_EQ(m_language.resBase, 100);
    EXPECT_EQ(d.captions().frame1, "Select");
    EXPECT_EQ(d.captions().option0, "Saved File");
    EXPECT_EQ(d.captions().option1, "New File");
    EXPECT_EQ(d.captions().command3, "Next");
}

TEST_F(StartDialogTest, CroatianShowsSerbianAndComesBackAsSerbian) {
    StartDialog& d = load();
    d.selectLanguage(2);
    EXPECT_EQ(d.languageEntry(), 2);
    EXPECT_EQ(m_language.languageIndex, 1);
    EXPECT_EQ(m_language.resBase, 400);
    EXPECT_EQ(d.captions().frame1, "Izaberi");
    EXPECT_EQ(d.captions().option0, "Postojeca datoteka");
    EXPECT_EQ(d.captions().command3, "Dalje");
    // File > New opens a fresh dialog: the kept language is preselected.
    StartDialog& again = load();
    EXPECT_EQ(again.languageEntry(), 1);
    EXPECT_EQ(again.captions().option1, "Nova datoteka");
    EXPECT_EQ(again.newFile(), 0);
}

TEST_F(StartDialogTest, LanguagesWithoutTextsFallBackToEnglishWithoutAMessage) {
    StartDialog& d = load();
    for (int entry : {4, 5, 6, 7}) {
        d.selectLanguage(1);
        d.selectLanguage(entry);
        EXPECT_EQ(d.languageEntry(), 0) << entry;
        EXPECT_EQ(m_language.languageIndex, 0) << entry;
        EXPECT_EQ(m_language.resBase, 100) << entry;
        EXPECT_EQ(d.captions().option0, "Saved File") << entry;
    }
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(StartDialogTest, SavedDrawingOpensFromTheFilesFolder) {
    const QString drawing = path("Files/play.rzf");
    QFile f(drawing);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(bannerText()) + "[Config]\r\nline=1\r\n");
    f.close();
    StartDialog& d = load();
    m_services.queueFile(drawing);
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::MainWindow);
    EXPECT_EQ(d.drawingFile(), drawing);
    EXPECT_FALSE(d.newDrawing());
    ASSERT_EQ(m_services.openFileRequests().size(), 1u);
    const FileRequest& r = m_services.openFileRequests()[0];
    EXPECT_EQ(r.title, "Select existing game");
    EXPECT_EQ(r.filter, "Tactiform File (*.rzf)|*.rzf");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(QDir(r.initialFolder), QDir(path("Files")));
}

TEST_F(StartDialogTest, OpenDialogStartsAtHomeWithoutAFilesFolder) {
    ASSERT_TRUE(QDir(path("Files")).removeRecursively());
    StartDialog& d = load();
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay);
    ASSERT_EQ(m_services.openFileRequests().size(), 1u);
    EXPECT_EQ(m_services.openFileRequests()[0].initialFolder, QDir::homePath());
    EXPECT_EQ(defaultDrawingFolder(QString()), QDir::homePath());
}

TEST(DrawingsFolder, IsTactiformInTheDocumentsFolderMadeWhenMissingElseHome) {
    QTemporaryDir dir;
    const QString home = dir.filePath("home");
    const QString documents = dir.filePath("Documents");
    const QString made = makeDrawingsFolder(documents, home);
    EXPECT_EQ(made, QDir(documents).filePath("Tactiform"));
    EXPECT_TRUE(QFileInfo(made).isDir());
    // Made once; a drawing in it stays.
    QFile drawing(QDir(made).filePath("play.rzf"));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.close();
    EXPECT_EQ(makeDrawingsFolder(documents, home), made);
    EXPECT_TRUE(drawing.exists());

    // Where it cannot be made: the home folder.
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (!QDir().mkdir(QDir(locked).filePath("probe"))) { // root may write anyway
        EXPECT_EQ(makeDrawingsFolder(locked, home), home);
    }
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString taken = dir.filePath("taken");
    ASSERT_TRUE(QDir().mkpath(taken));
    QFile file(QDir(taken).filePath("Tactiform"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(makeDrawingsFolder(taken, home), home);
    EXPECT_EQ(makeDrawingsFolder(QString(), home), home);
}

TEST_F(StartDialogTest, SavedDrawingThatIsMissingOrCancelledKeepsTheDialog) {
    StartDialog& d = load();
    m_services.queueFile(path("Files/none.rzf"));
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay);
    m_services.queueFile(path("Files")); // a folder is no drawing
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay);
    m_services.queueFileCancel();
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay);
    EXPECT_TRUE(d.drawingFile().isEmpty());
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(StartDialogTest, FilesThatAreNoDrawingAreRefusedAndLeftAlone) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const QString data = QStringLiteral(TACTIFORM_TEST_DATA);
    const Case cases[] = {
        {"a PNG picture renamed", fileBytes(data + "/startup/not_a_drawing.rzf")},
        {"binary garbage", fileBytes(data + "/profile/binary_garbage.rzf")},
        {"a drawing holding NUL bytes", QByteArray("[Config]\r\nline=1\r\n\0\0", 21)},
        {"the banner alone", QByteArray::fromStdString(bannerText())},
        {"an empty file", QByteArray()},
        {"text without a drawing's section", "[Other]\r\nConfig=1\r\n; [Frame1]\r\n"},
    };
    for (const Case& c : cases) {
        const QString drawing = path("Files/picture.rzf");
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << c.what;
        f.write(c.bytes);
        f.close();
        const std::size_t shown = m_services.messages().size();
        StartDialog& d = load();
        m_services.queueFile(drawing);
        EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay) << c.what;
        EXPECT_TRUE(d.drawingFile().isEmpty()) << c.what;
        ASSERT_EQ(m_services.messages().size(), shown + 1) << c.what;
        const MessageRequest& m = m_services.messages()[shown];
        EXPECT_EQ(m.text, "picture.rzf is not a Tactiform drawing.") << c.what;
        EXPECT_EQ(m.title, "Tactiform");
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(fileBytes(drawing), c.bytes) << c.what;
    }
}

TEST_F(StartDialogTest, DrawingsOfEveryLayoutOpen) {
    // Sections are found as the profile functions find them.
    const QByteArray cases[] = {
        "[Config]\r\n",
        "[Frame1]\r\nframe=1\r\n",
        "  [ config ]  \rline=1\r",
        "\xEF\xBB\xBF[FRAME1]\nframe=1",
        QByteArray::fromStdString(bannerText()) + "[Config]\r\nNotes1=\xE8\x81\r\n",
        // An older drawing whose banner holds NUL bytes.
        fileBytes(QStringLiteral(TACTIFORM_TEST_DATA "/profile/old_style.rzf")),
    };
    for (const QByteArray& bytes : cases) {
        ASSERT_FALSE(bytes.isEmpty());
        const QString drawing = path("Files/play.rzf");
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        StartDialog& d = load();
        m_services.queueFile(drawing);
        EXPECT_EQ(d.Command3_Click(), StartDialog::Next::MainWindow) << bytes.toStdString();
        EXPECT_TRUE(m_services.messages().empty());
    }
}

TEST_F(StartDialogTest, NewDrawingGetsExactlyTheBanner) {
    StartDialog& d = load();
    d.Option1_Click(1);
    const QString drawing = path("new.rzf");
    m_services.queueFile(drawing);
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::PlayersPage);
    EXPECT_EQ(d.drawingFile(), drawing);
    EXPECT_EQ(fileBytes(drawing), QByteArray("       Tactiform        \r\n"
                                             "  www.tactiform.example \r\n"
                                             " GX  Script  Generator  \r\n"
                                             "\r\n"
                                             "========================\r\n"
                                             "\r\n"));
    ASSERT_EQ(m_services.saveFileRequests().size(), 1u);
    const FileRequest& r = m_services.saveFileRequests()[0];
    EXPECT_EQ(r.title, "Select new game");
    EXPECT_EQ(r.filter, "Tactiform File (*.rzf)|*.rzf");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_TRUE(r.initialFolder.isEmpty());
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(StartDialogTest, BannerLinesAreTwentyFourWide) {
    const std::vector<std::string> lines = bannerLines();
    ASSERT_EQ(lines.size(), 6u);
    for (int i : {0, 1, 2, 4}) {
        EXPECT_EQ(lines[i].size(), 24u) << i;
    }
    EXPECT_TRUE(lines[3].empty());
    EXPECT_TRUE(lines[5].empty());
}

TEST_F(StartDialogTest, NewDrawingNameIsUsedWithoutAddingAnExtension) {
    StartDialog& d = load();
    d.Option1_Click(1);
    m_services.queueFile(path("plain"));
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::PlayersPage);
    EXPECT_TRUE(QFile::exists(path("plain")));
    EXPECT_FALSE(QFile::exists(path("plain.rzf")));
}

TEST_F(StartDialogTest, OverwriteQuestionNoAsksAgainYesLeavesOnlyTheBanner) {
    const QString drawing = path("old.rzf");
    {
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Config]\r\ncourt=3\r\n[Frame1]\r\nframe=1\r\n");
    }
    StartDialog& d = load();
    d.Option1_Click(1);
    m_services.queueFile(drawing);
    m_services.queueMessageAnswer(MsgAnswer::No);
    m_services.queueFile(drawing);
    m_services.queueMessageAnswer(MsgAnswer::Yes);
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::PlayersPage);
    EXPECT_EQ(m_services.saveFileRequests().size(), 2u);
    ASSERT_EQ(m_services.messages().size(), 2u);
    for (const MessageRequest& m : m_services.messages()) {
        EXPECT_EQ(m.text, "File exist.Overwrite ?");
        EXPECT_EQ(m.buttons, MsgButtons::YesNo);
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_EQ(m.title, "Tactiform");
    }
    EXPECT_EQ(fileBytes(drawing), QByteArray::fromStdString(bannerText()));
}

TEST_F(StartDialogTest, OverwriteRefusedThenCancelledKeepsTheOldFile) {
    const QString drawing = path("keep.rzf");
    const QByteArray old = "[Config]\r\ncourt=3\r\n";
    {
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    StartDialog& d = load();
    d.Option1_Click(1);
    m_services.queueFile(drawing);
    m_services.queueMessageAnswer(MsgAnswer::No);
    m_services.queueFileCancel();
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay);
    EXPECT_EQ(fileBytes(drawing), old);
}

TEST_F(StartDialogTest, FileThatCannotBeMadeShowsTheErrorBoxAndStays) {
    StartDialog& d = load();
    d.Option1_Click(1);
    m_services.queueFile(path("no/such/folder/x.rzf"));
    EXPECT_EQ(d.Command3_Click(), StartDialog::Next::Stay);
    ASSERT_EQ(m_services.messages().size(), 1u);
    const MessageRequest& m = m_services.messages()[0];
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_TRUE(m.text.startsWith("Error: \nError Number:75\nDescription:"))
        << m.text.toStdString();
    EXPECT_FALSE(QFile::exists(path("no/such/folder/x.rzf")));
}

TEST_F(StartDialogTest, ChoosingTheDrawingKind) {
    StartDialog& d = load();
    d.Option1_Click(1);
    EXPECT_EQ(d.newFile(), 1);
    d.Option1_Click(0);
    EXPECT_EQ(d.newFile(), 0);
}

} // namespace
} // namespace tf
