// Two programs on one drawing, both on sequence 2: the window's notes dialog
// writes the note only while the file still stores it as the dialog read it
// when it opened, and still holds the number of sequences and the shown
// sequence's section as the window last read them (a Delete gives the notes
// other numbers, and a note's bytes do not tell one sequence from another).
// Otherwise it writes nothing, the other program's note stays, and one message
// names the note.

#include "dialogs/frm_notes.h"
#include "document/drawing_file_support.h"
#include "document/renumber.h"
#include "editor_fixture.h"
#include "platform/file_lock.h"
#include "support/other_program.h"

#include <QTemporaryFile>

#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace tf::test {
namespace {

void setNote(const std::string& file, const char* key, const char* value) {
    ASSERT_TRUE(WritePrivateProfileStringA("Config", key, value, file.c_str()));
}

// Another program's one write of a note; no value deletes it.
void otherProgramSetsNote(const std::string& file, const char* key, const char* value) {
    asOtherProgram([&] { return WritePrivateProfileStringA("Config", key, value, file.c_str()); });
}

class NotesFromAnotherProgramTest : public EditorTest {
protected:
    void showSequence2() {
        m().state().seqCurr = 1;
        m().sequences().cmdSeqNoUp_Click();
        ASSERT_EQ(m().sequences().txtSeq(), "2 of 5");
        services = ScriptedServices{};
    }

