#include "anim_rig.h"

#include "animation/anim_speed.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::AnimRig;

// Three sequences: the players and the ball move a few pixels each segment;
// triangles tell the sequences apart.
std::string threeSequences(const std::string& lastExtra = "") {
    return "[Config]\r\ntxtOff0=1\r\ntxtOff1=2\r\ntxtDef0=A\r\ncourt=1\r\n"
           "[Frame1]\r\nframe=1\r\noff0=10,100\r\noff1=60,120\r\ndef0=10,200\r\n"
           "Ball0=20,50,\r\nTriangle0=255,1,1,\r\n"
           "[Frame2]\r\nframe=2\r\noff0=22,100\r\noff1=60,132\r\ndef0=13,204\r\n"
           "Ball0=26,50,\r\nTriangle0=255,2,2,\r\n"
           "[Frame3]\r\nframe=3\r\noff0=40,100\r\noff1=70,140\r\ndef0=13,210\r\n"
           "Ball0=26,44,\r\nTriangle0=255,3,3,\r\n" +
           lastExtra;
}

TEST(Playback, PlayRunsEverySegmentAndStopsOnTheLastSequence) {
    AnimRig rig(threeSequences());
    rig.anim->setTxtAnimSpeed("9");
    rig.anim->cmdAnimPlay_Click();
    EXPECT_TRUE(rig.timer.running());
    EXPECT_EQ(rig.timer.interval(), 2);
    const int ticks = rig.runToEnd();
    EXPECT_LT(ticks, 100);
    EXPECT_FALSE(rig.timer.enabled());
    EXPECT_EQ(rig.caption, "3/3");
    EXPECT_EQ(rig.anim->state().animCur, 3);
    EXPECT_EQ(rig.anim->state().animStep, 0);
    // The last frame shows the players and the ball where sequence 3 has them.
    EXPECT_EQ(rig.lists.animOffCur[0].x, 40);
    EXPECT_EQ(rig.lists.animOffCur[1].y, 140);
    EXPECT_EQ(rig.lists.animDefCur[0].y, 210);
    EXPECT_EQ(rig.lists.animBallCur[0].y, 44);
    // The last frame shows the triangles of the last segment's start
    // sequence; the editor's stay as they were.
    EXPECT_EQ(rig.lists.animTriangles[0].x, 2);
    EXPECT_FALSE(hasTriangles(rig.scene.triangles));
    // Nothing was written.
    EXPECT_TRUE(rig.services.messages().empty());
}

TEST(Playback, TheLastSequencesOwnPathsPlayAsOneMoreSegment) {
    AnimRig rig(threeSequences("off1curve=70,140,75,145,80,150,\r\n"));
    rig.anim->cmdAnimPlay_Click();
    std::vector<Point> off1;
    rig.anim->setHooks({[&] {
                            off1.push_back({rig.lists.animOffCur[1].x, rig.lists.animOffCur[1].y});
                        },
                        {}});
    rig.runToEnd();
    EXPECT_EQ(rig.anim->state().animCur, 4);
    EXPECT_EQ(rig.caption, "3/3");
    ASSERT_GE(off1.size(), 3u);
    // The extra segment: the path's points 1 and 2, then back on the stored place.
    const std::vector<Point> tail(off1.end() - 3, off1.end());
    EXPECT_EQ(tail, (std::vector<Point>{{75, 145}, {80, 150}, {70, 140}}));
    // Players without a path stand still in it.
    EXPECT_EQ(rig.lists.animOffCur[0].x, 40);
}

TEST(Playback, WithTheLoopOnTheFirstSegmentStartsInTheTickTheLastEnds) {
    AnimRig rig(threeSequences());
    rig.anim->animCheckLoop_Click();
    ASSERT_TRUE(rig.anim->state().animLoop);
    rig.anim->cmdAnimPlay_Click();
    int ticks = 0;
    while (rig.caption != "3/3" && ticks < 200) {
        rig.timer.tick();
        ++ticks;
    }
    ASSERT_EQ(rig.caption, "3/3");
    EXPECT_TRUE(rig.timer.running());
    EXPECT_EQ(rig.anim->state().animCur, 1);
    EXPECT_EQ(rig.lists.animTriangles[0].x, 1);
    rig.timer.tick();
    EXPECT_EQ(rig.caption, "1/3");
    rig.anim->animCheckLoop_Click();
    EXPECT_FALSE(rig.anim->state().animLoop);
}

TEST(Playback, TheStepAfter32200IsOne) {
    AnimRig rig("[Config]\r\ntxtOff0=1\r\ncourt=1\r\n[Frame1]\r\nframe=1\r\noff0=0,0\r\n"
                "[Frame2]\r\nframe=2\r\noff0=0,200\r\n");
    rig.anim->cmdAnimPlay_Click();
    // An end far enough away that the player is still under way at step 32200.
    rig.lists.animOffTo[0].y = 1'000'000;
    rig.anim->state().animStep = 32199;
    rig.timer.tick();
    EXPECT_EQ(rig.anim->state().animStep, 32200);
    EXPECT_FLOAT_EQ(rig.lists.animOffCur[0].y, 96600);
    rig.timer.tick();
    EXPECT_EQ(rig.anim->state().animStep, 1);
    EXPECT_FLOAT_EQ(rig.lists.animOffCur[0].y, 3);
}

