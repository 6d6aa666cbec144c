// Two programs on one drawing: a sequence command writes only while the file
// still holds the sequence count and the shown sequence's section as this
// window last read or wrote them. Otherwise it writes nothing, says once what
// the command did not do, and shows the same sequence number, or the last
// sequence, as the file now holds it.

#include "document/drawing_file_support.h"
#include "document/renumber.h"
#include "editor_fixture.h"

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace tf::test {
namespace {

class StaleSequenceTest : public EditorTest {
protected:
    // Window A shows sequence seq of five, with an edit not yet saved.
    void show(int seq) {
        m().state().seqCurr = seq - 1;
        m().sequences().cmdSeqNoUp_Click();
        ASSERT_EQ(m().sequences().txtSeq(), QString("%1 of 5").arg(seq));
        scene().offPlayers[0].x = 77;
        services = ScriptedServices{};
    }

    // Another program deletes sequence 2 with the one write of its Delete.
    void otherProgramDeletesSequence2() {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(deleteSequence(file(), 2, true).ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    // Another window on the drawing, as the editor opens it.
    std::unique_ptr<MainWindowModel> otherWindow() {
        auto other = std::make_unique<MainWindowModel>(otherServices, UiLanguage{}, file(), false);
        other->Form_Load();
        return other;
    }

    // Another window shows sequence seq, moves offense player 0 to x and saves.
    void otherWindowSaves(int seq, float x) {
        auto other = otherWindow();
        other->state().seqCurr = seq - 1;
        other->sequences().cmdSeqNoUp_Click();
        other->scene().offPlayers[0].x = x;
        other->sequences().seqSave_Click();
        EXPECT_TRUE(otherServices.messages().empty());
    }

    void expectRefusedAndShown(const std::string& before, int shown, float x,
                               const QString& notDone =
                                   "Save wrote nothing: the unsaved changes of sequence 4 were "
                                   "not written.") {
        EXPECT_EQ(readBytes(file()), before) << "the refused command wrote";
        ASSERT_EQ(services.messages().size(), 1u);
        const MessageRequest& m = services.messages()[0];
        EXPECT_TRUE(m.text.contains("changed by another program")) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(notDone)) << m.text.toStdString();
        EXPECT_EQ(m.icon, MsgIcon::Warning);
        EXPECT_EQ(m.title, "Tactiform");
        EXPECT_EQ(this->m().state().seqCurr, shown);
        EXPECT_EQ(this->m().sequences().txtSeq(), QString("%1 of 4").arg(shown));
        EXPECT_FLOAT_EQ(scene().offPlayers[0].x, x);
    }

    ScriptedServices otherServices;
};

TEST_F(StaleSequenceTest, SaveAfterAnotherProgramRenumberedWritesNothingAndShowsTheFile) {
    show(4);
    otherProgramDeletesSequence2();
    const std::string before = readBytes(file());
    m().sequences().seqSave_Click();
    // Frame4 now holds the old sequence 5: it is shown, and kept.
    expectRefusedAndShown(before, 4, 50);
    EXPECT_EQ(key("Frame4", "off0"), "50,100");

    // What the window now shows is what it read: the next save writes.
    services = ScriptedServices{};
    scene().offPlayers[0].x = 55;
    m().sequences().seqSave_Click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(key("Frame4", "off0"), "55,100");
}

TEST_F(StaleSequenceTest, EveryWritingCommandIsRefused) {
    // Each message says what its own command did not do; a Delete writes no
    // changes of the shown sequence, so its message speaks of none.
    struct Case {
        const char* command;
        std::function<void(MainWindowModel&)> run;
        const char* notDone;
    } const cases[] = {
        {"Save", [](MainWindowModel& w) { w.sequences().seqSave_Click(); },
         "Save wrote nothing: the unsaved changes of sequence 4 were not written."},
        {"New", [](MainWindowModel& w) { w.sequences().seqNew_Click(); },
         "New made no new sequence: the unsaved changes of sequence 4 were not written."},
        {"Delete", [](MainWindowModel& w) { w.sequences().seqDel_Click(); },
         "Delete did not delete sequence 4."},
        {"eraser", [](MainWindowModel& w) { w.mouse().eraseObjectAt(80, 45); },
         "The eraser erased nothing: the unsaved changes of sequence 4 were not written."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        open();
        show(4);
        auto other = otherWindow();
        other->state().seqCurr = 2;
        other->store().loadFrame(2);
        other->sequences().seqDel_Click();
        ASSERT_EQ(other->sequences().txtSeq(), "2 of 4");
        const std::string before = readBytes(file());
        c.run(m());
        expectRefusedAndShown(before, 4, 50, c.notDone);
        if (std::string_view(c.command) == "Delete") {
            EXPECT_FALSE(services.messages()[0].text.contains("unsaved"));
        }
    }
}

TEST_F(StaleSequenceTest, ANumberThatNoLongerExistsShowsTheLastSequence) {
    show(5);
    otherProgramDeletesSequence2();
    const std::string before = readBytes(file());
    m().sequences().seqSave_Click();
    EXPECT_EQ(readBytes(file()), before);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_TRUE(services.messages()[0].text.contains("sequence 5 were not written"));
    EXPECT_EQ(m().state().seqCurr, 4);
    EXPECT_EQ(m().sequences().txtSeq(), "4 of 4");
    EXPECT_FLOAT_EQ(scene().offPlayers[0].x, 50);
}

TEST_F(StaleSequenceTest, AnotherSequenceSavedElsewhereIsNoReasonToRefuse) {
    show(4);
    otherWindowSaves(2, 22);

    m().sequences().seqSave_Click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(key("Frame4", "off0"), "77,100");
    EXPECT_EQ(key("Frame2", "off0"), "22,100");
    EXPECT_EQ(m().sequences().txtSeq(), "4 of 5");
}

TEST_F(StaleSequenceTest, TheShownSequenceSavedByAnotherWindowIsNotOverwritten) {
    show(4);
    otherWindowSaves(4, 44);
    const std::string before = readBytes(file());

    m().sequences().seqSave_Click();
    EXPECT_EQ(readBytes(file()), before);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(m().sequences().txtSeq(), "4 of 5");
    EXPECT_FLOAT_EQ(scene().offPlayers[0].x, 44);
}

} // namespace
} // namespace tf::test
