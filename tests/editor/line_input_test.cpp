#include "editor/line_input.h"

#include "editor_fixture.h"

namespace tf::test {
namespace {

class LineInputTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        clearLines(scene().lines);
        m().state().colorLine = 0x00aa00;
    }
    std::vector<Point> points(std::size_t line) const { return model->scene().lines.at(line).pts; }
};

TEST_F(LineInputTest, PressesAddPointsAndARightPressFinishes) {
    tools().Picture1_Click(0);
    down(1, 0, 10, 10);
    EXPECT_TRUE(ed().lineDrawing);
    EXPECT_EQ(ed().lineCurr, 0);
    up(1, 0, 10, 10);
    move(0, 0, 60, 30); // the rubber band
    down(1, 0, 100, 50);
    down(2, 0, 200, 200);
    EXPECT_FALSE(ed().lineDrawing);
    EXPECT_EQ(ed().lineCurr, -1);
    ASSERT_EQ(scene().lines.size(), 1u);
    EXPECT_EQ(points(0), (std::vector<Point>{{10, 10}, {100, 50}}));
    EXPECT_EQ(scene().lines[0].kind, 0);
    EXPECT_EQ(scene().lines[0].color, 0x00aa00u);
    EXPECT_FALSE(scene().lines[0].curved);
    EXPECT_EQ(tools().tag(0), "1"); // the tool stays for the next line
}

TEST_F(LineInputTest, AltFinishesShiftAltAddsAndASinglePointLineIsDropped) {
    tools().Picture1_Click(2);
    down(1, 0, 10, 10);
    down(1, 4, 20, 20); // Alt alone finishes
    EXPECT_FALSE(ed().lineDrawing);
    EXPECT_FALSE(hasLines(scene().lines)); // the reset entry again

    down(1, 0, 10, 10);
    down(1, 5, 20, 20); // Shift+Alt is not Alt
    down(1, 6, 30, 30); // nor is Ctrl+Alt
    EXPECT_TRUE(ed().lineDrawing);
    down(1, 4, 0, 0);
    ASSERT_EQ(scene().lines.size(), 1u);
    EXPECT_EQ(points(0), (std::vector<Point>{{10, 10}, {20, 20}, {30, 30}}));
    EXPECT_EQ(scene().lines[0].kind, 2);
}

TEST_F(LineInputTest, EscDropsTheWholeLineAndKeepsTheOthers) {
    tools().Picture1_Click(0);
    down(1, 0, 1, 1);
    down(1, 0, 2, 2);
    down(2, 0, 0, 0);
    tools().Picture1_Click(1);
    down(1, 0, 10, 10);
    down(1, 0, 20, 20);
    down(1, 0, 30, 30);
    ASSERT_EQ(scene().lines.size(), 2u);
    m().lineInput().Form_KeyDown(27, 0); // from the window: passed to the canvas
    EXPECT_FALSE(ed().lineDrawing);
    EXPECT_EQ(ed().lineCurr, -1);
    ASSERT_EQ(scene().lines.size(), 1u);
    EXPECT_EQ(points(0), (std::vector<Point>{{1, 1}, {2, 2}}));

    down(1, 0, 10, 10);
    m().lineInput().pic_KeyDown(27, 0);
    ASSERT_EQ(scene().lines.size(), 1u);

    // Other keys and Esc with no line do nothing.
    down(1, 0, 10, 10);
    m().lineInput().pic_KeyDown(65, 0);
    EXPECT_TRUE(ed().lineDrawing);
    m().lineInput().pic_KeyDown(27, 0);
    const LineList kept = scene().lines;
    m().lineInput().pic_KeyDown(27, 0);
    m().lineInput().Form_KeyDown(27, 0);
    EXPECT_EQ(scene().lines, kept);
}

TEST_F(LineInputTest, EscOnTheOnlyLineLeavesTheResetEntry) {
    tools().Picture1_Click(1);
    down(1, 0, 10, 10);
    down(1, 0, 20, 20);
    m().lineInput().pic_KeyDown(27, 0);
    EXPECT_FALSE(hasLines(scene().lines));
    EXPECT_EQ(scene().lines.size(), 1u);
}

TEST_F(LineInputTest, AnotherToolFinishesTheLineAndThePressStartsNothing) {
    tools().Picture1_Click(0);
    down(1, 0, 10, 10);
    down(1, 0, 50, 50);
    tools().Picture1_Click(3); // does not end the line
    EXPECT_TRUE(ed().lineDrawing);
    down(1, 0, 90, 90);
    EXPECT_FALSE(ed().lineDrawing);
    ASSERT_EQ(scene().lines.size(), 1u);
    EXPECT_EQ(points(0).size(), 2u);
    down(1, 0, 5, 5);
    EXPECT_TRUE(ed().lineDrawing);
    ASSERT_EQ(scene().lines.size(), 2u);
    EXPECT_EQ(scene().lines[1].kind, 3);
}

TEST_F(LineInputTest, TickingCurveMidLineFinishesItAtTheNextPress) {
    tools().Picture1_Click(4);
    down(1, 0, 10, 10);
    down(1, 0, 50, 50);
    ed().checkCurve = true;
    EXPECT_FALSE(m().lineInput().curveModeMatches());
    down(1, 0, 90, 90);
    EXPECT_FALSE(ed().lineDrawing);
    EXPECT_EQ(points(0).size(), 2u);
    down(1, 0, 1, 1);
    down(1, 0, 2, 2);
    EXPECT_TRUE(scene().lines[1].curved);
    EXPECT_TRUE(m().lineInput().curveModeMatches());
}

TEST_F(LineInputTest, ColourAndKindAreWrittenWithEveryPoint) {
    tools().Picture1_Click(0);
    down(1, 0, 10, 10);
    m().state().colorLine = 0xff0000;
    down(1, 0, 20, 20);
    EXPECT_EQ(scene().lines[0].color, 0xff0000u);
    // A release while a line is drawn changes nothing.
    ed().dragOff = 0;
    up(1, 0, 20, 20);
    EXPECT_EQ(ed().dragOff, 0);
}

} // namespace
} // namespace tf::test
