#include "editor/sequence_panel.h"

#include "document/drawing_file_support.h"
#include "document/renumber.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <utility>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tf {
namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

std::string key(const std::string& file, const char* section, const char* k) {
    char buf[7000];
    GetPrivateProfileStringA(section, k, "<none>", buf, sizeof buf, file.c_str());
    return buf;
}

// Files of this process may not grow past `bytes` while it lives, and writing
// past that fails instead of raising the file-size signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::int64_t bytes) : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &old_);
        struct rlimit limited = old_;
        limited.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    struct rlimit old_ {};
    void (*oldHandler_)(int);
};

// A panel over a copy of a fixture drawing, with sequence `seq` loaded.
class SequencePanelTest : public ::testing::Test {
protected:
    void open(const QByteArray& content, int seq = 1) {
        path = dir.filePath("play.rzf");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        state.drawingFile = path.toStdString();
        state.seqCurr = seq;
        store = std::make_unique<SequenceStore>(state, scene, services);
        SequencePanel::Hooks hooks;
        hooks.redraw = [this] { ++redraws; };
        hooks.stopClock = [this] { ++clockStops; };
        hooks.clockRunning = [] { return false; };
        panel = std::make_unique<SequencePanel>(state, scene, *store, services, hooks);
        store->loadFrame(seq);
    }
    void openFixture(int seq) {
        open(readAll(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf"), seq);
    }
    std::string file() const { return path.toStdString(); }

    QTemporaryDir dir;
    QString path;
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    std::unique_ptr<SequenceStore> store;
    std::unique_ptr<SequencePanel> panel;
    int redraws = 0;
    int clockStops = 0;
};

TEST_F(SequencePanelTest, DeleteInTheMiddleRenumbersLaterSequencesAndNotes) {
    openFixture(3);
    test::ReplacementCounter replacements(file());
    panel->seqDel_Click();
    // A kill at any moment leaves the old drawing or the new one.
    EXPECT_EQ(replacements.count(), 1);
    EXPECT_EQ(panel->txtSeq(), "3 of 4");
    EXPECT_EQ(state.seqCurr, 3);
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 40); // the old sequence 4
    EXPECT_EQ(key(file(), "Frame3", "frame"), "3");
    EXPECT_EQ(key(file(), "Frame3", "off0"), "40,100");
    EXPECT_EQ(key(file(), "Frame4", "off0"), "50,100");
    EXPECT_EQ(key(file(), "Frame5", "frame"), "<none>");
    EXPECT_EQ(key(file(), "Config", "Notes3"), "fourth");
    EXPECT_EQ(key(file(), "Config", "Notes4"), "fifth");
    EXPECT_EQ(key(file(), "Config", "Notes5"), "<none>");
    EXPECT_EQ(key(file(), "Config", "Notes2"), "second");
    EXPECT_TRUE(services.messages().empty());
    // The clock was not running: Delete has no animation to stop.
    EXPECT_EQ(clockStops, 0);
}

TEST_F(SequencePanelTest, DeleteRenumbersCrOnlyAndMixedCaseDrawings) {
    // The same drawing with CR-only line ends, and with lower-case headers,
    // upper-case note keys and blanks around "=" in a CR LF file: the pass
    // finds what the profile functions find.
    const QByteArray crlf = readAll(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf");
    QByteArray crOnly = crlf;
    crOnly.replace("\r\n", "\r");
    QByteArray mixed = crlf;
    for (int n = 1; n <= 5; ++n) {
        const QByteArray num = QByteArray::number(n);
        mixed.replace("[Frame" + num + "]", "[frame" + num + "]");
        mixed.replace("frame=" + num + "\r\n", "frame = " + num + "\r\n");
        mixed.replace("Notes" + num + "=", "NOTES" + num + "=");
    }
    for (const QByteArray& content : {crOnly, mixed}) {
        open(content, 3);
        panel->seqDel_Click();
        EXPECT_EQ(panel->txtSeq(), "3 of 4");
        EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 40); // the old sequence 4
        EXPECT_EQ(key(file(), "Frame3", "off0"), "40,100");
        EXPECT_EQ(key(file(), "Frame4", "frame"), "4");
        EXPECT_EQ(key(file(), "Frame4", "off0"), "50,100");
        EXPECT_EQ(key(file(), "Frame5", "frame"), "<none>");
        EXPECT_EQ(key(file(), "Config", "Notes3"), "fourth");
        EXPECT_EQ(key(file(), "Config", "Notes4"), "fifth");
        EXPECT_EQ(key(file(), "Config", "Notes5"), "<none>");
        EXPECT_TRUE(services.messages().empty());
    }
}

TEST_F(SequencePanelTest, DeleteTheLastShowsTheOneBefore) {
    openFixture(5);
    panel->seqDel_Click();
    EXPECT_EQ(panel->txtSeq(), "4 of 4");
    EXPECT_EQ(state.seqCurr, 4);
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 40);
    EXPECT_EQ(key(file(), "Frame5", "frame"), "<none>");
    EXPECT_EQ(key(file(), "Config", "Notes5"), "<none>");
}

