// The start-up pages from the keyboard and from assistive technology: Enter
// typed on a page moves on only from a focused Next button, and the option
// buttons act when they become selected, however that happens.

#include "dialogs/frm_config.h"
#include "dialogs/frm_config1.h"
#include "dialogs/frm_game_select.h"
#include "dialogs/startup_road.h"
#include "platform/scripted_services.h"
#include "top_level_windows.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tf {
namespace {

// Shows the page as the active window and gives the focus to `focus`.
void focusOn(QWidget* page, QWidget* focus) {
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(page));
    focus->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(focus->hasFocus());
}

// What a screen reader does to tick an option: the accessibility interface's
// toggle action.
void toggleAccessibly(QWidget* option) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(option);
    ASSERT_NE(iface, nullptr);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    settle();
}

bool anyDefaultButton(QWidget* page) {
    for (QPushButton* b : page->findChildren<QPushButton*>()) {
        if (b->isDefault()) {
            return true;
        }
    }
    return false;
}

class StartupKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Files")));
        m_road.setOpenMainWindow([this](const MainWindowRequest&) { ++m_opened; });
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                w->close();
            }
        }
        settle();
    }

    QTemporaryDir m_dir;
    ScriptedServices m_services;
    UiLanguage m_language;
    StartupRoad m_road{m_services, m_language, m_dir.path()};
    int m_opened = 0;
};

TEST_F(StartupKeysTest, EnterOnAPageMovesOnOnlyFromTheFocusedNextButton) {
    frmGameSelect* start = m_road.showStartDialog();
    EXPECT_FALSE(anyDefaultButton(start));
    focusOn(start, start->Option1(0));
    QTest::keyClick(start->Option1(0), Qt::Key_Return);
    settle();
    EXPECT_TRUE(m_services.openFileRequests().empty()) << "Enter on an option asked for a file";
    ASSERT_EQ(shown<frmGameSelect>().size(), 1u);

    // Enter on the focused Next goes on: a new drawing, its name, the players page.
    start->Option1(1)->setChecked(true);
    m_services.queueFile(m_dir.filePath("keys.rzf"));
    focusOn(start, start->Command3());
    QTest::keyClick(start->Command3(), Qt::Key_Return);
    settle();
    ASSERT_EQ(shown<frmConfig>().size(), 1u);
    frmConfig* players = shown<frmConfig>()[0];
    EXPECT_FALSE(anyDefaultButton(players));

    // Enter typed after a label keeps the page, and the label.
    QLineEdit* label = players->Text(PlayersPage::Team::Off, 1);
    focusOn(players, label);
    label->selectAll();
    QTest::keyClicks(label, QStringLiteral("SF"));
    QTest::keyClick(label, Qt::Key_Return);
    settle();
    EXPECT_EQ(shown<frmConfig>().size(), 1u);
    EXPECT_TRUE(shown<frmConfig1>().empty());
    EXPECT_EQ(players->page().label(PlayersPage::Team::Off, 1), "SF");

    focusOn(players, players->Command6());
    QTest::keyClick(players->Command6(), Qt::Key_Space);
    settle();
    ASSERT_EQ(shown<frmConfig1>().size(), 1u);
    frmConfig1* playfield = shown<frmConfig1>()[0];
    EXPECT_FALSE(anyDefaultButton(playfield));
    focusOn(playfield, playfield->optcourtColor(1));
    QTest::keyClick(playfield->optcourtColor(1), Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(shown<frmConfig1>().size(), 1u);
    EXPECT_EQ(m_opened, 0);
    focusOn(playfield, playfield->Command5());
    QTest::keyClick(playfield->Command5(), Qt::Key_Return);
    settle();
    EXPECT_TRUE(shown<frmConfig1>().empty());
    EXPECT_EQ(m_opened, 1);
}

TEST_F(StartupKeysTest, OptionsActWhenTheyBecomeSelectedByAnyMeans) {
    frmGameSelect* start = m_road.showStartDialog();
    toggleAccessibly(start->Option1(1));
    EXPECT_TRUE(start->Option1(1)->isChecked());
    EXPECT_EQ(start->dialog().newFile(), 1);
    // The arrow keys move the choice back.
    focusOn(start, start->Option1(1));
    QTest::keyClick(start->Option1(1), Qt::Key_Up);
    EXPECT_TRUE(start->Option1(0)->isChecked());
    EXPECT_EQ(start->dialog().newFile(), 0);
    // Next now opens the saved-drawing dialog, as the options show.
    start->Option1(1)->setChecked(true);
    m_services.queueFile(m_dir.filePath("assist.rzf"));
    start->Command3_Click();
    settle();
    EXPECT_TRUE(m_services.openFileRequests().empty());
    ASSERT_EQ(m_services.saveFileRequests().size(), 1u);
    EXPECT_EQ(m_services.saveFileRequests()[0].title, "Select new game");

    ASSERT_EQ(shown<frmConfig>().size(), 1u);
    frmConfig* players = shown<frmConfig>()[0];
    toggleAccessibly(players->Option1(2));
    EXPECT_EQ(players->page().lineWidth(), 3);
    // The players' check boxes follow their state the same way.
    toggleAccessibly(players->Check(PlayersPage::Team::Def, 3));
    EXPECT_FALSE(players->Check(PlayersPage::Team::Def, 3)->isChecked());
    EXPECT_FALSE(players->page().checked(PlayersPage::Team::Def, 3));
    players->Command6_Click();
    settle();

    ASSERT_EQ(shown<frmConfig1>().size(), 1u);
    frmConfig1* playfield = shown<frmConfig1>()[0];
    EXPECT_EQ(playfield->page().lineColour(), 1);
    toggleAccessibly(playfield->optcourtColor(0));
    EXPECT_EQ(playfield->page().lineColour(), 0);
}

} // namespace
} // namespace tf
