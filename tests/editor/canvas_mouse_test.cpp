#include "editor/canvas_mouse.h"

#include "editor/hit_box.h"
#include "editor_fixture.h"

namespace tf::test {
namespace {

PlayerRecord at(float x, float y) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = "1";
    return p;
}

// An empty sequence 2 (no curve refusal) in token mode; tests add what they need.
class CanvasMouseTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        m().state().seqCurr = 2;
        m().state().bodyType = 0;
        SceneLists& s = scene();
        clearPlayers(s.offPlayers);
        clearPlayers(s.defPlayers);
        clearBalls(s.balls);
        clearCurves(s.offCurves);
        clearCurves(s.defCurves);
        clearCurves(s.ballCurves);
        clearShadows(s.shadows);
        clearLines(s.lines);
    }
    void grabsNothing() {
        EXPECT_EQ(ed().dragOff, -1);
        EXPECT_EQ(ed().dragDef, -1);
        EXPECT_EQ(ed().dragBall, -1);
    }
};

TEST(PtInRect, EdgesIncludedAndNoWrapAtTheEndOfTheRange) {
    EXPECT_TRUE(ptInRect(100, 100, 26, 26, 126, 126));
    EXPECT_TRUE(ptInRect(100, 100, 26, 26, 100, 100));
    EXPECT_FALSE(ptInRect(100, 100, 26, 26, 127, 100));
    EXPECT_FALSE(ptInRect(100, 100, 26, 26, 99, 100));
    EXPECT_TRUE(ptInRect(32760, 32760, 26, 26, 32767, 32767));
    EXPECT_FALSE(ptInRect(-32768, 0, 26, 26, 32767, 0));
}

TEST_F(CanvasMouseTest, TokenHitBoxIsItsCellEdgesIncluded) {
    scene().offPlayers = {at(100, 100)};
    struct Case {
        float x, y;
        bool grabbed;
    } cases[] = {{126, 126, true},   {127, 100, false},   {100, 100, true},     {99.4f, 100, false},
                 {99.5f, 100, true}, {126.5f, 126, true}, {126.6f, 126, false}, {113, 99, false}};
    for (const Case& c : cases) {
        down(1, 0, c.x, c.y);
        EXPECT_EQ(ed().dragOff, c.grabbed ? 0 : -1) << c.x << "," << c.y;
        up(1, 0, c.x, c.y);
        grabsNothing();
    }
}

TEST_F(CanvasMouseTest, BallHitBoxLiesAroundItsDisc) {
    scene().balls = {Point{50, 50}};
    struct Case {
        float x, y;
        bool grabbed;
    } cases[] = {{37, 30, true},  {63, 56, true},  {50, 43, true}, {36, 30, false},
                 {64, 56, false}, {50, 29, false}, {50, 57, false}};
    for (const Case& c : cases) {
        down(1, 0, c.x, c.y);
        EXPECT_EQ(ed().dragBall, c.grabbed ? 0 : -1) << c.x << "," << c.y;
        up(1, 0, c.x, c.y);
    }
}

TEST_F(CanvasMouseTest, OverlappingPlayersTheFirstOffenseOrTheDefenseWins) {
    scene().offPlayers = {at(100, 100), at(105, 105)};
    down(1, 0, 110, 110);
    EXPECT_EQ(ed().dragOff, 0);
    EXPECT_EQ(ed().dragDX, -10);
    up(1, 0, 110, 110);

    scene().defPlayers = {at(110, 110)};
    down(1, 0, 115, 115);
    EXPECT_EQ(ed().dragOff, -1);
    EXPECT_EQ(ed().dragDef, 0);
    move(1, 0, 125, 120);
    EXPECT_EQ(scene().defPlayers[0].x, 120);
    EXPECT_EQ(scene().defPlayers[0].y, 115);
    EXPECT_EQ(scene().offPlayers[0].x, 100); // the offense player stays
    up(1, 0, 125, 120);
    EXPECT_EQ(scene().defPlayers[0].x, 120); // no curve mode: it stays moved
}

