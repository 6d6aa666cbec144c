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

struct RenumberCase {
    const char* name;
    std::vector<std::string> in;
    int deleted;
    std::vector<std::string> expected;
};

TEST(Renumber, LinesOfTheLaterSequencesMoveDownByOne) {
    const RenumberCase cases[] = {
        {"later sections, frames and notes move down by one",
         kAfterDeleting3,
         3,
         {"; banner", "[Config]", "court=1", "Notes1=one", "Notes2=two", "Notes3=four",
          "Notes4=five", "[Frame1]", "frame=1", "off0=1,2", "[Frame2]", "frame=2", "[Frame3]",
          "frame=3", "Line0=0,0,0,1,1,2,2,", "[Frame4]", "frame=4",
          "txtPic0=Notes4=x,1,2,Arial,8,0,0,0,0,0,"}},
        {"only exact lines are touched",
         {"notes3=lower case stays", "Notes03=leading zero stays", "Notes3 no equals", "Notes3=ok",
          "[frame3]", "[Frame3]", " frame=3", "frame=3", "frame=3 ", "[Frame4]", "frame=4"},
         2,
         {"notes3=lower case stays", "Notes03=leading zero stays", "Notes3 no equals", "Notes2=ok",
          "[frame3]", "[Frame2]", " frame=3", "frame=2", "frame=3 ", "[Frame3]", "frame=3"}},
        {"nothing after the deleted sequence leaves the lines as they are",
         {"[Config]", "Notes1=a", "[Frame1]", "frame=1"},
         2,
         {"[Config]", "Notes1=a", "[Frame1]", "frame=1"}},
    };
    for (const RenumberCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(renumberLines(c.in, c.deleted), c.expected);
    }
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
