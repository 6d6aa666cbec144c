/*
 * Checks the full-screen animation window in two layers. First come the pure layout functions: the
 * toolbar, the exit hint, the enlarged canvas, the brand word and the pixel-repeating stretch.
 * Then come the main and full-screen windows, driven through a ManualTimer that advances only when
 * a test calls tick. The Windows fixture loads a copy of five.rzf into the main window, and most
 * window tests open the full-screen window through the main window's menu action. ScriptedServices
 * records each message box and answers with replies queued before the click that shows it.
 */
#include "editor/canvas_widget.h"
#include "editor/frm_main.h"
#include "editor/frm_main_full_screen.h"
#include "editor/full_screen_layout.h"

#include "platform/scripted_services.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tf {
namespace {

// --- the full-screen layout ---------------------------------------------------

TEST(FullScreenLayout, TheToolbarStandsTwoOrThreeOfItsHeightsAboveTheHint) {
    // The toolbar is centred, (1024 - 332) / 2 = 346, and its top sits a whole number of its
    // 40-pixel heights above the hint. At a height of 610 the gap is 550 - 470 = 80, two heights;
    // at 611 it is 550 - 430 = 120 and at 768 it is 700 - 580 = 120, three heights.
    const QSize toolbar(332, 40);
    EXPECT_EQ(exitHintTop(610, 19.5), 552); // 610 - 58.5, half to even
    EXPECT_EQ(toolbarPlace(1024, 610, 550, toolbar), QPoint(346, 470));
    EXPECT_EQ(toolbarPlace(1024, 611, 550, toolbar), QPoint(346, 430));
    EXPECT_EQ(toolbarPlace(800, 768, 700, toolbar), QPoint(234, 580));
}

TEST(FullScreenLayout, TheCanvasIsEnlargedWhereThereIsRoom) {
    // The expected rectangles agree with centring the unrounded scaled size. For example 361 × 1.4
    // = 505.4 gives a width of 505 and x = (1024 - 505.4) / 2 = 259.3, so 259; y = (600 - 462) / 2
    // = 69.
    struct Case {
        const char* name;
        int innerWidth, toolbarTop;
        QSize canvas;
        bool fits;
        double scale;
        bool oneToOne;
        QRect rect;
    } cases[] = {
        // Room for 1.4 times the narrow canvas: 462 high, centred above the toolbar.
        {"1024 wide", 1024, 600, {361, 330}, true, 1.4, false, {259, 69, 505, 462}},
        // 1.4 and 1.3 do not fit above a toolbar at 400; 1.2 does.
        {"1024 lowered", 1024, 400, {361, 330}, true, 1.2, false, {295, 2, 433, 396}},
        {"800 wide", 800, 600, {361, 330}, true, 1.0, true, {220, 135, 361, 330}},
        {"810 wide", 810, 600, {361, 330}, true, 1.4, false, {152, 69, 505, 462}},
        {"wide canvas", 1024, 600, {530, 290}, true, 1.0, true, {247, 155, 530, 290}},
        {"1.0 lowered", 800, 300, {361, 330}, true, 0.9, false, {238, 2, 325, 297}},
        {"no room", 1024, 30, {361, 330}, false, 0.1, false, {}},
    };
    // Scale is checked for every case, including 0.1 where nothing fits; oneToOne and the
    // rectangle only where the canvas fits. Note that 800 wide keeps 1.0 while 810 wide already
    // takes 1.4.
    for (const Case& c : cases) {
        const RenderSurface r = fitRenderSurface(c.innerWidth, c.toolbarTop, c.canvas);
        EXPECT_EQ(r.fits, c.fits) << c.name;
        EXPECT_DOUBLE_EQ(r.scale, c.scale) << c.name;
        if (c.fits) {
            EXPECT_EQ(r.oneToOne, c.oneToOne) << c.name;
            EXPECT_EQ(r.rect, c.rect) << c.name;
        }
    }
}

TEST(FullScreenLayout, TheBrandWordShrinksToItsMarginOrIsLeftOut) {
    // A word 6 pixels wide a point and 1.5 high.
    const auto measure = [](double points) { return QSizeF(points * 6, points * 1.5); };
    const QSize toolbar(332, 40);
    // At 20 points the word is 120 × 30 pixels. It is centred in the 346-pixel margin left of the
    // toolbar and placed the same distance past the toolbar's right edge. Its top is 15, half its
    // height, above 430 + 20.
    BrandPlacement wide = placeBrandWord(1024, {346, 430}, toolbar, measure);
    ASSERT_TRUE(wide.shown);
    EXPECT_EQ(wide.points, 20);
    EXPECT_EQ(wide.leftX, 113);        // (346 - 120) / 2
    EXPECT_EQ(wide.rightX, 678 + 113); // (332 + 1024) / 2 + xl
    EXPECT_EQ(wide.y, 435);            // 430 + 20 - 15
    // With a 49-pixel margin the word shrinks to 8 points, 48 pixels wide; with a 44-pixel margin
    // it is left out.
    BrandPlacement smaller = placeBrandWord(430, {49, 430}, toolbar, measure);
    ASSERT_TRUE(smaller.shown);
    EXPECT_EQ(smaller.points, 8);
    BrandPlacement none = placeBrandWord(420, {44, 430}, toolbar, measure);
    EXPECT_FALSE(none.shown);
}

TEST(FullScreenLayout, TheStretchedFrameRepeatsPixels) {
    // Each source pixel fills a 2 × 2 block of the 4 × 2 result, so (1, 1) is still red from (0,
    // 0) and (2, 0) is blue from (1, 0).
    QImage frame(2, 1, QImage::Format_RGB32);
    frame.setPixel(0, 0, qRgb(255, 0, 0));
    frame.setPixel(1, 0, qRgb(0, 0, 255));
    const QImage big = stretchFrame(frame, QSize(4, 2));
    EXPECT_EQ(big.size(), QSize(4, 2));
    EXPECT_EQ(big.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(big.pixel(2, 0), qRgb(0, 0, 255));
}

// --- the windows ----------------------------------------------------------------

struct Windows : ::testing::Test {
    // Each test works on its own copy of the sample file in a temporary directory, given owner
    // read and write, so saves and permission changes never touch the test data.
    void SetUp() override {
        path = dir.filePath("play.rzf");
        QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        main = std::make_unique<frmMain>(services, UiLanguage{}, path.toStdString(), false);
        main->Form_Load();
    }
    // dynamic_cast on a reference throws std::bad_cast if the model's timer is not a ManualTimer,
    // so the test fails instead of waiting on a real clock.
    ManualTimer& clock() { return dynamic_cast<ManualTimer&>(main->model().Timer1()); }
    QToolButton* mainButton(const char* name) {
        return main->findChild<QToolButton*>(QString::fromLatin1(name));
    }
    frmMainFullScreen* openFullScreen() {
        main->action("mnuViewFullScreenAnimation")->trigger();
        return main->fullScreen();
    }
    // Ticks until the animation stops its timer and returns the count; the 10000 cap ends a
    // playback that never stops instead of hanging the test.
    int runToEnd() {
        int ticks = 0;
        while (clock().running() && ticks < 10000) {
            clock().tick();
            ++ticks;
        }
        return ticks;
    }

    QTemporaryDir dir;
    QString path;
    ScriptedServices services;
    std::unique_ptr<frmMain> main;
};

TEST_F(Windows, PlayInTheMainWindowRunsToTheLastSequence) {
    // The sample opens at speed 3, which the clock shows as an interval of 50.
    EXPECT_EQ(main->txtAnimSpeed()->text(), "3");
    EXPECT_EQ(clock().interval(), 50);
    for (const char* name :
         {"cmdAnimFirst", "cmdAnimPrev", "cmdAnimPlay", "cmdAnimPause", "cmdAnimStop",
          "cmdAnimNext", "cmdAnimLast", "cmdAnimUp", "cmdAnimDown", "animCheckLoop"}) {
        ASSERT_NE(mainButton(name), nullptr) << name;
        EXPECT_TRUE(mainButton(name)->isEnabled()) << name;
    }
    // Up raises the speed to 4 before play, so the run also shows playback reaching the last frame
    // at a changed speed.
    mainButton("cmdAnimUp")->click();
    EXPECT_EQ(main->txtAnimSpeed()->text(), "4");
    mainButton("cmdAnimPlay")->click();
    EXPECT_TRUE(main->model().timerEnabled());
    runToEnd();
    EXPECT_EQ(main->animlblFrameCurr()->text(), "5/5");
    EXPECT_EQ(main->model().anim().animOffCur[0].x, 50);
    // The window shows the last frame.
    EXPECT_EQ(main->pic()->shownImage(), main->model().canvas().image());
}

TEST_F(Windows, TypingInTheSpeedBoxKeepsItToTheNineSpeeds) {
    QLineEdit* box = main->txtAnimSpeed();
    // Typing "12" over the selection leaves the box at 3, since 12 is not one of the nine speeds;
    // "8" is accepted and sets an interval of 5.
    box->selectAll();
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->text(), "3");
    box->selectAll();
    QTest::keyClicks(box, "8");
    EXPECT_EQ(box->text(), "8");
    EXPECT_EQ(clock().interval(), 5);
}

TEST_F(Windows, StopDuringPlaybackShowsSequenceOneAsSaved) {
    // Last and two ticks leave playback running. Stop must end it and reload sequence 1 from the
    // file, so the unsaved x = 99 gives way to the saved 10 and the triangle is back at x = 1,
    // with no message shown.
    main->model().scene().offPlayers[0].x = 99; // not saved
    mainButton("cmdAnimLast")->click();
    clock().tick();
    clock().tick();
    mainButton("cmdAnimStop")->click();
    EXPECT_FALSE(main->model().timerEnabled());
    EXPECT_EQ(main->model().state().seqCurr, 1);
    EXPECT_EQ(main->txtSeq()->text(), "1 of 5");
    EXPECT_EQ(main->model().scene().offPlayers[0].x, 10);
    EXPECT_EQ(main->model().scene().triangles[0].x, 1);
    EXPECT_TRUE(services.messages().empty());
}

// In five.rzf the triangle of sequence k stands at (k, k).
TEST_F(Windows, ASaveDuringOrAfterPlaybackWritesTheShownSequenceAsItWas) {
    // The file's bytes before any playback are the reference that each later save is compared
    // with.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();
    const auto fileNow = [&] {
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        return bytes;
    };
    ASSERT_EQ(main->model().state().seqCurr, 1);
    const QImage sequenceOne = main->model().canvas().image();

    // Paused in the segment from sequence 3.
    mainButton("cmdAnimPlay")->click();
    // Ticks until the animation's current index reaches 3 or the clock stops; the check after it
    // confirms the frame shows sequence 3's triangle.
    while (main->model().animation().state().animCur < 3 && clock().running()) {
        clock().tick();
    }
    ASSERT_EQ(main->model().anim().animTriangles[0].x, 3);
    mainButton("cmdAnimPause")->click();
    // A save while paused must leave the file byte for byte as it was, because the scene being
    // saved is sequence 1 and not the animated frame.
    main->model().sequences().seqSave_Click();
    EXPECT_EQ(fileNow(), saved) << "saved while paused";

    // Played to its end: the last frame shows sequence 4's triangle.
    mainButton("cmdAnimPlay")->click();
    runToEnd();
    ASSERT_EQ(main->model().anim().animTriangles[0].x, 4);
    main->model().sequences().seqSave_Click();
    EXPECT_EQ(fileNow(), saved) << "saved after playback";
    // After playback the editor's lists still hold sequence 1, and a repaint gives back exactly
    // the image taken before play.
    EXPECT_EQ(main->model().scene().triangles[0].x, 1);
    EXPECT_EQ(main->model().state().seqCurr, 1);
    // The editor's repaint shows sequence 1 with its own triangle.
    main->model().redrawPic();
    EXPECT_EQ(main->model().canvas().image(), sequenceOne);
}

TEST_F(Windows, TheFullScreenWindowCoversTheScreenAndMirrorsEveryFrame) {
    // Opening full screen sets speed 7 in both boxes and an interval of 7, and the window has no
    // frame.
    frmMainFullScreen* full = openFullScreen();
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isVisible());
    EXPECT_TRUE(full->fullScreenActive());
    EXPECT_EQ(full->txtAnimSpeed()->text(), "7");
    EXPECT_EQ(main->txtAnimSpeed()->text(), "7");
    EXPECT_EQ(clock().interval(), 7);
    EXPECT_EQ(full->windowFlags() & Qt::FramelessWindowHint, Qt::FramelessWindowHint);