TEST_F(CanvasMouseTest, ABallOnAPlayerIsGrabbedAndDraggedWithIt) {
    scene().offPlayers = {at(100, 100)};
    scene().balls = {Point{110, 120}};
    down(1, 0, 112, 112);
    EXPECT_EQ(ed().dragOff, 0);
    EXPECT_EQ(ed().dragBall, 0);
    const int before = refreshes;
    move(1, 0, 132, 102);
    EXPECT_EQ(refreshes - before, 2); // the ball's repaint and the player's
    EXPECT_EQ(scene().offPlayers[0].x, 120);
    EXPECT_EQ(scene().offPlayers[0].y, 90);
    EXPECT_EQ(scene().balls[0], (Point{130, 110}));
    up(1, 0, 132, 102);
    grabsNothing();
    EXPECT_EQ(ed().linkOff, -1);
}

TEST_F(CanvasMouseTest, EmptyCanvasPressShowsTheStatusAndARightPressThePopUp) {
    down(1, 0, 5, 3);
    grabsNothing();
    EXPECT_EQ(m().statusText(), " (5,3) -Ready.");
    EXPECT_EQ(popUps, 0);
    down(2, 0, 5, 3);
    EXPECT_EQ(popUps, 1);

    // On a player in token mode a right press shows neither menu nor chooser.
    scene().offPlayers = {at(100, 100)};
    m().setStatusText("kept");
    down(2, 0, 110, 110);
    EXPECT_EQ(popUps, 1);
    EXPECT_EQ(m().statusText(), "kept");
    up(2, 0, 110, 110);
    // On a ball it does.
    scene().balls = {Point{50, 50}};
    down(2, 0, 50, 45);
    EXPECT_EQ(popUps, 2);
}

TEST_F(CanvasMouseTest, DroppedBallIsGrabbedBySamePress) {
    tools().Picture1_Click(5);
    move(0, 0, 80, 70);
    EXPECT_EQ(scene().balls[0], (Point{80, 70}));
    down(1, 0, 90, 60);
    EXPECT_EQ(tools().pressedTool(), -1);
    EXPECT_EQ(ed().toolCurr, -1);
    EXPECT_EQ(scene().balls[0], (Point{90, 60}));
    EXPECT_EQ(ed().dragBall, 0);
    move(1, 0, 100, 70);
    EXPECT_EQ(scene().balls[0], (Point{100, 70}));
    up(1, 0, 100, 70);
}

TEST_F(CanvasMouseTest, CurveModeInSequenceOneIsRefused) {
    m().state().seqCurr = 1;
    ed().checkCurve = true;
    tools().Picture1_Click(5);
    down(1, 0, 90, 60);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, CanvasMouse::kCurveRefusal);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(ed().dragBall, -1);
    EXPECT_EQ(scene().balls[0], (Point{90, 60})); // dropped where it was

    scene().offPlayers = {at(100, 100)};
    down(1, 0, 110, 110);
    EXPECT_EQ(services.messages().size(), 2u);
    EXPECT_EQ(ed().dragOff, -1);
    move(1, 0, 150, 150);
    EXPECT_EQ(scene().offPlayers[0].x, 100);
}

TEST_F(CanvasMouseTest, CurveModeDragRecordsThePathAndTheReleaseReturns) {
    scene().offPlayers = {at(0, 0), at(0, 0), at(0, 0), at(40.4f, 60)};
    ed().checkCurve = true;
    down(1, 0, 50, 70);
    EXPECT_EQ(ed().dragOff, 3);
    EXPECT_EQ(ed().dragDX, -10);
    EXPECT_EQ(ed().dragDY, -10);
    for (int i = 1; i <= 10; ++i) {
        move(1, 0, 50 + 10.0f * i, 70 + 3.0f * i);
    }
    ASSERT_EQ(scene().offCurves.size(), 1u);
    const CurvePath& path = scene().offCurves[0];
    EXPECT_EQ(path.owner, 3);
    ASSERT_EQ(path.pts.size(), 10u);
    EXPECT_EQ(path.pts.front(), (Point{50, 63}));
    EXPECT_EQ(path.pts.back(), (Point{140, 90}));
    EXPECT_EQ(scene().offPlayers[3].x, 140);
    up(1, 0, 150, 100);
    EXPECT_EQ(scene().offPlayers[3].x, 40);
    EXPECT_EQ(scene().offPlayers[3].y, 60);
    grabsNothing();

    // A second player gets a path of its own; the first keeps its points.
    scene().offPlayers[1] = at(200, 200);
    down(1, 0, 201, 201);
    move(1, 0, 211, 211);
    up(1, 0, 211, 211);
    ASSERT_EQ(scene().offCurves.size(), 2u);
    EXPECT_EQ(scene().offCurves[1].owner, 1);
    EXPECT_EQ(scene().offCurves[1].pts, (std::vector<Point>{{210, 210}}));
    EXPECT_EQ(scene().offCurves[0].pts.size(), 10u);
}

