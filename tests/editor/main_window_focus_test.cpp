// The main window as a desktop window: the sequence counter is a display only,
// a click on the canvas brings the keyboard back to the canvas (so that the
// window's shortcuts work after any other control had the focus), and the
// court gives the window a size the user cannot change.

#include "editor/canvas_widget.h"
#include "editor/frm_main.h"
#include "editor/main_layout.h"

#include "platform/scripted_services.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(FrmMainFocus, CounterTakesNoFocusAndACanvasClickBringsCtrlCBack) {
    QTemporaryDir dir;
    const QString path = dir.filePath("play.rzf");
    ASSERT_TRUE(QFile::copy(QString(TACTIFORM_TEST_DATA) + "/editor/five.rzf", path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    ScriptedServices services;
    frmMain window(services, UiLanguage{}, path.toStdString(), false);
    window.Form_Load();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QPushButton* notes = nullptr;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (b->text() == "Notes") {
            notes = b;
        }
    }
    ASSERT_NE(notes, nullptr);
    notes->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), notes);

    // A click on the counter leaves the focus where it was.
    QTest::mouseClick(window.txtSeq(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(window.txtSeq()->focusPolicy(), Qt::NoFocus);
    EXPECT_NE(QApplication::focusWidget(), window.txtSeq());

    // A click on the canvas takes it, and Ctrl+C there copies the canvas.
    QTest::mouseClick(window.pic(), Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_EQ(QApplication::focusWidget(), window.pic());
    QTest::keyClick(window.pic(), Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(services.clipboardImages().size(), 1u);
    EXPECT_EQ(services.clipboardImages()[0], window.pic()->shownImage());
    window.close();
}

TEST(FrmMainSize, TheCourtGivesTheWindowAFixedSize) {
    ScriptedServices services;
    frmMain window(services, UiLanguage{}, "", false);
    for (int court : {1, 3}) {
        const std::optional<MainLayout> layout = layoutForCourt(court);
        ASSERT_TRUE(layout.has_value());
        window.applyLayout(*layout);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << court;
        EXPECT_EQ(window.size(), window.minimumSize()) << court;
        const QSize fixed = window.size();
        window.resize(fixed + QSize(200, 150));
        EXPECT_EQ(window.size(), fixed) << court;
    }
}

} // namespace
} // namespace tf