    // Each frame, enlarged to the picture's size, is what the window shows.
    const auto showsTheFrame = [&] {
        // Both sides are converted to RGB32 so that a difference in pixel format alone does not
        // fail the comparison.
        const QImage frame = stretchFrame(main->model().canvas().image(), full->pic()->size());
        return full->picImage().convertToFormat(QImage::Format_RGB32) ==
               frame.convertToFormat(QImage::Format_RGB32);
    };
    full->button("cmdAnimPlay")->click();
    QImage previous = main->model().canvas().image();
    // Each of six ticks changes the canvas and is mirrored in the window; all six still fall in
    // the first segment, so the label stays at 1/5.
    for (int tick = 1; tick <= 6; ++tick) {
        clock().tick();
        ASSERT_NE(main->model().canvas().image(), previous) << "tick " << tick;
        previous = main->model().canvas().image();
        EXPECT_TRUE(showsTheFrame()) << "tick " << tick;
    }
    EXPECT_EQ(full->animlblFrameCurr()->text(), "1/5");
    EXPECT_EQ(full->picImage().size(), full->pic()->size());
    runToEnd();
    EXPECT_TRUE(showsTheFrame());
    EXPECT_EQ(full->animlblFrameCurr()->text(), "5/5");
    EXPECT_EQ(main->animlblFrameCurr()->text(), "5/5");
}

