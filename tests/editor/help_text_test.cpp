// The help file's account of the start dialog: the buttons it names are the
// ones the dialog shows, and it tells how a new drawing's name must end for
// the Saved File list to show it; and it names the folder the drawings are
// kept in as the program makes it.

#include "dialogs/startup_start_dialog.h"
#include "resources/string_table.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

QString helpText() {
    QFile file(QStringLiteral(TACTIFORM_TEST_DATA "/../../src/app/RZ.hlp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

QString helpSection(const QString& heading) {
    const QString help = helpText();
    const qsizetype start = help.indexOf(QStringLiteral("## ") + heading);
    EXPECT_GE(start, 0) << heading.toStdString();
    const qsizetype end = help.indexOf(QStringLiteral("\n## "), start + 1);
    return help.mid(start, end < 0 ? -1 : end - start);
}

TEST(HelpText, TheStartDialogsButtonsAreNamedAsTheDialogShowsThem) {
    const QString section = helpSection(QStringLiteral("Creating a drawing"));
    const UiLanguage english;
    QStringList captions;
    for (int k = 0; k <= 52; ++k) {
        captions << english.text(k);
    }
    // Every capitalised name in bold is a caption the windows show.
    QStringList named;
    const QRegularExpression bold(QStringLiteral("\\*\\*([A-Z][^*]*)\\*\\*"));
    for (const QRegularExpressionMatch& m : bold.globalMatch(section)) {
        named << m.captured(1);
        EXPECT_TRUE(captions.contains(m.captured(1))) << m.captured(1).toStdString();
    }
    EXPECT_TRUE(named.contains(english.text(1))); // "Saved File"
    EXPECT_TRUE(named.contains(english.text(2))); // "New File"

    // A new drawing's name is used as typed, and Saved File lists "*.rzf":
    // the step tells the coach to type the extension.
    const qsizetype step = section.indexOf(QStringLiteral("**New File**"));
    const QString newFileStep =
        section.mid(step, section.indexOf(QStringLiteral("\n4."), step) - step).simplified();
    EXPECT_TRUE(newFileStep.contains(QStringLiteral("with `.rzf` at its end")))
        << newFileStep.toStdString();
}

TEST(HelpText, NamesTheFolderOfTheDrawingsAsTheProgramMakesIt) {
    QTemporaryDir documents;
    QTemporaryDir home;
    const QString made = makeDrawingsFolder(documents.path(), home.path());
    ASSERT_EQ(QFileInfo(made).absolutePath(), QFileInfo(documents.path()).absoluteFilePath());
    // Where the documents folder has no room for it, the home folder serves.
    ASSERT_EQ(makeDrawingsFolder(QString(), home.path()), home.path());

    const QString files = helpSection(QStringLiteral("Files")).simplified();
    const QString name = QFileInfo(made).fileName();
    EXPECT_TRUE(
        files.contains(QStringLiteral("in the folder `%1` in your documents folder (usually "
                                      "`~/Documents/%1`)")
                           .arg(name)))
        << files.toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("where it cannot be made, in your home folder")))
        << files.toStdString();

    // The note on where a file dialog opens speaks of the same folder; no
    // text sends the coach beside the program.
    const QString keys = helpSection(QStringLiteral("Keyboard and windows")).simplified();
    EXPECT_TRUE(keys.contains(QStringLiteral("at first in the folder of your drawings")))
        << keys.toStdString();
    const QString help = helpText();
    EXPECT_FALSE(help.contains(QStringLiteral("`Files`")));
    EXPECT_FALSE(help.contains(QStringLiteral("beside the program")));
}

} // namespace
} // namespace tf
