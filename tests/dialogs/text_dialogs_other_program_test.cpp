// Another program writes the title, the headline or a note while a dialog has
// it open: the dialog writes only while the file still stores what it read when
// it opened, byte for byte; otherwise it writes nothing, the other program's
// text stays, and one message names what was not written.

#include "text_dialogs_fixture.h"

#include "dialogs/frm_title.h"
#include "dialogs/notes_form.h"
#include "resources/string_table.h"
#include "support/other_program.h"

#include <functional>

namespace tf::testing {
namespace {

using TextsFromAnotherProgramTest = TextDialogsTest;

// The other program's one write of a "Config" key; no value deletes it.
void otherProgramWrites(const std::string& file, const char* key, const char* value) {
    test::asOtherProgram(
        [&] { return WritePrivateProfileStringA("Config", key, value, file.c_str()); });
}

struct TitleCase {
    const char* name;
    const char* titleBefore; // null: no key
    const char* headBefore;
    std::function<void(const std::string& file)> other;
    bool edit;           // the user appends "X" to the title
    const char* changed; // what the message names as changed; null: written
};

TEST_F(TextsFromAnotherProgramTest, TitleAndHeadlineAreWrittenOnlyOverWhatTheDialogRead) {
    const auto writes = [](const char* key, const char* value) {
        return [=](const std::string& file) { otherProgramWrites(file, key, value); };
    };
    const TitleCase cases[] = {
        {"the title changed", "Mine", "Head", writes("txtTitle", "Theirs"), true, "the title"},
        {"the title changed, the dialog closed without an edit", "Mine", "Head",
         writes("txtTitle", "Theirs"), false, "the title"},
        {"the headline changed", "Mine", "Head", writes("txtHead", "Theirs"), true, "the headline"},
        {"the title removed", "Mine", "Head", writes("txtTitle", nullptr), true, "the title"},
        {"a headline added where there was none", "Mine", nullptr, writes("txtHead", "Theirs"),
         true, "the headline"},
        {"both changed", "Mine", "Head",
         [&](const std::string& file) {
             otherProgramWrites(file, "txtTitle", "Theirs");
             otherProgramWrites(file, "txtHead", "Theirs");
         },
         true, "the title and the headline"},
        {"the same title written again", "Mine", "Head", writes("txtTitle", "Mine"), true, nullptr},
        {"another key changed", "Mine", "Head", writes("Notes1", "theirs"), true, nullptr},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("[Config]\r\nline=1\r\n");
        if (c.titleBefore != nullptr) {
            store("txtTitle", c.titleBefore);
        }
        if (c.headBefore != nullptr) {
            store("txtHead", c.headBefore);
        }
        services = ScriptedServices{};
        QByteArray theirs;
        mnuEditTitle_Click(services, state, kEnglishBase, nullptr, {}, [&](frmTitle& dialog) {
            c.other(state.drawingFile);
            theirs = fileBytes();
            if (c.edit) {
                dialog.form().setText1(dialog.form().text1().text + "X");
            }
        });
        if (c.changed == nullptr) {
            EXPECT_TRUE(services.messages().empty());
            EXPECT_EQ(stored("txtTitle"), "MineX");
            EXPECT_EQ(stored("txtHead"), c.headBefore);
            continue;
        }
        EXPECT_EQ(fileBytes().toStdString(), theirs.toStdString())
            << "the dialog wrote over the other program's text";
        EXPECT_EQ(services.messages().size(), 1u);
        if (services.messages().empty()) {
            continue;
        }
        const MessageRequest& m = services.messages()[0];
        EXPECT_TRUE(m.text.startsWith("The title and headline were not written: another program "
                                      "changed " +
                                      QString::fromLatin1(c.changed) + " in the drawing\n"))
            << m.text.toStdString();
        EXPECT_TRUE(m.text.contains("play.rzf"));
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.title, "Tactiform");
    }
}

// The playfield page's load and unload, and its Edit button's dialog, write the
// initial texts into a drawing that has none, unless another program wrote a
// title while that dialog was open.
TEST_F(TextsFromAnotherProgramTest, PlayfieldPagesTitleDialogKeepsATitleWrittenMeanwhile) {
    TitleForm loadedOnly(services, state, kEnglishBase);
    loadedOnly.Form_Load();
    loadedOnly.Form_Unload();
    EXPECT_EQ(stored("txtTitle"), "Your Title here...");
    EXPECT_EQ(stored("txtHead"), "your comment here...");

    writeFile("[Config]\r\nline=1\r\n");
    TitleForm shown(services, state, kEnglishBase);
    shown.Form_Load();
    otherProgramWrites(state.drawingFile, "txtTitle", "Theirs");
    const QByteArray theirs = fileBytes();
    shown.Form_Unload();
    EXPECT_EQ(fileBytes().toStdString(), theirs.toStdString());
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_TRUE(services.messages()[0].text.contains("changed the title in"));
}

// The notes form writing to the file itself (a window without a sequence store).
TEST_F(TextsFromAnotherProgramTest, NotesFormOwnWriteKeepsANoteWrittenMeanwhile) {
    struct NoteCase {
        const char* name;
        const char* before; // null: no key
        const char* theirs; // null: the other program deletes the key
        bool written;
        const char* after; // the stored note afterwards; null: none
    } const cases[] = {
        {"changed", "mine", "theirs", false, "theirs"},
        {"added where there was none", nullptr, "theirs", false, "theirs"},
        {"removed", "mine", nullptr, false, nullptr},
        {"the same bytes again", "mine", "mine", true, "mine"},
        {"missing, and the other program removed nothing", nullptr, nullptr, true,
         "your comment here..."},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile("[Config]\r\nline=1\r\n");
        if (c.before != nullptr) {
            store("Notes1", c.before);
        }
        services = ScriptedServices{};
        NotesForm form(services, state, kEnglishBase);
        form.Form_Load();
        otherProgramWrites(state.drawingFile, "Notes1", c.theirs);
        const QByteArray theirs = fileBytes();
        form.Form_Unload();
        char note[64] = {};
        GetPrivateProfileStringA("Config", "Notes1", "<none>", note, sizeof note,
                                 state.drawingFile.c_str());
        EXPECT_STREQ(note, c.after == nullptr ? "<none>" : c.after);
        if (c.written) {
            EXPECT_TRUE(services.messages().empty());
            continue;
        }
        EXPECT_EQ(fileBytes().toStdString(), theirs.toStdString());
        EXPECT_EQ(services.messages().size(), 1u);
        if (services.messages().empty()) {
            continue;
        }
        EXPECT_TRUE(services.messages()[0].text.startsWith(
            "The note of sequence 1 was not written: another program changed it"))
            << services.messages()[0].text.toStdString();
    }
}

} // namespace
} // namespace tf::testing
