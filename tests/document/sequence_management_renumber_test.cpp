#include "document/renumber.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>


namespace tf {
namespace {

// A drawing of five sequences whose third was just deleted (section and note gone).
const std::vector<std::string> kAfterDeleting3 = {
    "; banner",    "[Config]",   "court=1",
    "Notes1=one",  "Notes2=two", "Notes4=four",
    "Notes5=five", "[Frame1]",   "frame=1",
    "off0=1,2",    "[Frame2]",   "frame=2",
    "[Frame4]",    "frame=4",    "Line0=0,0,0,1,1,2,2,",
    "[Frame5]",    "frame=5",    "txtPic0=Notes4=x,1,2,Arial,8,0,0,0,0,0,"};

TEST(Renumber, LaterSectionsFramesAndNotesMoveDownByOne) {
    const std::vector<std::string> expected = {
        "; banner",    "[Config]",   "court=1",
        "Notes1=one",  "Notes2=two", "Notes3=four",
        "Notes4=five", "[Frame1]",   "frame=1",
        "off0=1,2",    "[Frame2]",   "frame=2",
        "[Frame3]",    "frame=3",    "Line0=0,0,0,1,1,2,2,",
        "[Frame4]",    "frame=4",    "txtPic0=Notes4=x,1,2,Arial,8,0,0,0,0,0,"};
    EXPECT_EQ(renumberLines(kAfterDeleting3, 3), expected);
}

TEST(Renumber, LinesAreRecognisedAsTheProfileFunctionsReadThem) {
    // Names in any letter case, blanks around names and "=", a quoted value:
    // every line that a read of "Frame3", "frame" or "Notes3" would find is
    // moved; lines no read would find stay as they are.
    const std::vector<std::string> in = {"[config]",
                                         "Notes03=leading zero is another key",
                                         "Notes3 no equals",
                                         " notes3 = lower case ",
                                         "NOTES4=upper case",
                                         "; Notes5=a comment",
                                         "[Frame1]",
                                         "Notes5=not in Config",
                                         "frame=1",
                                         "  [ frame3 ] tail",
                                         " Frame = 3 ",
                                         "frame=\"3\"",
                                         "frame=3x",
                                         "frames=3",
                                         "[FRAME4]",
                                         "frame\t=\t4"};
    const std::vector<std::string> expected = {"[config]",
                                               "Notes03=leading zero is another key",
                                               "Notes3 no equals",
                                               " notes2 = lower case ",
                                               "NOTES3=upper case",
                                               "; Notes5=a comment",
                                               "[Frame1]",
                                               "Notes5=not in Config",
                                               "frame=1",
                                               "  [ frame2 ] tail",
                                               " Frame = 2 ",
                                               "frame=\"2\"",
                                               "frame=2x",
                                               "frames=3",
                                               "[FRAME3]",
                                               "frame\t=\t3"};
    EXPECT_EQ(renumberLines(in, 2), expected);
}

TEST(Renumber, NothingAfterTheDeletedSequenceLeavesLinesAsTheyAre) {
    const std::vector<std::string> in = {"[Config]", "Notes1=a", "[Frame1]", "frame=1"};
    EXPECT_EQ(renumberLines(in, 2), in);
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

TEST(Renumber, FileIsRewrittenWithCrLfAndNoTemporaryFileIsLeft) {
    QTemporaryDir dir;
    const QString path = dir.filePath("play.rzf");
    writeAll(path, "[Config]\r\nNotes1=a\r\nNotes3=c\r\n[Frame1]\r\nframe=1\r\n[Frame3]\nframe=3");
    RenumberResult r = renumberAfterDelete(path.toStdString(), 2);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(readAll(path),
              "[Config]\r\nNotes1=a\r\nNotes2=c\r\n[Frame1]\r\nframe=1\r\n[Frame2]\r\nframe=2\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"play.rzf"});
}

TEST(Renumber, CrOnlyAndMixedCaseDrawings) {
    // Three sequences, the second deleted (its section and note already gone).
    struct Case {
        const char* what;
        QByteArray before;
        QByteArray after;
    } const cases[] = {
        {"CR-only line ends", "[Config]\rNotes1=a\rNotes3=c\r[Frame1]\rframe=1\r[Frame3]\rframe=3\r",
         "[Config]\r\nNotes1=a\r\nNotes2=c\r\n[Frame1]\r\nframe=1\r\n[Frame2]\r\nframe=2\r\n"},
        {"mixed case and blanks in a CR LF file",
         "[Config]\r\nNotes1=a\r\nnotes3=c\r\n[Frame1]\r\nframe=1\r\n[frame3]\r\nframe = 3\r\n",
         "[Config]\r\nNotes1=a\r\nnotes2=c\r\n[Frame1]\r\nframe=1\r\n[frame2]\r\nframe = 2\r\n"},
        {"LF-only with blank lines", "[Config]\nNotes1=a\nNotes3=c\n\n[Frame1]\nframe=1\n\n[Frame3]\nframe=3",
         "[Config]\r\nNotes1=a\r\nNotes2=c\r\n\r\n[Frame1]\r\nframe=1\r\n\r\n[Frame2]\r\nframe=2\r\n"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("play.rzf");
        writeAll(path, c.before);
        RenumberResult r = renumberAfterDelete(path.toStdString(), 2);
        ASSERT_TRUE(r.ok) << c.what << ": " << r.error;
        EXPECT_EQ(readAll(path), c.after) << c.what;
    }
}

TEST(Renumber, FailureLeavesTheDrawingAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("play.rzf");
    const QByteArray before = "[Config]\r\nNotes3=c\r\n[Frame3]\r\nframe=3\r\n";
    writeAll(path, before);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    RenumberResult r = renumberAfterDelete(path.toStdString(), 2);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(readAll(path), before);

    RenumberResult missing = renumberAfterDelete(dir.filePath("gone/none.rzf").toStdString(), 2);
    EXPECT_FALSE(missing.ok);
}

} // namespace
} // namespace tf