TEST_F(CanvasMouseTest, CurveModeBallDragRecordsAndReturns) {
    scene().balls = {Point{50, 50}};
    ed().checkCurve = true;
    down(1, 0, 50, 45);
    move(1, 0, 60, 45);
    move(1, 0, 70, 45);
    EXPECT_EQ(scene().ballCurves[0].owner, 0);
    EXPECT_EQ(scene().ballCurves[0].pts, (std::vector<Point>{{60, 50}, {70, 50}}));
    up(1, 0, 70, 45);
    EXPECT_EQ(scene().balls[0], (Point{50, 50}));
}

TEST_F(CanvasMouseTest, The903rdPointIsRefusedAtEveryMove) {
    scene().offPlayers = {at(100, 100)};
    ed().checkCurve = true;
    down(1, 0, 100, 100);
    for (int i = 0; i < CanvasMouse::kMaxPathPoints; ++i) {
        move(1, 0, 100 + static_cast<float>(i % 200), 150);
    }
    ASSERT_EQ(scene().offCurves[0].pts.size(), 902u);
    EXPECT_TRUE(services.messages().empty());
    const int before = refreshes;
    move(1, 0, 170, 160);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, CanvasMouse::kPathLimit);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Information);
    EXPECT_EQ(scene().offCurves[0].pts.size(), 902u);
    EXPECT_EQ(scene().offPlayers[0].x, 170); // moved, but not repainted
    EXPECT_EQ(refreshes, before);
    move(1, 0, 171, 160);
    EXPECT_EQ(services.messages().size(), 2u);
    up(1, 0, 171, 160);
    EXPECT_EQ(scene().offPlayers[0].x, 100);
}

TEST_F(CanvasMouseTest, ShadowCornersAndAToolChosenBetween) {
    services.queueColor(0x808080);
    tools().Picture1_Click(8);
    move(0, 0, 40, 40); // before its first corner a shadow does not follow
    EXPECT_EQ(scene().shadows[0].x2, 10);
    down(1, 0, 20.5f, 30);
    EXPECT_TRUE(ed().shadowStarted);
    EXPECT_EQ(scene().shadows[0].x1, 20.5f);
    up(1, 0, 20.5f, 30);
    move(0, 0, 80.5f, 90.4f);
    EXPECT_EQ(scene().shadows[0].x2, 80);
    EXPECT_EQ(scene().shadows[0].y2, 90);
    down(1, 0, 100, 110);
    EXPECT_FALSE(ed().shadowStarted);
    EXPECT_EQ(scene().shadows[0].x2, 100);
    EXPECT_EQ(scene().shadows[0].y2, 110);
    EXPECT_EQ(tools().pressedTool(), -1);

    // A second shadow left half-made by the ball tool.
    services.queueColor(0x404040);
    tools().Picture1_Click(8);
    down(1, 0, 5, 6);
    up(1, 0, 5, 6);
    tools().Picture1_Click(5);
    move(0, 0, 150, 150);
    EXPECT_EQ(scene().shadows[1].x2, 10); // the shadow no longer follows
    down(1, 0, 160, 160);
    EXPECT_FALSE(ed().shadowStarted);
    EXPECT_EQ(tools().pressedTool(), -1);
    EXPECT_EQ(ed().toolCurr, -1);
    EXPECT_EQ(scene().balls[0], (Point{160, 160}));
    EXPECT_EQ(scene().shadows[1], (ShadowRecord{5, 6, 10, 10, 0x404040}));
}

