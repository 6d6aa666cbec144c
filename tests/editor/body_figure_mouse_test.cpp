// Body figures and the eraser through the canvas's mouse handlers of the main
// window's model, as the window forwards them.

#include "editor/body_figure_editing.h"
#include "editor/canvas_mouse.h"
#include "editor_fixture.h"

#include <QFileInfo>

namespace tf::test {
namespace {

PlayerRecord figure(float x, float y, int angle) {
    PlayerRecord p;
    p.x = x;
    p.y = y;
    p.txt = "1";
    p.angle = static_cast<std::int16_t>(angle);
    return p;
}

// Sequence 2 of a body-figure drawing: offense players 0 to 4 in a row and
// one defense player, each angle 90 (core rx 17 to 32, ry 20 to 35).
class BodyFigureMouseTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        m().state().seqCurr = 2;
        m().state().bodyType = 1;
        SceneLists& s = scene();
        s.offPlayers.clear();
        for (int i = 0; i < 5; ++i) {
            s.offPlayers.push_back(figure(10 + 60.0f * static_cast<float>(i), 40, 90));
        }
        s.defPlayers = {figure(100, 200, 90)};
        clearBalls(s.balls);
        clearCurves(s.ballCurves);
        refreshes = 0;
    }
};

TEST_F(BodyFigureMouseTest, ACorePressDragsAndAHandPressTurns) {
    // Offense player 4's cell is (250, 40) to (300, 90), its centre (275, 65).
    down(1, 0, 270, 68); // core
    EXPECT_EQ(ed().dragOff, 4);
    EXPECT_EQ(ed().rotateHand, -1);
    move(1, 0, 280, 78);
    EXPECT_EQ(scene().offPlayers[4].x, 260);
    up(1, 0, 280, 78);

    // The hand zone right of the body: the pointer's angle there is 360.
    down(1, 0, 258 + 40, 65 + 10);
    EXPECT_EQ(ed().rotateHand, 104);
    EXPECT_EQ(ed().dragOff, -1);
    const int reference = ed().handAngle;
    EXPECT_EQ(reference, angleFromPlayer(scene().offPlayers[4], 298, 75));
    const int before = refreshes;
    move(1, 0, 285, 0); // straight above the centre: 90 degrees
    const int steps = static_cast<int>(std::lround((90 - reference) / 15.0));
    EXPECT_EQ(scene().offPlayers[4].angle, turnedAngle(90, steps));
    EXPECT_EQ(ed().handAngle, reference + 15 * steps);
    EXPECT_GT(refreshes, before);
    EXPECT_EQ(scene().offPlayers[4].x, 260); // turning does not move the figure

    // A move of less than half a step changes nothing and does not repaint.
    const int angle = scene().offPlayers[4].angle;
    const int repaints = refreshes;
    move(1, 0, 286, 0);
    EXPECT_EQ(scene().offPlayers[4].angle, angle);
    EXPECT_EQ(refreshes, repaints);

    up(1, 0, 286, 0);
    EXPECT_EQ(ed().rotateHand, -1);
    move(1, 0, 200, 65);
    EXPECT_EQ(scene().offPlayers[4].angle, angle);
}

TEST_F(BodyFigureMouseTest, TurningAcrossTheRightHorizontal) {
    // Defense player 0 at angle 90: cell (100, 200), centre (125, 225). A hand
    // press just above the horizontal (2 degrees), a move just below it (358):
    // 24 steps, 90 + 360 becomes 0.
    down(1, 0, 149, 224);
    ASSERT_EQ(ed().rotateHand, 200);
    EXPECT_EQ(ed().handAngle, 2);
    move(1, 0, 149, 226);
    EXPECT_EQ(scene().defPlayers[0].angle, 0);
    EXPECT_EQ(ed().handAngle, 362);
    // And back: -24 steps from 0 give -360, which becomes 0 as well.
    move(1, 0, 149, 224);
    EXPECT_EQ(scene().defPlayers[0].angle, 0);
    EXPECT_EQ(ed().handAngle, 2);
    up(1, 0, 149, 224);
}

