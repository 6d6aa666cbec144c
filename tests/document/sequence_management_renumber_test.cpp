#include "document/renumber.h"

#include "document/notes.h"
#include "document/sequence_readers.h"
#include "drawing_file_support.h"
#include "platform/profile_batch.h"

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
    const std::vector<std::string> in = {"[config]",          "Notes03=leading zero is another key",
                                         "Notes3 no equals",  " notes3 = lower case ",
                                         "NOTES4=upper case", "; Notes5=a comment",
                                         "[Frame1]",          "Notes5=not in Config",
                                         "frame=1",           "  [ frame3 ] tail",
                                         " Frame = 3 ",       "frame=\"3\"",
                                         "frame=3x",          "frames=3",
                                         "[FRAME4]",          "frame\t=\t4"};
    const std::vector<std::string> expected = {
        "[config]",          "Notes03=leading zero is another key",
        "Notes3 no equals",  " notes2 = lower case ",
        "NOTES3=upper case", "; Notes5=a comment",
        "[Frame1]",          "Notes5=not in Config",
        "frame=1",           "  [ frame2 ] tail",
        " Frame = 2 ",       "frame=\"2\"",
        "frame=2x",          "frames=3",
        "[FRAME3]",          "frame\t=\t3"};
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

// Deleting sequence 2 of three: its section and note go and sequence 3 moves
// down, every line written back with CR LF.
struct DeleteCase {
    const char* what;
    QByteArray before;
    QByteArray after;
};
const DeleteCase kDeleteCases[] = {
    {"CR LF with a last line without its end",
     "[Config]\r\nNotes1=a\r\nNotes2=b\r\nNotes3=c\r\n[Frame1]\r\nframe=1\r\n[Frame2]\r\nframe="
     "2\r\n"
     "Ball0=1,1,\r\n[Frame3]\nframe=3",
     "[Config]\r\nNotes1=a\r\nNotes2=c\r\n[Frame1]\r\nframe=1\r\n[Frame2]\r\nframe=2\r\n"},
    {"CR-only line ends",
     "[Config]\rNotes1=a\rNotes2=b\rNotes3=c\r[Frame1]\rframe=1\r[Frame2]\rframe=2\r[Frame3]"
     "\rframe=3\r",
     "[Config]\r\nNotes1=a\r\nNotes2=c\r\n[Frame1]\r\nframe=1\r\n[Frame2]\r\nframe=2\r\n"},
    {"mixed case and blanks in a CR LF file",
     "[Config]\r\nNotes1=a\r\nnotes2=b\r\nnotes3=c\r\n[Frame1]\r\nframe=1\r\n[FRAME2]\r\nframe="
     "2\r\n"
     "[frame3]\r\nframe = 3\r\n",
     "[Config]\r\nNotes1=a\r\nnotes2=c\r\n[Frame1]\r\nframe=1\r\n[frame2]\r\nframe = 2\r\n"},
    {"LF-only with blank lines",
     "[Config]\nNotes1=a\nNotes2=b\nNotes3=c\n\n[Frame1]\nframe=1\n\n[Frame2]\nframe=2\n\n[Frame3]"
     "\nframe=3",
     // The removed section's blank line stays, as the profile functions leave it.
     "[Config]\r\nNotes1=a\r\nNotes2=c\r\n\r\n[Frame1]\r\nframe=1\r\n\r\n\r\n[Frame2]\r\nframe="
     "2\r\n"},
};

TEST(Renumber, DeleteRemovesAndRenumbersInOneReplacementAndLeavesNoTemporaryFile) {
    for (const DeleteCase& c : kDeleteCases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("play.rzf");
        writeAll(path, c.before);
        test::ReplacementCounter replacements(path.toStdString());
        RenumberResult r = deleteSequence(path.toStdString(), 2, true);
        ASSERT_TRUE(r.ok) << c.what << ": " << r.error;
        EXPECT_EQ(readAll(path), c.after) << c.what;
        EXPECT_EQ(replacements.count(), 1) << c.what;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"play.rzf"}) << c.what;
    }
}

TEST(Renumber, OneReplacementGivesTheBytesOfRemovalThenRenumbering) {
    // The earlier two steps: the removal through the profile functions, then
    // the line pass over the file as the removal left it.
    const std::string drawing =
        test::readBytes(std::string(TACTIFORM_TEST_DATA) + "/editor/five.rzf");
    ASSERT_FALSE(drawing.empty());
    for (int deleted : {2, 3, 4}) {
        QTemporaryDir dir;
        const std::string twoSteps = dir.filePath("two.rzf").toStdString();
        const std::string oneStep = dir.filePath("one.rzf").toStdString();
        test::writeBytes(twoSteps, drawing);
        test::writeBytes(oneStep, drawing);
        ProfileBatch removal(twoSteps);
        removal.deleteSection(frameSection(deleted));
        removal.write("Config", noteKey(deleted), std::nullopt);
        ASSERT_TRUE(removal.apply().ok);
        const std::string expected = renumberText(test::readBytes(twoSteps), deleted);

        ASSERT_TRUE(deleteSequence(oneStep, deleted, true).ok);
        EXPECT_EQ(test::readBytes(oneStep), expected) << "deleting " << deleted;
    }
}

TEST(Renumber, DeletingTheLastSequenceRenumbersNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath("play.rzf");
    writeAll(path, "[Config]\nNotes1=a\nNotes2=b\n[Frame1]\nframe=1\n[Frame2]\nframe=2\n");
    ASSERT_TRUE(deleteSequence(path.toStdString(), 2, false).ok);
    EXPECT_EQ(readAll(path), "[Config]\nNotes1=a\n[Frame1]\nframe=1\n");
}

TEST(Renumber, FailureLeavesTheDrawingAsItWas) {
    QTemporaryDir dir;
    const QString path = dir.filePath("play.rzf");
    const QByteArray before =
        "[Config]\r\nNotes2=b\r\nNotes3=c\r\n[Frame2]\r\n[Frame3]\r\nframe=3\r\n";
    writeAll(path, before);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup);
    RenumberResult r = deleteSequence(path.toStdString(), 2, true);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(readAll(path), before);

    RenumberResult missing = deleteSequence(dir.filePath("gone/none.rzf").toStdString(), 2, true);
    EXPECT_FALSE(missing.ok);
}

} // namespace
} // namespace tf