TEST_F(CanvasMouseTest, ShiftKeptPlayerTakesABallAlongUntilAButtonlessMove) {
    scene().offPlayers = {at(0, 0), at(0, 0), at(100, 100)};
    scene().balls = {Point{200, 200}};
    down(1, 1, 110, 110);
    EXPECT_EQ(ed().dragOff, 2);
    EXPECT_EQ(ed().linkOff, 2);
    up(1, 1, 110, 110);
    EXPECT_EQ(ed().dragOff, 2); // kept
    down(1, 1, 200, 195);
    EXPECT_EQ(ed().dragBall, 0);
    EXPECT_EQ(ed().dragOff, 2);
    move(1, 1, 210, 205);
    EXPECT_EQ(scene().balls[0], (Point{210, 210}));
    EXPECT_EQ(scene().offPlayers[2].x, 110);
    EXPECT_EQ(scene().offPlayers[2].y, 110);
    up(1, 1, 210, 205);
    move(0, 0, 220, 220);
    grabsNothing();
    EXPECT_EQ(ed().linkOff, -1);
    EXPECT_EQ(scene().balls[0], (Point{210, 210}));

    // A kept player alone stays grabbed through a buttonless move.
    down(1, 1, 115, 115);
    up(1, 1, 115, 115);
    move(0, 0, 300, 300);
    EXPECT_EQ(ed().dragOff, 2);
    down(1, 0, 300, 20); // a press elsewhere keeps the old grab and offsets
    move(1, 0, 310, 30);
    EXPECT_EQ(scene().offPlayers[2].x, 305);
    EXPECT_EQ(scene().offPlayers[2].y, 25);
    up(1, 0, 310, 30);
    grabsNothing();
}

TEST_F(CanvasMouseTest, MovesOutsideTheCanvasAreIgnoredAndStaleGrabsAreSafe) {
    scene().offPlayers = {at(100, 100)};
    down(1, 0, 110, 110);
    m().setStatusText("kept");
    const float w = static_cast<float>(m().canvas().width());
    move(1, 0, -1, 50);
    move(1, 0, w, 50);
    move(1, 0, 50, static_cast<float>(m().canvas().height()));
    EXPECT_EQ(m().statusText(), "kept");
    EXPECT_EQ(scene().offPlayers[0].x, 100);
    move(1, 0, w - 1, 50);
    EXPECT_NE(m().statusText(), "kept");

    // A grab kept across a change of the lists (another sequence shown).
    ed().dragOff = 7;
    ed().dragBall = 3;
    ed().linkOff = 7;
    ed().checkCurve = true;
    move(1, 0, 20, 20);
    down(1, 1, 20, 20);
    up(1, 0, 20, 20);
    grabsNothing();
}

TEST_F(CanvasMouseTest, EraserAndLinesStopThePressBeforeTheHitTest) {
    scene().offPlayers = {at(100, 100)};
    scene().balls = {Point{110, 120}};
    for (int tool : {0, 4, 9}) { // the eraser last: it takes the ball
        tools().Picture1_Click(tool);
        down(1, 0, 110, 110);
        EXPECT_EQ(ed().dragOff, -1) << tool;
        EXPECT_EQ(ed().dragBall, -1) << tool;
        EXPECT_EQ(ed().toolCurr, tool);
        down(2, 0, 110, 110); // ends a line started by the press
        EXPECT_EQ(ed().dragOff, -1) << tool;
        EXPECT_FALSE(ed().lineDrawing);
        tools().Picture1_Click(tool);
    }
    EXPECT_EQ(popUps, 0);
}

TEST_F(CanvasMouseTest, OfTwoBallsUnderThePointerTheLastIsGrabbed) {
    scene().balls = {Point{50, 50}, Point{200, 200}, Point{55, 52}};
    down(1, 0, 52, 45);
    EXPECT_EQ(ed().dragBall, 2);
    EXPECT_EQ(ed().ballDX, 3);
    EXPECT_EQ(ed().ballDY, 7);
    move(1, 0, 62, 55);
    EXPECT_EQ(scene().balls[0], (Point{50, 50}));
    EXPECT_EQ(scene().balls[2], (Point{65, 62}));
    up(1, 0, 62, 55);
}