TEST_F(BodyFigureMouseTest, AGrabbedFigureFollowsThePointerWhateverHandTheSamePressFound) {
    // Offense player 0's core (rx 17 to 32, ry 20 to 35 from its corner), the
    // hand zone of defense player 0 beside it and a ball, all under (120, 125).
    scene().offPlayers[0] = figure(100, 100, 90);
    scene().defPlayers = {figure(80, 100, 90)};
    scene().balls = {Point{120, 130}};
    down(1, 0, 120, 125);
    EXPECT_EQ(ed().dragOff, 0);
    EXPECT_EQ(ed().dragBall, 0);
    EXPECT_EQ(ed().rotateHand, -1); // the ball cancels the hand
    move(1, 0, 130, 135);
    EXPECT_EQ(scene().offPlayers[0].x, 110);
    EXPECT_EQ(scene().offPlayers[0].y, 110);
    EXPECT_EQ(scene().balls[0], (Point{130, 140}));
    EXPECT_EQ(scene().defPlayers[0].angle, 90);
    up(1, 0, 130, 135);
}

TEST_F(BodyFigureMouseTest, RightPressOnACoreOpensTheChooserAndAButtonSetsTheBody) {
    BodyChooser& chooser = m().bodyChooser();
    int shown = 0;
    chooser.setChanged([&] { ++shown; });
    down(2, 0, 275, 68);
    EXPECT_TRUE(chooser.visible());
    EXPECT_EQ(chooser.position(), QPoint(275, 68));
    EXPECT_EQ(chooser.sideTag(), "off");
    EXPECT_EQ(chooser.indexTag(), "4");
    EXPECT_EQ(popUps, 0);
    up(2, 0, 275, 68);
    EXPECT_EQ(ed().dragOff, -1);

    // Another right press re-targets it.
    down(2, 0, 125, 228);
    EXPECT_EQ(chooser.sideTag(), "def");
    EXPECT_EQ(chooser.indexTag(), "0");
    EXPECT_EQ(chooser.position(), QPoint(125, 228));
    up(2, 0, 125, 228);
    down(2, 0, 275, 68);
    up(2, 0, 275, 68);

    const int repaints = refreshes;
    m().pBodyTool_Click(0);
    EXPECT_TRUE(chooser.visible());
    m().pBodyTool_Click(3);
    EXPECT_EQ(scene().offPlayers[4].body, 2);
    EXPECT_EQ(scene().defPlayers[0].body, 0);
    EXPECT_FALSE(chooser.visible());
    EXPECT_GT(refreshes, repaints);
    EXPECT_EQ(shown, 4); // three openings and the close
}

TEST_F(BodyFigureMouseTest, TheTwelfthPlayerOfASideGetsTheChooserToo) {
    for (const char* side : {"off", "def"}) {
        SCOPED_TRACE(side);
        scene().offPlayers.assign(12, figure(300, 250, 90));
        scene().defPlayers.assign(12, figure(300, 250, 90));
        PlayerList& players = std::string(side) == "off" ? scene().offPlayers : scene().defPlayers;
        players[11] = figure(100, 40, 90);
        down(2, 0, 120, 68); // its core
        EXPECT_EQ(m().bodyChooser().sideTag(), side);
        EXPECT_EQ(m().bodyChooser().indexTag(), "11");
        up(2, 0, 120, 68);
        m().pBodyTool_Click(2);
        EXPECT_EQ(players[11].body, 1);
        EXPECT_EQ(players[10].body, 0);
    }
}