    // The Notes button's dialog as the main window opens it; whileOpen runs
    // with the dialog open, then the user's text, when given, replaces the
    // box's.
    void notesDialog(const std::function<void()>& whileOpen, const QString& typed = {}) {
        showNotesDialog(
            services, m().state(), kEnglishBase, nullptr,
            [&](frmNotes& dialog) {
                whileOpen();
                if (!typed.isNull()) {
                    dialog.form().setText2(typed);
                }
            },
            [this](const std::string& note, const TextRead& read) {
                return m().store().saveNote(note, read);
            });
    }
};

struct NoteCase {
    const char* name;
    std::function<void(const std::string& file)> before; // in this window's program
    std::function<void(const std::string& file)> other;  // while the dialog is open
    QString typed;                                       // null: no edit
    const char* notes2After;                             // "<none>": no key
    const char* refusal; // the message's reason; null: written without a word
    // The counter afterwards: the window shows the drawing as the file holds
    // it when the sequence changed, and stays as it was otherwise.
    const char* counter = "2 of 5";
};

// Another program's Delete of sequence 2, then its New: the count is five
// again, and the old sequence 3, now sequence 2, has the default note as
// sequence 2 had.
void otherProgramReplacesSequence2(const std::string& file) {
    asOtherProgram([&] {
        return deleteSequence(file, 2, true).ok &&
               WritePrivateProfileStringA("Frame5", "frame", "5", file.c_str()) &&
               WritePrivateProfileStringA("Config", "Notes5", "your comment here...", file.c_str());
    });
}

TEST_F(NotesFromAnotherProgramTest, TheNoteIsWrittenOnlyOverWhatTheDialogRead) {
    using F = const std::string&;
    const char* const changedIt = "another program changed it in the drawing\n";
    const char* const sequenceChanged =
        "another program changed or deleted the sequence in the drawing\n";
    const NoteCase cases[] = {
        {"another program wrote the note, the dialog closed without a change",
         {},
         [](F f) { otherProgramSetsNote(f, "Notes2", "theirs"); },
         {},
         "theirs",
         changedIt},
        {"another program wrote the note, the box was changed",
         {},
         [](F f) { otherProgramSetsNote(f, "Notes2", "theirs"); },
         "mine",
         "theirs",
         changedIt},
        {"the note was missing and another program added it",
         [](F f) { setNote(f, "Notes2", nullptr); },
         [](F f) { otherProgramSetsNote(f, "Notes2", "theirs"); }, "mine", "theirs", changedIt},
        // The box shows the same default text for each of these.
        {"the note was missing and another program wrote the default text",
         [](F f) { setNote(f, "Notes2", nullptr); },
         [](F f) { otherProgramSetsNote(f, "Notes2", "your comment here..."); },
         {},
         "your comment here...",
         changedIt},
        {"the note was empty and another program removed it",
         [](F f) { setNote(f, "Notes2", ""); },
         [](F f) { otherProgramSetsNote(f, "Notes2", nullptr); },
         {},
         "<none>",
         changedIt},
        {"another program removed the note",
         {},
         [](F f) { otherProgramSetsNote(f, "Notes2", nullptr); },
         "mine",
         "<none>",
         changedIt},
        {"another program deleted sequence 2: the next note, with the same text, took its key",
         [](F f) { setNote(f, "Notes3", "second"); },
         [](F f) { asOtherProgram([&] { return deleteSequence(f, 2, true).ok; }); }, "mine",
         "second", sequenceChanged, "2 of 4"},
        {"another program deleted sequence 2 and added one: the count is as read, and the next "
         "note, the default as sequence 2's was, took its key",
         [](F f) {
             setNote(f, "Notes2", "your comment here...");
             setNote(f, "Notes3", "your comment here...");
         },
         otherProgramReplacesSequence2, "mine", "your comment here...", sequenceChanged},
        {"another program saved sequence 2",
         {},
         [](F f) {
             asOtherProgram(
                 [&] { return WritePrivateProfileStringA("Frame2", "off0", "33,100", f.c_str()); });
         },
         "mine",
         "second",
         sequenceChanged},
        {"another program wrote the same bytes again",
         {},
         [](F f) { otherProgramSetsNote(f, "Notes2", "second"); },
         "mine",
         "mine",
         nullptr},
        {"another program wrote another sequence's note",
         {},
         [](F f) { otherProgramSetsNote(f, "Notes3", "theirs"); },
         "mine",
         "mine",
         nullptr},
        {"a missing note still missing gets the default",
         [](F f) { setNote(f, "Notes2", nullptr); },
         [](F) {},
         {},
         "your comment here...",
         nullptr},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        if (c.before) {
            c.before(file());
        }
        showSequence2();
        std::string theirs;
        notesDialog(
            [&] {
                c.other(file());
                theirs = readBytes(file());
            },
            c.typed);
        EXPECT_EQ(key("Config", "Notes2"), c.notes2After);
        if (c.refusal == nullptr) {
            EXPECT_TRUE(services.messages().empty());
            continue;
        }
        EXPECT_EQ(readBytes(file()), theirs) << "the dialog wrote over the other program";
        EXPECT_EQ(services.messages().size(), 1u);
        if (services.messages().empty()) {
            continue;
        }
        const MessageRequest& message = services.messages()[0];
        EXPECT_TRUE(message.text.startsWith(QStringLiteral("The note of sequence 2 was not "
                                                           "written: ") +
                                            c.refusal))
            << message.text.toStdString();
        EXPECT_TRUE(message.text.contains("play.rzf"));
        EXPECT_FALSE(message.text.contains("unsaved changes"));
        EXPECT_EQ(message.icon, MsgIcon::Warning);
        EXPECT_EQ(message.title, "Tactiform");
        EXPECT_EQ(m().sequences().txtSeq(), c.counter);
    }
}

// A note refused because another program saved the shown sequence leaves the
// window showing that sequence as the file holds it, and the next Save then
// writes over what the window read.
TEST_F(NotesFromAnotherProgramTest, ANoteRefusedForTheSequenceShowsItAsTheFileHoldsIt) {
    showSequence2();
    scene().offPlayers[0].x = 77;
    notesDialog(
        [&] {
            asOtherProgram([path = file()] {
                return WritePrivateProfileStringA("Frame2", "off0", "33,100", path.c_str());
            });
        },
        "mine");
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(key("Config", "Notes2"), "second");
    EXPECT_FLOAT_EQ(scene().offPlayers[0].x, 33);

    services = ScriptedServices{};
    scene().offPlayers[0].x = 77;
    m().sequences().seqSave_Click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(key("Frame2", "off0"), "77,100");
}

// A save writes the note back as the file stores it when it writes: a note
// another program wrote after the save read it, and before the save could
// take the drawing's lock, stays.
TEST_F(NotesFromAnotherProgramTest, ANoteWrittenDuringASaveStays) {
    showSequence2();
    const std::string path = file();
    std::string theirs = readBytes(path);
    const std::string from = "Notes2=second";
    theirs.replace(theirs.find(from), from.size(), "Notes2=theirs");

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The other program holds the lock while it writes, as a save does.
        const FileLock lock(path);
        const char held = lock.held() ? '1' : '0';
        if (::write(ready[1], &held, 1) != 1) {
            ::_exit(2);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const std::string temporary = path + ".other";
        FILE* out = std::fopen(temporary.c_str(), "wb");
        const bool written =
            out != nullptr && std::fwrite(theirs.data(), 1, theirs.size(), out) == theirs.size() &&
            std::fclose(out) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
        ::_exit(written ? 0 : 1);
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(held, '1');

    // The save reads the note now, and waits for the lock until the other
    // program has written.
    scene().offPlayers[0].x = 77;
    m().sequences().seqSave_Click();
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(key("Config", "Notes2"), "theirs");
    EXPECT_EQ(key("Frame2", "off0"), "77,100");
}

} // namespace
} // namespace tf::test