TEST_F(Windows, TheFullScreenSpeedBoxDrivesTheMainOne) {
    frmMainFullScreen* full = openFullScreen();
    ASSERT_NE(full, nullptr);
    QLineEdit* box = full->txtAnimSpeed();
    // "3.5" stays as typed in the full-screen box while the main box shows 4; text that is not a
    // number falls back to 3 in both boxes.
    box->setText("3.5");
    EXPECT_EQ(box->text(), "3.5");
    EXPECT_EQ(main->txtAnimSpeed()->text(), "4");
    box->setText("abc");
    EXPECT_EQ(box->text(), "3");
    EXPECT_EQ(main->txtAnimSpeed()->text(), "3");
    box->setText("1");
    // Down at 1 and Up at 9 leave the speed unchanged, keeping it within 1 to 9; Up from 4 gives 5
    // and an interval of 10.
    full->button("cmdAnimDown")->click();
    EXPECT_EQ(box->text(), "1");
    EXPECT_EQ(main->txtAnimSpeed()->text(), "1");
    box->setText("9");
    full->button("cmdAnimUp")->click();
    EXPECT_EQ(box->text(), "9");
    EXPECT_EQ(main->txtAnimSpeed()->text(), "9");
    box->setText("4");
    full->button("cmdAnimUp")->click();
    EXPECT_EQ(box->text(), "5");
    EXPECT_EQ(main->txtAnimSpeed()->text(), "5");
    EXPECT_EQ(clock().interval(), 10);
}

