// What the tools hold of the shown sequence (a line in progress, a pending
// ball, a shadow's first corner) ends when another sequence is shown, so the
// next presses and keys edit only the sequence they were made in.

#include "editor/line_input.h"
#include "editor/print_commands.h"
#include "editor_fixture.h"
#include "output/recording_targets.h"

#include <functional>

namespace tf::test {
namespace {

// Sequence 2 of the drawing holds three lines; sequence 1 one line.
class LeftoverToolStateTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        WritePrivateProfileStringA("Frame1", "Line0", "0,0,0,10,10,20,20,", file().c_str());
        WritePrivateProfileStringA("Frame2", "Line0", "0,0,0,100,40,200,60,", file().c_str());
        WritePrivateProfileStringA("Frame2", "Line1", "1,0,0,100,80,200,90,", file().c_str());
        WritePrivateProfileStringA("Frame2", "Line2", "2,0,0,100,120,200,130,", file().c_str());
        showSequence(1);
    }
    // Shows sequence n as the Previous and Next buttons do.
    void showSequence(int n) {
        m().state().seqCurr = n - 1;
        m().sequences().cmdSeqNoUp_Click();
        ASSERT_EQ(m().state().seqCurr, n);
    }
    void next() { m().sequences().cmdSeqNoUp_Click(); }
    // Sequence 2's lines as stored; the shown sequence is loaded again.
    LineList sequenceTwoLines() {
        const int shown = m().state().seqCurr;
        m().store().loadFrame(2);
        LineList lines = scene().lines;
        m().store().loadFrame(shown);
        return lines;
    }
    void expectIdle() {
        EXPECT_FALSE(ed().lineDrawing);
        EXPECT_EQ(ed().lineCurr, -1);
        EXPECT_FALSE(ed().lineCurved);
        EXPECT_FALSE(ed().shadowStarted);
        for (int i = 5; i <= 8; ++i) {
            EXPECT_FALSE(tools().isPressed(i)) << i;
            EXPECT_EQ(painted[i], Toolbox::toolIcon(i, false)) << i;
        }
    }
};

TEST_F(LeftoverToolStateTest, ALineStartedInOneSequenceGainsNoPointsInTheNext) {
    const LineList stored = sequenceTwoLines();
    ASSERT_EQ(stored.size(), 3u);
    tools().Picture1_Click(0);
    down(1, 0, 50, 50); // the line in progress of sequence 1
    ASSERT_TRUE(ed().lineDrawing);
    next();
    expectIdle();
    EXPECT_EQ(tools().tag(0), "1"); // the line tool stays pressed
    EXPECT_EQ(scene().lines, stored);

    // A press there starts a line of its own; the right press drops it again.
    down(1, 0, 300, 300);
    EXPECT_EQ(scene().lines.size(), 4u);
    down(2, 0, 310, 300);
    EXPECT_EQ(scene().lines, stored);
    m().sequences().seqSave_Click();
    EXPECT_EQ(sequenceTwoLines(), stored);
}

TEST_F(LeftoverToolStateTest, EscAfterSteppingLeavesTheNextSequencesLines) {
    const LineList stored = sequenceTwoLines();
    tools().Picture1_Click(1);
    down(1, 0, 50, 50);
    down(1, 0, 60, 80); // a second line of sequence 1, in progress
    ASSERT_EQ(ed().lineCurr, 1);
    next();
    m().lineInput().Form_KeyDown(LineInput::kEsc, 0);
    m().lineInput().pic_KeyDown(LineInput::kEsc, 0);
    EXPECT_EQ(scene().lines, stored);
    ASSERT_EQ(stored.size(), 3u);
}

TEST_F(LeftoverToolStateTest, APendingBallOrAShadowCornerDoesNotMoveTheNextSequences) {
    tools().Picture1_Click(5); // a ball waits at (10, 10) in sequence 1
    next();
    expectIdle();
    EXPECT_EQ(ed().toolCurr, -1);
    move(0, 0, 150, 150);
    down(1, 0, 150, 150);
    up(1, 0, 150, 150);
    ASSERT_EQ(scene().balls.size(), 1u);
    EXPECT_EQ(scene().balls[0], (Point{40, 50})); // sequence 2's own ball

    // A shadow's first corner placed in sequence 2, then sequence 3 shown.
    services.queueColor(0x808080);
    tools().Picture1_Click(8);
    down(1, 0, 20, 30);
    up(1, 0, 20, 30);
    ASSERT_TRUE(ed().shadowStarted);
    next();
    expectIdle();
    const ShadowList shadows = scene().shadows;
    move(0, 0, 200, 200);
    down(1, 0, 200, 200);
    EXPECT_EQ(scene().shadows, shadows);
}