TEST_F(SequencePanelTest, DeleteTheFirstOrTheOnlyChangesNothing) {
    openFixture(1);
    const QByteArray before = readAll(path);
    panel->seqDel_Click();
    EXPECT_EQ(readAll(path), before);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Frirst frame can't be deleted");
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Information);

    open("[Config]\r\nNotes1=a\r\n[Frame1]\r\nframe=1\r\n", 1);
    const QByteArray only = readAll(path);
    panel->seqDel_Click();
    EXPECT_EQ(readAll(path), only);
    EXPECT_EQ(services.messages().size(), 1u);
}

TEST_F(SequencePanelTest, DeleteOnAReadOnlyDrawingTellsAndLeavesItAlone) {
    openFixture(3);
    const QByteArray before = readAll(path);
    QFile::setPermissions(path, QFile::ReadOwner);
    panel->seqDel_Click();
    EXPECT_EQ(readAll(path), before);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(services.messages()[0].text.contains("play.rzf"));
}

TEST_F(SequencePanelTest, NewFromAMiddleSequenceMovesToPathEndsAndKeepsTriangles) {
    openFixture(2);
    ASSERT_TRUE(hasCurves(scene.offCurves));
    panel->seqNew_Click();
    EXPECT_EQ(state.seqCurr, 6);
    EXPECT_EQ(panel->txtSeq(), "6 of 6");
    EXPECT_EQ(key(file(), "Frame6", "frame"), "6");
    EXPECT_EQ(key(file(), "Frame6", "off0"), "44,130");
    EXPECT_EQ(key(file(), "Frame6", "off0curve"), "<none>");
    EXPECT_EQ(key(file(), "Frame6", "Triangle0"), "255,2,2,");
    EXPECT_EQ(key(file(), "Config", "Notes6"), "your comment here...");
    EXPECT_EQ(key(file(), "Frame2", "off0curve"), "20,100,30,110,44,130,");
    EXPECT_FALSE(hasCurves(scene.offCurves));
    EXPECT_FALSE(hasLines(scene.lines));
}

// A last "frame" value of 0 is no count: New adds a sequence after the
// sections there are rather than writing the new one over sequence 1.
TEST_F(SequencePanelTest, NewOnADrawingWhoseLastFrameValueIsZeroAddsASequence) {
    open("[Config]\r\ntxtOff0=1\r\nNotes1=a\r\nNotes2=b\r\n"
         "[Frame1]\r\nframe=1\r\noff0=1,1\r\noff0curve=1,1,5,6,\r\n"
         "[Frame2]\r\nframe=0\r\noff0=2,2\r\n",
         1);
    panel->updateSeqCounter(state.seqCurr);
    EXPECT_EQ(panel->txtSeq(), "1 of 2");
    panel->seqNew_Click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(state.seqCurr, 3);
    EXPECT_EQ(panel->txtSeq(), "3 of 3");
    EXPECT_EQ(key(file(), "Frame3", "frame"), "3");
    EXPECT_EQ(key(file(), "Frame3", "off0"), "5,6");
    EXPECT_EQ(key(file(), "Frame1", "off0"), "1,1");
    EXPECT_EQ(key(file(), "Frame1", "off0curve"), "1,1,5,6,");
    EXPECT_EQ(key(file(), "Frame2", "off0"), "2,2");
}