TEST_F(BodyFigureMouseTest, TokensAndHandsOpenNoChooser) {
    down(2, 0, 258 + 40, 75); // a hand grabs nothing: the canvas's pop-up menu
    up(2, 0, 298, 75);
    EXPECT_FALSE(m().bodyChooser().visible());
    EXPECT_EQ(popUps, 1);
    m().state().bodyType = 0;
    down(2, 0, 255, 45); // the token's cell
    up(2, 0, 255, 45);
    EXPECT_FALSE(m().bodyChooser().visible());
    EXPECT_EQ(popUps, 1);
}

class EraserMouseTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        m().state().seqCurr = 2;
        SceneLists& s = scene();
        s.balls = {Point{50, 50}, Point{200, 200}, Point{300, 100}};
        s.ballCurves = {CurvePath{2, {Point{1, 1}, Point{2, 2}}}};
        s.triangles = {TriangleRecord{50, 52, 255}};
        s.lines = {LineRecord{0, 0, false, {Point{100, 20}, Point{100, 300}}}};
        ASSERT_TRUE(m().store().saveFrame(2, false));
        tools().Picture1_Click(9);
        refreshes = 0;
    }
    std::string bytes() const {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll().toStdString();
    }
};

TEST_F(EraserMouseTest, APressErasesAndSavesAndTheToolStays) {
    down(1, 0, 50, 50); // the ball lies over the triangle
    up(1, 0, 50, 50);
    EXPECT_EQ(scene().balls, (BallList{Point{200, 200}, Point{300, 100}}));
    EXPECT_EQ(scene().triangles.size(), 1u);
    EXPECT_EQ(key("Frame2", "Ball0"), "200,200,");
    EXPECT_EQ(key("Frame2", "Ball1"), "300,100,");
    EXPECT_EQ(key("Frame2", "Ball2"), "<none>");
    EXPECT_EQ(key("Frame2", "Ball1curve"), "1,1,2,2,");
    EXPECT_EQ(key("Frame2", "Ball2curve"), "<none>");
    EXPECT_GT(refreshes, 0);
    EXPECT_TRUE(tools().isPressed(9));

    down(1, 0, 101, 150); // the line
    up(1, 0, 101, 150);
    EXPECT_FALSE(hasLines(scene().lines));
    EXPECT_EQ(key("Frame2", "Line0"), "<none>");
    EXPECT_TRUE(services.messages().empty());
}

TEST_F(EraserMouseTest, AMissWritesAndPaintsNothing) {
    const std::string before = bytes();
    const SceneLists lists = scene();
    down(1, 0, 250, 300);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(scene().balls, lists.balls);
    EXPECT_EQ(refreshes, 0);
}

// Without balls a click in the top-left corner hits the ball list's reset
// entry: nothing is lost, but the sequence is saved and repainted.
TEST_F(EraserMouseTest, TheResetBallInTheCornerSavesTheSequence) {
    clearBalls(scene().balls);
    clearCurves(scene().ballCurves);
    scene().triangles = {TriangleRecord{2, 5, 255}};
    scene().offPlayers[0].x = 33;
    down(1, 0, 5, 3);
    EXPECT_FALSE(hasBalls(scene().balls));
    EXPECT_EQ(scene().triangles.size(), 1u); // not examined
    EXPECT_EQ(key("Frame2", "off0"), "33,100");
    EXPECT_EQ(key("Frame2", "Triangle0"), "255,2,5,");
    EXPECT_GT(refreshes, 0);
}

TEST_F(EraserMouseTest, AFailedSaveKeepsFileAndListsAndTellsOnce) {
    scene().offPlayers[0].x = 77; // an unsaved move stays in memory
    const std::string before = bytes();
    const SceneLists lists = scene();
    QFile::setPermissions(path, QFile::ReadOwner);
    down(1, 0, 50, 50);
    up(1, 0, 50, 50);
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(scene().balls, lists.balls);
    EXPECT_EQ(scene().ballCurves, lists.ballCurves);
    EXPECT_EQ(scene().offPlayers, lists.offPlayers);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
}

} // namespace
} // namespace tf::test