TEST_F(Windows, EscClosesFromAButtonButNotFromTheSpeedBox) {
    frmMainFullScreen* full = openFullScreen();
    ASSERT_NE(full, nullptr);
    full->button("cmdAnimPlay")->click();
    clock().tick();
    // Esc in the speed box stays with the box and the window remains open. Esc on a toolbar button
    // closes the window, stops the timer and returns the editor to sequence 1.
    QTest::keyClick(full->txtAnimSpeed(), Qt::Key_Escape);
    EXPECT_TRUE(full->isVisible());
    QTest::keyClick(full->button("cmdAnimNext"), Qt::Key_Escape);
    EXPECT_FALSE(full->isVisible());
    EXPECT_FALSE(main->model().timerEnabled());
    EXPECT_EQ(main->model().state().seqCurr, 1);
    // The closed window is deleted later; fullScreen() returns null only once the deferred deletes
    // are delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->fullScreen(), nullptr);
}

TEST_F(Windows, AClickOnTheWindowOrItsToolbarAsksToExit) {
    frmMainFullScreen* full = openFullScreen();
    ASSERT_NE(full, nullptr);
    // Clicks on the picture, on a toolbar button and on the frame label raise no question.
    QTest::mouseClick(full->pic(), Qt::LeftButton);
    QTest::mouseClick(full->button("cmdAnimPause"), Qt::LeftButton);
    QTest::mouseClick(full->animlblFrameCurr(), Qt::LeftButton);
    EXPECT_TRUE(services.messages().empty());

    // The answer must be queued before the click that shows the question; No keeps the window
    // open.
    services.queueMessageAnswer(MsgAnswer::No);
    QTest::mouseClick(full->pToolAnim(), Qt::LeftButton, {}, QPoint(325, 35));
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Exit?");
    EXPECT_EQ(services.messages()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::None);
    EXPECT_TRUE(full->isVisible());

    services.queueMessageAnswer(MsgAnswer::Yes);
    // A click on the window itself, with Yes queued, shows a second question and closes the
    // window.
    QTest::mouseClick(full, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(services.messages().size(), 2u);
    EXPECT_FALSE(full->isVisible());
}

TEST_F(Windows, AWindowTooLowForThePictureSaysSoAndCloses) {
    // A QPointer turns null when the window is deleted, which is how the test sees it go.
    QPointer<frmMainFullScreen> full = openFullScreen();
    ASSERT_FALSE(full.isNull());
    // At 120 high there is no room for the picture, which gives one critical message; the window
    // is then deleted once posted events and deferred deletes are processed.
    full->resize(1024, 120);
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Can't create render surface.");
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(full.isNull());
    EXPECT_EQ(main->model().state().seqCurr, 1);
}

TEST_F(Windows, AScreenTooLowForThePictureSaysSoOnceAndTheWindowCloses) {
    // Not even a tenth of a canvas this high fits above the toolbar, so the
    // load's layout fails, and the window's first resize must not say it again.
    PictureSurface tall(361, 20000);
    // The window is built by hand against a 361 × 20000 picture so that layout already fails in
    // Form_Load; WA_DeleteOnClose makes the close that follows delete it.
    QPointer<frmMainFullScreen> full =
        new frmMainFullScreen(main->model().animation(), tall, services, main.get());
    full->setAttribute(Qt::WA_DeleteOnClose, true);
    full->Form_Load();
    full->showFullScreen();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Exactly one message is allowed across the load and the first resize triggered by
    // showFullScreen.
    ASSERT_EQ(services.messages().size(), 1u);
    EXPECT_EQ(services.messages()[0].text, "Can't create render surface.");
    EXPECT_EQ(services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(full.isNull());
    EXPECT_EQ(main->model().state().seqCurr, 1);
}

TEST_F(Windows, ClosingTheMainWindowClosesTheFullScreenWindow) {
    QPointer<frmMainFullScreen> full = openFullScreen();
    ASSERT_FALSE(full.isNull());
    // Closing the main window destroys the full-screen window at once, without any deferred
    // deletes being sent.
    main->close();
    EXPECT_TRUE(full.isNull());
}

} // namespace
} // namespace tf