// A hand-edited last "frame" value hides no sequence: the count is the run of
// sections, and New appends after all of them.
TEST_F(SequencePanelTest, AHandEditedLastFrameValueHidesNoSequenceFromNew) {
    for (const char* last : {"2", "4294967297"}) {
        SCOPED_TRACE(last);
        std::string bytes = "[Config]\r\ntxtOff0=1\r\n";
        for (int n = 1; n <= 5; ++n) {
            bytes += "[Frame" + std::to_string(n) +
                     "]\r\nframe=" + (n == 5 ? std::string(last) : std::to_string(n)) +
                     "\r\noff0=" + std::to_string(n) + ",1\r\nLine0=0,0,0,1,1,2,2,\r\n";
        }
        services = ScriptedServices{};
        open(QByteArray::fromStdString(bytes), 1);
        panel->updateSeqCounter(state.seqCurr);
        EXPECT_EQ(panel->txtSeq(), "1 of 5");
        const std::string frame3 = key(file(), "Frame3", "off0");
        panel->seqNew_Click();
        EXPECT_TRUE(services.messages().empty());
        EXPECT_EQ(panel->txtSeq(), "6 of 6");
        EXPECT_EQ(key(file(), "Frame6", "off0"), "1,1");
        EXPECT_EQ(key(file(), "Frame3", "off0"), frame3);
    }
}

// New never writes into a section that is there, whatever its letter case and
// with or without keys: the run ends before it (a -1, no "frame" key), but the
// new sequence would merge into it. Nothing is added, the message names the
// section, and the save of the shown sequence made before stands.
TEST_F(SequencePanelTest, NewNeverWritesIntoASectionThatIsThere) {
    const struct Case {
        const char* what;
        const char* third; // the lines of the third section
        const char* named; // the section as the message names it
    } cases[] = {
        {"a -1 ends the run",
         "[Frame3]\r\nframe=-1\r\nLine0=0,0,0,1,1,2,2,\r\n"
         "txtPic0=Hi,1,2,Arial,12,0,0,0,0,0,\r\n",
         "[Frame3]"},
        {"no frame key", "[Frame3]\r\noff0=9,9\r\n", "[Frame3]"},
        {"a header alone, in other letters", "[fRAME3]\r\n", "[fRAME3]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        services = ScriptedServices{};
        open(QByteArray("[Config]\r\ntxtOff0=1\r\nNotes1=a\r\nNotes2=b\r\n"
                        "[Frame1]\r\nframe=1\r\noff0=1,1\r\n"
                        "[Frame2]\r\nframe=2\r\noff0=2,2\r\n") +
                 c.third,
             2);
        scene.offPlayers[0].x = 7;
        panel->seqNew_Click();
        const std::string after = test::readBytes(file());
        EXPECT_TRUE(after.ends_with(c.third)) << "New wrote into the section that was there";
        EXPECT_EQ(key(file(), "Frame2", "off0"), "7,2"); // the save before New's write
        ASSERT_EQ(services.messages().size(), 1u);
        const MessageRequest& m = services.messages()[0];
        EXPECT_TRUE(m.text.startsWith("New made no new sequence")) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains(c.named)) << m.text.toStdString();
        EXPECT_TRUE(m.text.contains("Sequence 2 was saved")) << m.text.toStdString();
        EXPECT_EQ(state.seqCurr, 2);
        EXPECT_EQ(panel->txtSeq(), "2 of 2");
        EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 7);
    }
}