TEST_F(CanvasMouseTest, PendingTriangleAndTextFollowThePointerAndDropWherePressed) {
    clearTriangles(scene().triangles);
    clearTexts(scene().texts);
    m().state().colorLine = 0x00ff00;
    tools().Picture1_Click(6);
    move(0, 0, 80, 70);
    EXPECT_EQ(scene().triangles[0], (TriangleRecord{80, 70, 0x00ff00}));
    m().state().colorLine = 0x0000ff;
    move(0, 0, 81.5f, 72.25f);
    EXPECT_EQ(scene().triangles[0], (TriangleRecord{81.5f, 72.25f, 0x0000ff}));
    down(1, 0, 90, 60);
    EXPECT_EQ(scene().triangles[0], (TriangleRecord{90, 60, 0x0000ff}));
    EXPECT_EQ(tools().pressedTool(), -1);
    up(1, 0, 90, 60);
    move(0, 0, 150, 150); // dropped: it follows no more
    EXPECT_EQ(scene().triangles[0], (TriangleRecord{90, 60, 0x0000ff}));

    FontChoice font;
    font.name = QStringLiteral("Arial");
    font.size = 10;
    font.charset = 238;
    services.queueFont(font);
    typed = QStringLiteral("Go");
    tools().Picture1_Click(7);
    ASSERT_EQ(scene().texts.size(), 1u);
    move(0, 0, 120, 130);
    EXPECT_EQ(scene().texts[0].x, 120);
    EXPECT_EQ(scene().texts[0].y, 130);
    move(0, 0, 121.5f, 140.5f);
    EXPECT_EQ(scene().texts[0].x, 121.5f);
    EXPECT_EQ(scene().texts[0].y, 140.5f);
    down(1, 0, 200, 210);
    EXPECT_EQ(scene().texts[0].x, 200);
    EXPECT_EQ(scene().texts[0].y, 210);
    EXPECT_EQ(tools().pressedTool(), -1);
    up(1, 0, 200, 210);
    move(0, 0, 50, 50);
    EXPECT_EQ(scene().texts[0].x, 200);
    EXPECT_EQ(scene().texts[0].text, "Go");
}

TEST_F(CanvasMouseTest, ThePopUpMenuEndsTheGrabOfItsPress) {
    // The menu takes the release of the right press that opened it.
    scene().balls = {Point{20, 50}};
    click(250, 200);
    down(2, 0, 20, 45);
    EXPECT_EQ(popUps, 1);
    grabsNothing();
    down(1, 0, 250, 250);
    move(1, 0, 300, 300);
    up(1, 0, 300, 300);
    EXPECT_EQ(scene().balls[0], (Point{20, 50}));

    // In curve mode the ball goes back as at any release; the repaint shows it.
    ed().checkCurve = true;
    const int before = refreshes;
    down(2, 0, 20.4f, 45);
    grabsNothing();
    EXPECT_GT(refreshes, before);
    EXPECT_EQ(scene().balls[0], (Point{20, 50}));
}

TEST_F(CanvasMouseTest, ANewShadowWaitsForItsOwnFirstCorner) {
    services.queueColor(0x808080);
    tools().Picture1_Click(8);
    down(1, 0, 40, 50); // the first corner of a shadow
    up(1, 0, 40, 50);
    tools().Picture1_Click(8); // released, the shadow half-made
    services.queueColor(0x404040);
    tools().Picture1_Click(8); // pressed again: a new shadow
    ASSERT_EQ(scene().shadows.size(), 2u);
    EXPECT_FALSE(ed().shadowStarted);
    move(0, 0, 150, 160);
    EXPECT_EQ(scene().shadows[1], (ShadowRecord{1, 1, 10, 10, 0x404040}));
    down(1, 0, 100, 110);
    EXPECT_TRUE(ed().shadowStarted);
    up(1, 0, 100, 110);
    move(0, 0, 150, 160);
    down(1, 0, 150, 160);
    EXPECT_EQ(scene().shadows[1], (ShadowRecord{100, 110, 150, 160, 0x404040}));
    EXPECT_EQ(tools().pressedTool(), -1);
}

} // namespace
} // namespace tf::test

namespace tf::test {
namespace {

TEST_F(CanvasMouseTest, PressAndReleaseSwitchTheAnimationClockOff) {
    m().Timer1().setEnabled(true);
    down(1, 0, 300, 20);
    EXPECT_FALSE(m().timerEnabled());
    m().Timer1().setEnabled(true);
    move(0, 0, 300, 30); // a move leaves it
    EXPECT_TRUE(m().timerEnabled());
    up(1, 0, 300, 30);
    EXPECT_FALSE(m().timerEnabled());
}

} // namespace
} // namespace tf::test
