// The body chooser in the main window, through real widget events.

#include "editor/body_chooser_panel.h"
#include "editor/canvas_widget.h"
#include "editor/frm_main.h"

#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace tf {
namespace {

// The small five-sequence drawing with body figures: offense player 0 stands
// at (10, 100) facing up (angle 90), its core rx 17 to 32, ry 20 to 35.
class FrmMainBodyFigures : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = dir.filePath("play.rzf");
        ASSERT_TRUE(QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        WritePrivateProfileStringA("Config", "bodyType", "1", path.toLocal8Bit().constData());
        window = std::make_unique<frmMain>(services, UiLanguage{}, path.toStdString(), false);
        window->Form_Load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override { window->close(); }

    void press(Qt::MouseButton button, QPointF at) {
        QWidget* pic = window->pic();
        QMouseEvent down(QEvent::MouseButtonPress, at, pic->mapToGlobal(at), button, button, {});
        QApplication::sendEvent(pic, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, pic->mapToGlobal(at), button, {}, {});
        QApplication::sendEvent(pic, &up);
    }
    MainWindowModel& model() { return window->model(); }

    QTemporaryDir dir;
    ScriptedServices services;
    std::unique_ptr<frmMain> window;
};

TEST_F(FrmMainBodyFigures, RightPressOnACoreShowsTheChooserWhoseButtonSetsTheBody) {
    ASSERT_EQ(model().state().bodyType, 1);
    BodyChooserPanel* panel = window->pBodyTool();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());

    press(Qt::RightButton, QPointF(35, 127));
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(35, 127)); // canvas position taken in the client area
    EXPECT_EQ(panel->size(), QSize(105, 33));
    EXPECT_TRUE(panel->parentWidget()->rect().contains(panel->geometry()));

    QTest::mouseClick(panel->button(3), Qt::LeftButton);
    EXPECT_EQ(model().scene().offPlayers[0].body, 2);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(model().bodyChooser().sideTag().empty());
}

TEST_F(FrmMainBodyFigures, TheChooserStaysWholeInsideTheWindow) {
    model().scene().offPlayers[0].x = 300;
    model().scene().offPlayers[0].y = 270;
    press(Qt::RightButton, QPointF(325, 297));
    BodyChooserPanel* panel = window->pBodyTool();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->parentWidget()->rect().contains(panel->geometry()));
    EXPECT_EQ(model().bodyChooser().position(), QPoint(325, 297));
}

} // namespace
} // namespace tf
