// The notes dialog: one line of at most 100 characters, the stored note of the
// shown sequence, the load and unload of a save.

#include "text_dialogs_fixture.h"

#include "dialogs/frm_notes.h"
#include "dialogs/text_box_widgets.h"
#include "dialogs/title_form.h"
#include "platform/codepage.h"
#include "platform/file_lock.h"
#include "resources/string_table.h"
#include "support/modal_watchdog.h"
#include "support/required_fonts.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

namespace tf::testing {
namespace {

const auto* const kFonts = test::requireFontsFor({"NotesDialogTest"});

using NotesDialogTest = TextDialogsTest;

struct NoteTyping {
    const char* name;
    QString start;
    int caret; // in the stored text; -1 at the end
    QString keys;
    bool enter;
    QString expected;
};

TEST_F(NotesDialogTest, EnterNeverAddsASecondLine) {
    const NoteTyping cases[] = {
        {"Enter at the end", "first", -1, "", true, "first"},
        {"Enter in the middle cuts there", "first second", 5, "", true, "first"},
        {"Enter at the start empties the note", "first", 0, "", true, ""},
        {"Enter in an empty note", "", -1, "", true, ""},
        {"typing after Enter stays on the line", "ab", -1, "", true, "ab"},
    };
    for (const NoteTyping& c : cases) {
        SCOPED_TRACE(c.name);
        frmNotes dialog(services, state, kEnglishBase);
        dialog.show();
        dialog.form().setText2(c.start);
        QTextCursor cursor = dialog.Text2()->textCursor();
        cursor.setPosition(c.caret < 0 ? static_cast<int>(c.start.size()) : c.caret);
        dialog.Text2()->setTextCursor(cursor);
        typeKeys(*dialog.Text2(), c.keys);
        if (c.enter) {
            QTest::keyClick(dialog.Text2(), Qt::Key_Return);
        }
        EXPECT_EQ(dialog.form().text2().text, c.expected);
        EXPECT_EQ(dialog.Text2()->toPlainText(), c.expected);
        EXPECT_EQ(dialog.Text2()->document()->blockCount(), 1);
    }
}

TEST_F(NotesDialogTest, BreaksSetByTheProgramLeaveOneLine) {
    NotesForm form(services, state, kEnglishBase);
    form.setText2("one\r\n");
    EXPECT_EQ(form.text2().text, "one");
    form.setText2("one\r\ntwo\r\nthree");
    EXPECT_EQ(form.text2().text, "one");
    form.setText2("\r\n");
    EXPECT_EQ(form.text2().text, "");
}

TEST_F(NotesDialogTest, HundredthCharacterShowsTheLimitAndNoMoreIsTaken) {
    frmNotes dialog(services, state, kEnglishBase);
    dialog.show();
    dialog.form().setText2(QString(98, QLatin1Char('n')));
    dialog.Text2()->moveCursor(QTextCursor::End);
    typeKeys(*dialog.Text2(), "x");
    EXPECT_TRUE(services.messages().empty());
    typeKeys(*dialog.Text2(), "yz");
    EXPECT_EQ(dialog.form().text2().text, QString(98, QLatin1Char('n')) + "xy");
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "max 100 char!");
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(services.messages()[0].title, "Tactiform");
}

TEST_F(NotesDialogTest, CaptionsAndInitialText) {
    frmNotes dialog(services, state, kSerbianBase);
    EXPECT_EQ(dialog.windowTitle(), "Tactiform");
    EXPECT_EQ(dialog.Label2()->text(), resString(kSerbianBase + 21));
    EXPECT_EQ(dialog.Command1()->text(), resString(kSerbianBase + 3));
    EXPECT_EQ(dialog.cmdFont()->text(), "Font");
    EXPECT_EQ(dialog.Text2()->toPlainText(), "your comment here...");
    EXPECT_EQ(dialog.Text2()->toolTip(), "max 100 char in one row");
}

TEST_F(NotesDialogTest, SavingASequenceWithoutANoteWritesTheDefault) {
    state.seqCurr = 3;
    store("Notes1", "keep me");
    storeNoteOfShownSequence(services, state, kEnglishBase);
    EXPECT_EQ(stored("Notes3"), "your comment here...");
    EXPECT_EQ(stored("Notes1"), "keep me");
    store("Notes3", "press");
    storeNoteOfShownSequence(services, state, kEnglishBase);
    EXPECT_EQ(stored("Notes3"), "press");
}

TEST_F(NotesDialogTest, StoredBytesComeBackUnchangedAfterAFontChange) {
    // "čačak" and bytes that windows-1250 leaves undefined.
    const std::string note = "\xE8"
                             "a\xE8"
                             "ak \x81\x98";
    store("font", "Arial,238,");
    store("Notes1", note);
    storeNoteOfShownSequence(services, state, kEnglishBase);
    EXPECT_EQ(stored("Notes1"), note);

    NotesForm form(services, state, kEnglishBase);
    form.Form_Load();
    EXPECT_EQ(form.text2().text.toStdString(), fromCodePage(note, 238));
    FontChoice cyrillic;
    cyrillic.name = "Arial";
    cyrillic.charset = 204;
    services.queueFont(cyrillic);
    form.cmdFont_Click();
    EXPECT_EQ(form.text2().text.toStdString(), fromCodePage(note, 204));
    form.Form_Unload();
    EXPECT_EQ(stored("Notes1"), note);
    storeNoteOfShownSequence(services, state, kEnglishBase);
    EXPECT_EQ(stored("Notes1"), note);
}

TEST_F(NotesDialogTest, StoredNoteIsShownAndWrittenBackWhenClosed) {
    state.seqCurr = 2;
    store("font", "Arial,204,");
    store("Notes2", "\xC1\xE0\xEB");
    const int fontCharsetBefore = state.fontCharset;
    showNotesDialog(services, state, kEnglishBase, nullptr, [&](frmNotes& dialog) {
        EXPECT_EQ(dialog.Text2()->toPlainText(), QStringLiteral("\u0411\u0430\u043B"));
        EXPECT_EQ(dialog.Text2()->rules().charset, 204);
        EXPECT_EQ(state.fontCharset, fontCharsetBefore);
        QTimer::singleShot(0, &dialog, [&] {
            QTest::keyClick(dialog.Text2(), Qt::Key_End);
            typeKeys(*dialog.Text2(), QStringLiteral("\u044C!"));
            dialog.close();
        });
        test::ModalWatchdog watchdog("notes dialog");
        dialog.exec();
    });
    EXPECT_EQ(stored("Notes2"), "\xC1\xE0\xEB\xFC!");
}

TEST_F(NotesDialogTest, AGivenNoteWriterTakesTheNoteInPlaceOfTheFile) {
    state.seqCurr = 2;
    store("Notes2", "before");
    std::vector<std::string> written;
    showNotesDialog(
        services, state, kEnglishBase, nullptr,
        [&](frmNotes& dialog) { dialog.form().setText2(QStringLiteral("after")); },
        [&](const std::string& note, const TextRead& read) {
            EXPECT_EQ(read.key, "Notes2");
            EXPECT_EQ(read.stored, "before");
            written.push_back(note);
            return false;
        });
    EXPECT_EQ(written, std::vector<std::string>{"after"});
    EXPECT_EQ(stored("Notes2"), "before");
    EXPECT_TRUE(services.messages().empty()); // the writer tells the user itself
}

TEST_F(NotesDialogTest, CancelledFontChoiceChangesNothing) {
    store("font", "Tahoma,238,");
    frmNotes dialog(services, state, kEnglishBase);
    state.fontCharset = 5;
    services.queueFontCancel();
    QTest::mouseClick(dialog.cmdFont(), Qt::LeftButton);
    EXPECT_EQ(stored("font"), "Tahoma,238,");
    EXPECT_EQ(state.fontCharset, 5);
    EXPECT_EQ(dialog.form().text2().fontName, "Tahoma");
    EXPECT_EQ(dialog.form().text2().charset, 238);
    EXPECT_EQ(dialog.Text2()->toPlainText(), "your comment here...");
    ASSERT_EQ(services.fontRequests().size(), 1u);
    EXPECT_EQ(services.fontRequests()[0].size, 12);
    EXPECT_FALSE(services.fontRequests()[0].effects);
}

TEST_F(NotesDialogTest, ChosenFontSetsTheDrawingFont) {
    frmNotes dialog(services, state, kEnglishBase);
    FontChoice greek;
    greek.name = "Liberation Serif";
    greek.charset = 161;
    services.queueFont(greek);
    dialog.form().cmdFont_Click();
    EXPECT_EQ(stored("font"), "Liberation Serif,161,");
    EXPECT_EQ(state.fontCharset, 161);
    EXPECT_EQ(dialog.Text2()->font().family(), "Liberation Serif");
    EXPECT_EQ(dialog.Text2()->rules().charset, 161);
}

TEST_F(NotesDialogTest, CharacterOutsideTheCodePageIsRefused) {
    frmNotes dialog(services, state, kEnglishBase);
    dialog.show();
    dialog.form().setText2("");
    typeKeys(*dialog.Text2(), QStringLiteral("a\u05D0b"));
    EXPECT_EQ(dialog.form().text2().text, "ab");
}

TEST_F(NotesDialogTest, TextsThatCannotBeStoredAreReportedOnce) {
    state.drawingFile = m_dir.filePath(QStringLiteral("missing/folder/play.rzf")).toStdString();
    const std::function<void()> unloads[] = {
        [&] {
            NotesForm form(services, state, kEnglishBase);
            form.Form_Load();
            form.Form_Unload();
        },
        [&] {
            TitleForm form(services, state, kEnglishBase);
            form.Form_Load();
            form.Form_Unload();
        },
    };
    for (const auto& unload : unloads) {
        ScriptedServices fresh;
        services = fresh;
        unload();
        ASSERT_EQ(services.messages().size(), 1u);
        EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(services.messages()[0].text.contains("play.rzf"));
    }
}

// A lock file that cannot be opened keeps every dialog's write out of the
// drawing, and the message names it, as a save's does.
TEST_F(NotesDialogTest, ALockFileThatCannotBeOpenedIsNamedOnEveryRoad) {
    const std::string lockFile = lockFileOf(state.drawingFile);
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(lockFile)));
    const QByteArray before = fileBytes();
    FontChoice choice;
    choice.name = "Liberation Serif";
    choice.charset = 161;
    const struct Road {
        const char* what;
        std::function<void()> run;
    } roads[] = {
        {"the notes dialog closes",
         [&] {
             NotesForm form(services, state, kEnglishBase);
             form.Form_Load();
             form.Form_Unload();
         }},
        {"the title dialog closes",
         [&] {
             TitleForm form(services, state, kEnglishBase);
             form.Form_Load();
             form.Form_Unload();
         }},
        {"the notes dialog's Font button",
         [&] {
             NotesForm form(services, state, kEnglishBase);
             services.queueFont(choice);
             form.cmdFont_Click();
         }},
        {"the title dialog's Font button",
         [&] {
             TitleForm form(services, state, kEnglishBase);
             services.queueFont(choice);
             form.cmdFont_Click();
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        services = ScriptedServices{};
        road.run();
        EXPECT_EQ(fileBytes(), before);
        const auto critical =
            std::count_if(services.messages().begin(), services.messages().end(),
                          [](const MessageRequest& m) { return m.icon == MsgIcon::Critical; });
        ASSERT_EQ(critical, 1);
        const MessageRequest& m = services.messages().back();
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_TRUE(m.text.contains("play.rzf"));
        EXPECT_TRUE(m.text.contains(QString::fromStdString(lockFile) +
                                    " cannot be opened as an ordinary file: it is a folder"))
            << m.text.toStdString();
    }
}

} // namespace
} // namespace tf::testing
