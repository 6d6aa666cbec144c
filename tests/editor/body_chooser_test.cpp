/*
 * Tests BodyChooser, which records the side tag, index and position of the player a body pop-up is
 * open for, and BodyChooserPanel, the widget that follows it. open shows the chooser and retargets
 * it. pBodyTool_Click with button 0 returns false and leaves the chooser open. Buttons 2 to 4 here
 * return true and close it, setting the target's body to the button number minus one when that
 * player exists. The changed callback runs on each open and close, and that is how the panel keeps
 * its visibility and position in step.
 */
#include "editor/body_chooser.h"
#include "editor/body_chooser_panel.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace tf {
namespace {

SceneLists fivePlayersEachSide() {
    SceneLists scene;
    // Five records per side, each with body 0, so any body set by a click stands out.
    scene.offPlayers.assign(5, PlayerRecord{10, 10, "1", 0, 90, 0});
    scene.defPlayers.assign(5, PlayerRecord{10, 10, "2", 0, 90, 0});
    return scene;
}

TEST(BodyChooser, ClosedAtStartWithEmptyTags) {
    BodyChooser chooser;
    EXPECT_FALSE(chooser.visible());
    EXPECT_EQ(chooser.sideTag(), "");
    EXPECT_EQ(chooser.indexTag(), "");
}

TEST(BodyChooser, AButtonSetsTheBodyAndCloses) {
    SceneLists scene = fivePlayersEachSide();
    BodyChooser chooser;
    int changes = 0;
    chooser.setChanged([&] { ++changes; });
    chooser.open("off", 4, QPoint(120, 80));
    EXPECT_TRUE(chooser.visible());
    EXPECT_EQ(chooser.position(), QPoint(120, 80));
    EXPECT_EQ(chooser.sideTag(), "off");
    EXPECT_EQ(chooser.indexTag(), "4");

    // Button 3 gives body 2 to offense player 4 only; the changed callback ran twice, once on open
    // and once on close.
    EXPECT_TRUE(chooser.pBodyTool_Click(3, scene));
    EXPECT_EQ(scene.offPlayers[4].body, 2);
    EXPECT_EQ(scene.defPlayers[4].body, 0);
    EXPECT_FALSE(chooser.visible());
    EXPECT_EQ(chooser.sideTag(), "");
    EXPECT_EQ(chooser.indexTag(), "");
    EXPECT_EQ(changes, 2);
}

TEST(BodyChooser, TheTopPanelClickDoesNothing) {
    SceneLists scene = fivePlayersEachSide();
    BodyChooser chooser;
    chooser.open("def", 1, QPoint(5, 5));
    // Button 0 is the panel itself: it returns false and leaves the chooser open on the same
    // target.
    EXPECT_FALSE(chooser.pBodyTool_Click(0, scene));
    EXPECT_TRUE(chooser.visible());
    EXPECT_EQ(chooser.indexTag(), "1");
}

TEST(BodyChooser, ASecondOpenRetargets) {
    SceneLists scene = fivePlayersEachSide();
    BodyChooser chooser;
    chooser.open("off", 2, QPoint(10, 10));
    chooser.open("def", 3, QPoint(40, 60));
    EXPECT_EQ(chooser.position(), QPoint(40, 60));
    // Only the latest open counts: button 4 sets defense player 3 to body 3 and leaves offense
    // player 2 untouched.
    EXPECT_TRUE(chooser.pBodyTool_Click(4, scene));
    EXPECT_EQ(scene.defPlayers[3].body, 3);
    EXPECT_EQ(scene.offPlayers[2].body, 0);
}

TEST(BodyChooser, TheFirstAndTheLastPlayerOfEachSideAreTargets) {
    for (const char* side : {"off", "def"}) {
        // With twelve players per side, indexes 0 and 11 are both valid targets, and no other
        // record on either side changes.
        for (int index : {0, 11}) {
            SCOPED_TRACE(std::string(side) + " " + std::to_string(index));
            SceneLists scene;
            scene.offPlayers.assign(12, PlayerRecord{10, 10, "1", 0, 90, 0});
            scene.defPlayers.assign(12, PlayerRecord{10, 10, "2", 0, 90, 0});
            BodyChooser chooser;
            chooser.open(side, index, QPoint(0, 0));
            EXPECT_TRUE(chooser.pBodyTool_Click(4, scene));
            const PlayerList& chosen =
                std::string(side) == "off" ? scene.offPlayers : scene.defPlayers;
            for (int i = 0; i < 12; ++i) {
                EXPECT_EQ(chosen[static_cast<std::size_t>(i)].body, i == index ? 3 : 0) << i;
            }
            const PlayerList& other =
                std::string(side) == "off" ? scene.defPlayers : scene.offPlayers;
            for (const PlayerRecord& p : other) {
                EXPECT_EQ(p.body, 0);
            }
        }
    }
}

TEST(BodyChooser, TargetsOutOfRangeOnlyClose) {
    // 12 and 7 lie past the five players and -1 before them; the click still reports handled and
    // closes the chooser, but no body changes.
    for (int index : {12, 7, -1}) {
        SceneLists scene = fivePlayersEachSide();
        BodyChooser chooser;
        chooser.open("off", index, QPoint(0, 0));
        EXPECT_TRUE(chooser.pBodyTool_Click(2, scene)) << index;
        EXPECT_FALSE(chooser.visible());
        for (const PlayerRecord& p : scene.offPlayers) {
            EXPECT_EQ(p.body, 0);
        }
    }
}

TEST(BodyChooserPanel, FollowsTheChooserAndForwardsClicks) {
    QWidget client;
    client.resize(400, 400);
    BodyChooser chooser;
    BodyChooserPanel panel(chooser, &client);
    chooser.setChanged([&] { panel.follow(); });
    std::vector<int> clicks;
    panel.onClick = [&](int index) { clicks.push_back(index); };
    client.show();
    // The panel is 105 × 33 and hidden until the chooser opens. Button n sits at x = 4 + 24 (n -
    // 1), so button 4 spans x 76 to 95.
    EXPECT_EQ(panel.size(), QSize(105, 33));
    EXPECT_TRUE(panel.isHidden());
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(panel.button(n)->geometry(), QRect(4 + 24 * (n - 1), 4, 20, 20));
        EXPECT_FALSE(panel.button(n)->icon().isNull());
    }

    chooser.open("off", 0, QPoint(150, 90));
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.pos(), QPoint(150, 90));
    QTest::mouseClick(panel.button(2), Qt::LeftButton);
    // A click on the panel at (100, 30), past the last button, forwards 0, the value the chooser
    // treats as the panel itself.
    QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(100, 30));
    EXPECT_EQ(clicks, (std::vector<int>{2, 0}));

    SceneLists scene;
    // Closing through the chooser hides the panel by way of the changed callback, even with an
    // empty scene.
    chooser.pBodyTool_Click(2, scene);
    EXPECT_TRUE(panel.isHidden());
}

} // namespace
} // namespace tf
