// The help file's account of the start dialog: the buttons it names are the
// ones the dialog shows, and it tells how a new drawing's name must end for
// the Saved File list to show it.

#include "resources/string_table.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tf {
namespace {

QString helpSection(const QString& heading) {
    QFile file(QStringLiteral(TACTIFORM_TEST_DATA "/../../src/app/RZ.hlp"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QString help = QString::fromUtf8(file.readAll());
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

} // namespace
} // namespace tf