TEST(Playback, SegmentButtonsChooseTheirSegment) {
    struct Case {
        const char* name;
        int curBefore;
        void (Animation::*button)();
        int cur;
        bool running;
        float off0From;
    } cases[] = {
        {"first", 2, &Animation::cmdAnimFirst_Click, 1, true, 10},
        {"prev", 2, &Animation::cmdAnimPrev_Click, 1, true, 10},
        {"prev at 1", 1, &Animation::cmdAnimPrev_Click, 1, true, 10},
        {"next", 1, &Animation::cmdAnimNext_Click, 2, true, 22},
        {"last", 1, &Animation::cmdAnimLast_Click, 2, true, 22},
        // Next in the last segment: the animation stops where it stands.
        {"next in the last", 2, &Animation::cmdAnimNext_Click, 3, false, 10},
    };
    for (const Case& c : cases) {
        AnimRig rig(threeSequences());
        rig.anim->setTxtAnimSpeed("5");
        rig.anim->state().animCur = c.curBefore;
        // Flags left by an interrupted segment do not end the new one.
        rig.anim->state().offArrived = true;
        rig.anim->state().defArrived = true;
        (rig.anim.get()->*c.button)();
        EXPECT_EQ(rig.anim->state().animCur, c.cur) << c.name;
        EXPECT_EQ(rig.anim->state().animLast, 3) << c.name;
        EXPECT_EQ(rig.timer.running(), c.running) << c.name;
        if (c.running) {
            EXPECT_FALSE(rig.anim->state().offArrived) << c.name;
            EXPECT_EQ(rig.lists.animOffFrom[0].x, c.off0From) << c.name;
            rig.timer.tick();
            EXPECT_EQ(rig.anim->state().animCur, c.cur) << c.name;
        }
    }
}

TEST(Playback, ADrawingOfOneSequenceNeverStartsTheClock) {
    AnimRig rig("[Config]\r\ntxtOff0=1\r\ncourt=1\r\n[Frame1]\r\nframe=1\r\noff0=5,5\r\n");
    for (auto button : {&Animation::cmdAnimPlay_Click, &Animation::cmdAnimFirst_Click,
                        &Animation::cmdAnimPrev_Click, &Animation::cmdAnimNext_Click,
                        &Animation::cmdAnimLast_Click}) {
        (rig.anim.get()->*button)();
        EXPECT_FALSE(rig.timer.enabled());
        EXPECT_FALSE(rig.timer.tick());
    }
}

TEST(Playback, PauseTogglesTheClockOnly) {
    AnimRig rig(threeSequences());
    rig.anim->setTxtAnimSpeed("3");
    rig.anim->cmdAnimPlay_Click();
    rig.timer.tick();
    const AnimationState before = rig.anim->state();
    rig.anim->cmdAnimPause_Click();
    EXPECT_FALSE(rig.timer.enabled());
    EXPECT_FALSE(rig.timer.tick());
    rig.anim->cmdAnimPause_Click();
    EXPECT_TRUE(rig.timer.running());
    EXPECT_EQ(rig.anim->state().animStep, before.animStep);
    rig.timer.tick();
    EXPECT_EQ(rig.anim->state().animStep, before.animStep + 1);
}

TEST(Playback, StopSwitchesTheClockOffAndAsksForSequenceOne) {
    AnimRig rig(threeSequences());
    int shown = 0;
    rig.anim->setHooks({{}, [&] { ++shown; }});
    rig.anim->cmdAnimLast_Click();
    rig.anim->cmdAnimStop_Click();
    EXPECT_FALSE(rig.timer.enabled());
    EXPECT_EQ(rig.anim->state().animCur, 1);
    EXPECT_EQ(shown, 1);
}