// Every command that loads another sequence's lists ends the tools' hold
// first; the line tools and the eraser stay pressed.
TEST_F(LeftoverToolStateTest, EveryCommandThatShowsAnotherSequenceEndsTheHold) {
    PrintCommands print(m());
    print.setShowPreview([] {});
    const struct Command {
        const char* name;
        std::function<void()> run;
        bool atTheLast = false; // run on the last sequence rather than on sequence 3
    } commands[] = {
        {"Previous", [&] { m().sequences().cmdSeqNoDown_Click(); }},
        {"Next", [&] { m().sequences().cmdSeqNoUp_Click(); }},
        {"Delete", [&] { m().sequences().seqDel_Click(); }},
        {"Stop", [&] { m().animation().cmdAnimStop_Click(); }},
        {"Print", [&] { print.mnuFilePrintBig_Click(); }},
        {"Preview", [&] { print.mnuFilePrinPreviewSmallPictures_Click(); }},
        {"Export pictures", [&] { m().mnuFileExportPictures_Click(); }},
        {"Export web page", [&] { m().mnuFileExportWeb_Click(); }},
        // Last: it leaves a single sequence.
        {"Delete the last", [&] { m().sequences().seqDel_Click(); }, true},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        showSequence(c.atTheLast ? m().store().countSequences() : 3);
        tools().Picture1_Click(6); // a pending triangle
        tools().Picture1_Click(0);
        down(1, 0, 50, 50);
        ASSERT_TRUE(ed().lineDrawing);
        tools().Picture1_Click(5); // a pending ball; the line goes on
        ed().shadowStarted = true;
        c.run();
        expectIdle();
        services = ScriptedServices{};

        tools().Picture1_Click(9);
        c.run();
        EXPECT_EQ(tools().tag(9), "1");
        EXPECT_EQ(ed().toolCurr, 9);
        tools().Picture1_Click(9);
        services = ScriptedServices{};
    }
}

// A print-out, a preview or an export shows each sequence on the canvas: a
// line in progress of the editor's sequence must not be painted into them.
TEST_F(LeftoverToolStateTest, PrintOutsPreviewsAndExportsShowNoLineInProgress) {
    showSequence(2);
    const QImage sequenceTwo = m().canvas().snapshot();
    const auto startLine = [this] {
        showSequence(1);
        tools().Picture1_Click(0);
        down(1, 0, 50, 50);
        down(1, 0, 90, 70); // line 1 of sequence 1, in progress
        ASSERT_EQ(ed().lineCurr, 1);
    };

    startLine();
    services.queueFile(dir.filePath("press.bmp"));
    m().mnuFileExportPictures_Click();
    EXPECT_EQ(QImage(dir.filePath("press2.bmp")).convertToFormat(QImage::Format_RGB32),
              sequenceTwo);

    PrintCommands print(m());
    int passes = 0;
    const auto atThePass = [&] {
        ++passes;
        EXPECT_FALSE(ed().lineDrawing);
        EXPECT_EQ(ed().lineCurr, -1);
    };
    print.setShowPreview(atThePass);
    print.setTargetFactory([&](QPrinter&, bool) -> std::unique_ptr<PrinterTarget> {
        atThePass();
        return std::make_unique<RecordingPrinter>();
    });
    tools().Picture1_Click(0);
    startLine();
    print.mnuFilePrinPreviewBigPictures_Click();
    tools().Picture1_Click(0);
    startLine();
    services.queuePrintPages(1, 1);
    print.mnuFilePrintBig_Click();
    EXPECT_EQ(passes, 2);
}

TEST_F(LeftoverToolStateTest, NewSavesALineInProgressAsItStandsAndEndsIt) {
    showSequence(5);
    tools().Picture1_Click(0);
    down(1, 0, 50, 50);
    down(1, 0, 90, 70);
    tools().Picture1_Click(5);
    m().sequences().seqNew_Click();
    EXPECT_EQ(key("Frame5", "Line0"), "0,0,0,50,50,90,70,");
    EXPECT_EQ(m().state().seqCurr, 6);
    expectIdle();
    EXPECT_FALSE(hasLines(scene().lines));
    down(1, 0, 120, 120);
    down(2, 0, 130, 120);
    EXPECT_FALSE(hasLines(scene().lines));
}

} // namespace
} // namespace tf::test