// The section is looked for as the new sequence is written, under the lock:
// one another program adds after New's save of the shown sequence, without a
// "frame" key (so the count stays), is not written into either.
TEST_F(SequencePanelTest, NewLooksForTheSectionWhenItWrites) {
    openFixture(2);
    SequencePanel::Hooks hooks;
    hooks.redraw = [this] { ++redraws; };
    hooks.leaveSequence = [&] {
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(WritePrivateProfileStringA("frame6", "Line0", "0,0,0,1,1,", file().c_str())
                        ? 0
                        : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    panel = std::make_unique<SequencePanel>(state, scene, *store, services, hooks);
    panel->seqNew_Click();

    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_TRUE(services.messages()[0].text.contains("[frame6]"))
        << services.messages()[0].text.toStdString();
    EXPECT_EQ(key(file(), "Frame6", "frame"), "<none>");
    EXPECT_EQ(key(file(), "Frame6", "off0"), "<none>");
    EXPECT_EQ(state.seqCurr, 2);
    EXPECT_EQ(panel->txtSeq(), "2 of 5");
}

// When the new sequence cannot be written after the shown one was saved, the
// window goes on showing the sequence it showed, as the file holds it: its
// number and the count in the counter, its players where they were saved and
// its paths.
TEST_F(SequencePanelTest, ANewSequenceThatCannotBeWrittenLeavesTheShownOneAsTheFileHoldsIt) {
    openFixture(2);
    panel->setTxtSeq("2 of 5");
    // An edit of the same length: the first save leaves the file's size as it
    // was, and the new sequence's section would make it larger.
    scene.offPlayers[1].x = 71;
    const std::int64_t before = QFileInfo(path).size();
    {
        const FileSizeLimit limit(before);
        panel->seqNew_Click();
    }

    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(services.messages()[0].text.startsWith("The sequence could not be saved"))
        << services.messages()[0].text.toStdString();
    EXPECT_EQ(key(file(), "Frame2", "off1"), "71,120"); // the first save was written
    EXPECT_EQ(key(file(), "Frame6", "frame"), "<none>");
    EXPECT_EQ(key(file(), "Config", "Notes6"), "<none>");

    EXPECT_EQ(state.seqCurr, 2);
    EXPECT_EQ(panel->txtSeq(), "2 of 5");
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 20); // not moved to its path's end
    EXPECT_FLOAT_EQ(scene.offPlayers[1].x, 71);
    ASSERT_TRUE(hasCurves(scene.offCurves));
    EXPECT_EQ(scene.offCurves[0].pts.size(), 3u);
    EXPECT_TRUE(hasTriangles(scene.triangles));
    EXPECT_GE(redraws, 1);

    // The window goes on as on any other sequence: New now adds sequence 6.
    services = ScriptedServices{};
    panel->seqNew_Click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(panel->txtSeq(), "6 of 6");
    EXPECT_EQ(key(file(), "Frame6", "off0"), "44,130");
}

// Another program deletes sequence 4 between the two saves of New: the new
// sequence is refused as written over a changed drawing, and the window shows
// the sequence it showed, as the file now holds it.
TEST_F(SequencePanelTest, ANewSequenceRefusedAfterAnotherProgramsDeleteLeavesTheShownOne) {
    openFixture(2);
    SequencePanel::Hooks hooks;
    hooks.redraw = [this] { ++redraws; };
    bool deleted = false;
    hooks.leaveSequence = [&] {
        if (std::exchange(deleted, true)) {
            return;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::_exit(deleteSequence(file(), 4, true).ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    };
    panel = std::make_unique<SequencePanel>(state, scene, *store, services, hooks);
    scene.offPlayers[1].x = 71;
    panel->seqNew_Click();

    ASSERT_TRUE(deleted);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_TRUE(services.messages()[0].text.contains("changed by another program"))
        << services.messages()[0].text.toStdString();
    // It names the command and the sequence shown, not the one New would add.
    EXPECT_TRUE(services.messages()[0].text.contains(
        "New made no new sequence. Sequence 2 was saved before that."))
        << services.messages()[0].text.toStdString();
    EXPECT_FALSE(services.messages()[0].text.contains("sequence 5"));
    EXPECT_EQ(key(file(), "Frame2", "off1"), "71,120");
    EXPECT_EQ(key(file(), "Frame5", "frame"), "<none>");
    EXPECT_EQ(key(file(), "Frame4", "off0"), "50,100"); // the old sequence 5
    EXPECT_EQ(state.seqCurr, 2);
    EXPECT_EQ(panel->txtSeq(), "2 of 4");
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 20);
    EXPECT_FLOAT_EQ(scene.offPlayers[1].x, 71);
    EXPECT_TRUE(hasCurves(scene.offCurves));
}

TEST_F(SequencePanelTest, PreviousAndNextStopAtTheEnds) {
    openFixture(1);
    panel->cmdSeqNoDown_Click();
    EXPECT_EQ(panel->txtSeq(), "1 of 5");
    EXPECT_EQ(redraws, 0);
    panel->cmdSeqNoUp_Click();
    EXPECT_EQ(panel->txtSeq(), "2 of 5");
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 20);
    state.seqCurr = 5;
    panel->cmdSeqNoUp_Click();
    EXPECT_EQ(panel->txtSeq(), "5 of 5");
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(clockStops, 3); // every arrow stops the clock, also at the ends
}

TEST_F(SequencePanelTest, AFrameValueBeyondTheSectionsCountsOnlyTheSections) {
    // Two sections whose second claims to be sequence 4: the drawing has two
    // sequences, and Next at the second goes nowhere.
    open("[Config]\r\ntxtOff0=1\r\n[Frame1]\r\nframe=1\r\noff0=1,1\r\n[Frame2]\r\nframe=4\r\noff0="
         "2,2\r\n",
         2);
    panel->cmdSeqNoUp_Click();
    EXPECT_TRUE(services.messages().empty());
    EXPECT_EQ(state.seqCurr, 2);
    EXPECT_EQ(panel->txtSeq(), "2 of 2");
    panel->cmdSeqNoDown_Click();
    EXPECT_EQ(state.seqCurr, 1);
    EXPECT_EQ(panel->txtSeq(), "1 of 2");
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 1);
}