TEST(PlaybackSpeed, TheSpeedBoxKeepsToTheNineSpeeds) {
    struct Case {
        QString typed;
        QString shown;
        int interval;
    } cases[] = {
        {"1", "1", 120}, {"2", "2", 80},   {"3", "3", 50},   {"4", "4", 20},  {"5", "5", 10},
        {"6", "6", 9},   {"7", "7", 7},    {"8", "8", 5},    {"9", "9", 2},   {"", "3", 50},
        {"0", "3", 50},  {"12", "3", 50},  {"abc", "3", 50}, {"07", "7", 7},  {"2.6", "3", 50},
        {" 5", "5", 10}, {"3.5", "4", 20}, {"9.5", "3", 50}, {"-1", "3", 50}, {"1e99", "3", 50},
    };
    for (const Case& c : cases) {
        AnimRig rig("[Config]\r\n");
        rig.anim->setTxtAnimSpeed(c.typed);
        EXPECT_EQ(rig.anim->txtAnimSpeed(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(rig.shownSpeed, c.shown) << c.typed.toStdString();
        EXPECT_EQ(rig.timer.interval(), c.interval) << c.typed.toStdString();
    }
}

TEST(PlaybackSpeed, UpAndDownStayWithinOneToNine) {
    struct Case {
        QString start;
        bool up;
        QString shown;
        int interval;
    } cases[] = {
        {"9", true, "9", 2},
        {"1", false, "1", 120},
        {"4", true, "5", 10},
        {"4", false, "3", 50},
    };
    for (const Case& c : cases) {
        AnimRig rig("[Config]\r\n");
        rig.anim->setTxtAnimSpeed(c.start);
        rig.timer.setEnabled(true);
        c.up ? rig.anim->cmdAnimUp_Click() : rig.anim->cmdAnimDown_Click();
        EXPECT_EQ(rig.anim->txtAnimSpeed(), c.shown);
        EXPECT_EQ(rig.timer.interval(), c.interval);
        EXPECT_TRUE(rig.timer.enabled()); // the speed leaves the clock on or off
    }
    EXPECT_EQ(speedInterval(" 5"), 0); // the table knows only the exact texts
}

TEST(PlaybackClock, AnIntervalOfZeroDeliversNoTicksButKeepsTheClockOn) {
    ManualTimer timer;
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    timer.setEnabled(true);
    EXPECT_FALSE(timer.tick());
    EXPECT_TRUE(timer.enabled());
    timer.setInterval(7);
    EXPECT_TRUE(timer.tick());
    EXPECT_EQ(ticks, 1);
}

TEST(PlaybackFrame, AFramePaintsTheBallsAndTellsTheFullScreenWindow) {
    AnimRig rig(threeSequences());
    int refreshes = 0;
    int copies = 0;
    QStringList captions;
    rig.anim->setHooks({[&] { ++refreshes; }, {}});
    Animation::ViewHooks view;
    view.fullScreenActive = [] { return true; };
    view.fullScreenCaption = [&](const QString& t) { captions << t; };
    view.fullScreenFrame = [&] { ++copies; };
    rig.anim->setViewHooks(view);
    rig.anim->cmdAnimPlay_Click();
    rig.timer.tick();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(captions, QStringList{"1/3"});

    // A ball's point is 7 pixels below the centre of its disc: the ball
    // changes the frame only inside its disc of radius 7 (and its rim) around
    // (100, 100), above and below that centre.
    rig.lists.animBallCur = {PlayerRecord{0, 1000, "0"}};
    rig.anim->drawAnimFrame();
    const QImage without = rig.canvas.image().copy();
    rig.lists.animBallCur = {PlayerRecord{100, 107, "0"}};
    rig.anim->drawAnimFrame();
    const QImage with = rig.canvas.image().copy();
    int above = 0;
    int below = 0;
    for (int y = 70; y < 130; ++y) {
        for (int x = 70; x < 130; ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) {
                continue;
            }
            EXPECT_LE((x - 100) * (x - 100) + (y - 100) * (y - 100), 64) << x << "," << y;
            above += y < 97 ? 1 : 0;
            below += y > 103 ? 1 : 0;
        }
    }
    EXPECT_GT(above, 5);
    EXPECT_GT(below, 5);
}

TEST(PlaybackFrame, AFramePaintsTheSegmentsTrianglesNotTheEditors) {
    AnimRig rig(threeSequences());
    rig.anim->cmdAnimPlay_Click();
    rig.anim->drawAnimFrame();
    const QImage segment = rig.canvas.image().copy();
    const TriangleRecord red{150, 150, rgb(255, 0, 0)};
    rig.scene.triangles = {red};
    rig.anim->drawAnimFrame();
    EXPECT_EQ(rig.canvas.image(), segment);
    rig.lists.animTriangles = {red};
    rig.anim->drawAnimFrame();
    EXPECT_NE(rig.canvas.image(), segment);
}

TEST(PlaybackFrame, TheFirstOffensePlayersLabelChoosesFiguresOrTokensForTheSide) {
    AnimRig rig(threeSequences());
    rig.state.courtColor = rgb(200, 200, 200);
    rig.state.colorOff = rgb(255, 0, 0);
    rig.state.colorOffFont = kWhite;
    rig.lists.animOffCur = {PlayerRecord{50, 60, "0"}, PlayerRecord{120, 90, "7"}};
    rig.lists.animDefCur = {PlayerRecord{}};
    rig.lists.animBallCur = {PlayerRecord{}};
    const auto frame = [&](int bodyType, const char* firstLabel) {
        rig.state.bodyType = bodyType;
        rig.lists.animOffCur[0].txt = firstLabel;
        rig.anim->drawAnimFrame();
        return rig.canvas.image().copy();
    };
    const QImage tokens = frame(0, "0");
    EXPECT_EQ(tokens.pixel(63, 66), qRgb(255, 0, 0)); // a red disc in the cell at (50, 60)
    EXPECT_EQ(frame(1, "0"), tokens); // labelled "0": tokens, also in a figure drawing
    const QImage tokensLabelled = frame(0, "5");
    EXPECT_NE(frame(1, "5"), tokensLabelled); // body figures
}

} // namespace
} // namespace tf
