// The main window's canvas tools through real widget events: the toolbox's
// buttons, presses with modifiers, moves with the buttons held and Esc.

#include "editor/canvas_widget.h"
#include "editor/frm_main.h"
#include "editor/toolbox_panel.h"

#include "platform/scripted_services.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tf {
namespace {

class FrmMainCanvas : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = dir.filePath("play.rzf");
        ASSERT_TRUE(QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        window = std::make_unique<frmMain>(services, UiLanguage{}, path.toStdString(), false);
        window->Form_Load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window->close(); }

    void clickTool(int index) {
        QTest::mouseClick(window->pToolbox()->Picture1(index), Qt::LeftButton, {}, QPoint(10, 10));
    }
    // Sends a mouse event to the canvas as the window system would.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers, QPointF at) {
        QWidget* pic = window->pic();
        QMouseEvent e(type, at, pic->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(pic, &e);
    }
    MainWindowModel& model() { return window->model(); }

    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<frmMain> window;
};

TEST_F(FrmMainCanvas, ViewToolBoxShowsItAndItsCloseButtonHidesIt) {
    QAction* item = window->action("mnuViewToolBox");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(window->pToolbox()->isVisible());
    item->trigger();
    EXPECT_TRUE(window->pToolbox()->isVisible());
    // Nothing of it is cut off: every button lies inside the panel, the
    // panel inside the window beside the canvas.
    for (int i = 0; i < ToolboxPanel::kButtons; ++i) {
        EXPECT_TRUE(
            window->pToolbox()->rect().contains(window->pToolbox()->Picture1(i)->geometry()))
            << i;
        EXPECT_FALSE(window->pToolbox()->Picture1(i)->toolTip().isEmpty());
    }
    EXPECT_LE(window->pToolbox()->geometry().right(), window->pic()->geometry().left());
    EXPECT_EQ(window->pToolbox()->Picture1(8)->toolTip(),
              "Shadow-click and move mouse and click to finish.");
    QTest::mouseClick(window->pToolbox()->cmdToolBox1Close(), Qt::LeftButton);
    EXPECT_FALSE(window->pToolbox()->isVisible());
}

TEST_F(FrmMainCanvas, ButtonClicksShowTheirPressedIcon) {
    window->action("mnuViewToolBox")->trigger();
    clickTool(6);
    EXPECT_EQ(model().editing().toolCurr, 6);
    EXPECT_EQ(
        window->pToolbox()->Picture1(6)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        Toolbox::toolIcon(6, true).convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(window->pStatus()->text(), "Click to drop a triagle.");
    clickTool(6);
    EXPECT_EQ(model().editing().toolCurr, -1);
}

TEST_F(FrmMainCanvas, ADoubleClickOnAToolButtonIsOneClick) {
    window->action("mnuViewToolBox")->trigger();
    // The window system delivers a double click as press, release, the
    // double-click event and release.
    const auto doubleClick = [this](int index) {
        QWidget* b = window->pToolbox()->Picture1(index);
        const QPointF at(10, 10);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent e(type, at, b->mapToGlobal(at), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(b, &e);
        }
    };
    SceneLists& scene = model().scene();
    for (int tool : {5, 6}) {
        SCOPED_TRACE(tool);
        const BallList balls = scene.balls;
        const TriangleList triangles = scene.triangles;
        doubleClick(tool);
        EXPECT_EQ(model().toolbox().pressedTool(), tool);
        EXPECT_EQ(model().editing().toolCurr, tool);
        EXPECT_EQ(scene.balls.size() + scene.triangles.size(), balls.size() + triangles.size() + 1);
        clickTool(tool); // a later single click still releases it
        EXPECT_EQ(model().toolbox().pressedTool(), -1);
    }
}

TEST_F(FrmMainCanvas, LineByEventsAltFinishesAndEscDrops) {
    window->action("mnuViewToolBox")->trigger();
    clickTool(0);
    clearLines(model().scene().lines);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {10.5, 20});
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, {10.5, 20});
    send(QEvent::MouseMove, Qt::NoButton, {}, {}, {40, 40});
    EXPECT_EQ(window->pStatus()->text(),
              " (40,40) -Linear line.Use Esc to cancel,Alt+Click or Right Click to finish line");
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton,
         Qt::ShiftModifier | Qt::AltModifier, {50, 60});
    EXPECT_TRUE(model().editing().lineDrawing);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier, {90, 90});
    EXPECT_FALSE(model().editing().lineDrawing);
    ASSERT_EQ(model().scene().lines.size(), 1u);
    EXPECT_EQ(model().scene().lines[0].pts, (std::vector<Point>{{10.5f, 20}, {50, 60}}));

    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {100, 100});
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {120, 100});
    EXPECT_EQ(model().scene().lines.size(), 2u);
    window->pic()->setFocus();
    QTest::keyClick(window->pic(), Qt::Key_Escape);
    EXPECT_FALSE(model().editing().lineDrawing);
    EXPECT_EQ(model().scene().lines.size(), 1u);

    // Esc with the focus elsewhere in the window reaches the line input too.
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {100, 100});
    window->CheckCurve()->setFocus();
    QTest::keyClick(window->CheckCurve(), Qt::Key_Escape);
    EXPECT_FALSE(model().editing().lineDrawing);
    EXPECT_EQ(model().scene().lines.size(), 1u);
}

TEST_F(FrmMainCanvas, DragWithTheLeftButtonHeldAndCurveBoxGoesToTheModel) {
    // Offense player 1 of the drawing stands at (60, 120).
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {70, 130});
    EXPECT_EQ(model().editing().dragOff, 1);
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, {100, 150});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, {5000, 150}); // outside: ignored
    send(QEvent::MouseButtonRelease, Qt::LeftButton, {}, {}, {100, 150});
    EXPECT_EQ(model().scene().offPlayers[1].x, 90);
    EXPECT_EQ(model().scene().offPlayers[1].y, 140);
    EXPECT_EQ(model().editing().dragOff, -1);

    window->CheckCurve()->setChecked(true);
    EXPECT_TRUE(model().editing().checkCurve);
    EXPECT_FALSE(model().editing().lineCurved);
}

TEST(CanvasWidgetArguments, ButtonsModifiersAndKeys) {
    EXPECT_EQ(CanvasWidget::buttonOf(Qt::LeftButton), 1);
    EXPECT_EQ(CanvasWidget::buttonOf(Qt::RightButton), 2);
    EXPECT_EQ(CanvasWidget::buttonOf(Qt::MiddleButton), 4);
    EXPECT_EQ(CanvasWidget::buttonMaskOf(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(CanvasWidget::buttonMaskOf(Qt::RightButton), 2);
    EXPECT_EQ(CanvasWidget::buttonMaskOf(Qt::NoButton), 0);
    EXPECT_EQ(CanvasWidget::shiftMaskOf(Qt::AltModifier), 4);
    EXPECT_EQ(CanvasWidget::shiftMaskOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(CanvasWidget::shiftMaskOf(Qt::ControlModifier), 2);
    EXPECT_EQ(CanvasWidget::keyCodeOf(Qt::Key_Escape), 27);
    EXPECT_EQ(CanvasWidget::keyCodeOf(Qt::Key_A), 65);
    EXPECT_EQ(CanvasWidget::keyCodeOf(Qt::Key_F4), 0);
}

} // namespace
} // namespace tf