TEST_F(SequencePanelTest, SaveWritesTheShownSequenceAndNotesRedraw) {
    openFixture(2);
    scene.offPlayers[0].x = 77;
    panel->seqSave_Click();
    EXPECT_EQ(key(file(), "Frame2", "off0"), "77,100");
    EXPECT_EQ(clockStops, 1);
    panel->seqNotes_Click();
    EXPECT_EQ(redraws, 1);
}

// While the animation plays, New and Delete first stop it and work on the last
// sequence as saved; the edits of the sequence shown before are not kept.
TEST_F(SequencePanelTest, NewAndDeleteWhileTheAnimationRunsWorkOnTheLastSequence) {
    bool running = true;
    int animStops = 0;
    const auto runningPanel = [&] {
        SequencePanel::Hooks hooks;
        hooks.stopClock = [&] { running = false; };
        hooks.clockRunning = [&] { return running; };
        hooks.animStop = [&] { ++animStops; };
        panel = std::make_unique<SequencePanel>(state, scene, *store, services, hooks);
    };

    openFixture(2);
    runningPanel();
    scene.offPlayers[0].x = 77;
    panel->seqNew_Click();
    EXPECT_FALSE(running);
    EXPECT_EQ(animStops, 1);
    EXPECT_EQ(state.seqCurr, 6);
    EXPECT_EQ(panel->txtSeq(), "6 of 6");
    EXPECT_EQ(key(file(), "Frame6", "off0"), "50,100");
    EXPECT_EQ(key(file(), "Frame6", "Triangle0"), "255,5,5,");
    EXPECT_EQ(key(file(), "Frame2", "off0"), "20,100");

    openFixture(2);
    running = true;
    runningPanel();
    panel->seqDel_Click();
    EXPECT_FALSE(running);
    EXPECT_EQ(animStops, 2);
    EXPECT_EQ(state.seqCurr, 4);
    EXPECT_EQ(panel->txtSeq(), "4 of 4");
    EXPECT_EQ(key(file(), "Frame5", "frame"), "<none>");
    EXPECT_EQ(key(file(), "Frame2", "frame"), "2");
    EXPECT_TRUE(services.messages().empty());
}

// A drawing with LF line ends grows when the renumbering pass writes it with
// CR LF; a file-size limit between the two sizes stops the one write of the
// deletion: the drawing keeps every sequence.
TEST_F(SequencePanelTest, ADeletionThatCannotBeWrittenLeavesTheDrawingWhole) {
    QByteArray content = readAll(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf");
    content.replace("\r\n", "\n");
    content += QByteArray(";\n").repeated(400); // many line ends to grow by a CR each
    open(content, 3);
    panel->setTxtSeq("3 of 5");
    const std::int64_t before = QFileInfo(path).size();
    {
        const FileSizeLimit limit(before);
        panel->seqDel_Click();
    }

    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(services.messages()[0].text.startsWith("The sequence could not be deleted"))
        << services.messages()[0].text.toStdString();
    EXPECT_EQ(readAll(path), content);
    EXPECT_EQ(state.seqCurr, 3);
    EXPECT_EQ(panel->txtSeq(), "3 of 5");
    EXPECT_FLOAT_EQ(scene.offPlayers[0].x, 30);
}

TEST(MoveToCurveEnds, OwnersBeyondTheListArePassedOver) {
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    SequenceStore store(state, scene, services);
    SequencePanel panel(state, scene, store, services, {});
    scene.offPlayers = {PlayerRecord{1, 1, "1"}, PlayerRecord{2, 2, "2"}};
    scene.offCurves = {CurvePath{1, {Point{5, 5}, Point{9, 8}}}, CurvePath{7, {Point{3, 3}}}};
    scene.balls = {Point{4, 4}};
    scene.ballCurves = {CurvePath{0, {Point{6, 6}, Point{60, 61}}}};
    panel.moveToCurveEnds();
    EXPECT_EQ(scene.offPlayers[1].x, 9);
    EXPECT_EQ(scene.offPlayers[1].y, 8);
    EXPECT_EQ(scene.offPlayers[0].x, 1);
    EXPECT_EQ(scene.balls[0], (Point{60, 61}));
}

} // namespace
} // namespace tf
