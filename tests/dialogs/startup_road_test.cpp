#include "dialogs/startup_road.h"

#include "dialogs/frm_config.h"
#include "dialogs/frm_config1.h"
#include "dialogs/frm_game_select.h"
#include "dialogs/frm_splash.h"
#include "dialogs/startup_start_dialog.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"
#include "top_level_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace tf {
namespace {

class StartupRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Files")));
        m_road.setOpenMainWindow([this](const MainWindowRequest& r) { m_opened.push_back(r); });
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                w->close();
            }
        }
        settle();
    }

    std::string value(const QString& path, const char* section, const char* key) const {
        char buf[64] = {};
        GetPrivateProfileStringA(section, key, "", buf, sizeof buf,
                                 QFile::encodeName(path).constData());
        return buf;
    }

    QTemporaryDir m_dir;
    ScriptedServices m_services;
    UiLanguage m_language;
    StartupRoad m_road{m_services, m_language, m_dir.path()};
    std::vector<MainWindowRequest> m_opened;
};

TEST_F(StartupRoadTest, SplashFiresOnceAfterThreeSeconds) {
    frmSplash* splash = m_road.showSplash();
    EXPECT_EQ(splash->Timer1().interval(), 3000);
    EXPECT_TRUE(splash->Timer1().isSingleShot());
    EXPECT_TRUE(splash->Timer1().isActive());
    EXPECT_EQ(splash->size(), QSize(400, 200));
    splash->Timer1_Timer();
    settle();
    EXPECT_TRUE(shown<frmSplash>().empty());
    ASSERT_EQ(shown<frmGameSelect>().size(), 1u);
    EXPECT_EQ(shown<frmGameSelect>()[0]->windowTitle(), "Tactiform - Basketball");
}

TEST_F(StartupRoadTest, ShortSplashRunsByItsTimer) {
    m_road.showSplash(0);
    // The limit only stops a test whose timer never fires; a loaded machine
    // may take a while to run the event loop.
    ASSERT_TRUE(QTest::qWaitFor([] { return !shown<frmGameSelect>().empty(); }, 15000));
    settle();
    EXPECT_TRUE(shown<frmSplash>().empty());
}

TEST_F(StartupRoadTest, NewDrawingWalksThroughBothPagesToTheMainWindow) {
    frmGameSelect* start = m_road.showStartDialog();
    EXPECT_EQ(start->Command3()->text(), "Next");
    EXPECT_TRUE(start->Option1(0)->isChecked());
    QTest::mouseClick(start->Option1(1), Qt::LeftButton, {}, QPoint(8, 8));
    EXPECT_EQ(start->dialog().newFile(), 1);
    const QString drawing = m_dir.filePath("road.rzf");
    m_services.queueFile(drawing);
    QTest::mouseClick(start->Command3(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(shown<frmGameSelect>().empty());
    ASSERT_EQ(shown<frmConfig>().size(), 1u);
    frmConfig* players = shown<frmConfig>()[0];
    EXPECT_EQ(players->windowTitle(), "Tactiform");

    // Body figures, defense slot 0 left out, a label typed into offense slot 1.
    QTest::mouseClick(players->optBodyType(1), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(players->Check(PlayersPage::Team::Def, 0), Qt::LeftButton, {}, QPoint(6, 6));
    players->Text(PlayersPage::Team::Off, 1)->clear();
    QTest::keyClicks(players->Text(PlayersPage::Team::Off, 1), QStringLiteral("PGX"));
    EXPECT_EQ(players->page().label(PlayersPage::Team::Off, 1), "PG");
    EXPECT_FALSE(players->page().checked(PlayersPage::Team::Def, 0));
    QTest::mouseClick(players->Command6(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(shown<frmConfig>().empty());
    ASSERT_EQ(shown<frmConfig1>().size(), 1u);
    frmConfig1* playfield = shown<frmConfig1>()[0];

    QTest::mouseClick(playfield->cmdc(4), Qt::LeftButton);
    QTest::mouseClick(playfield->cmdc(2), Qt::LeftButton);
    EXPECT_EQ(playfield->page().court(), 8);
    QTest::mouseClick(playfield->Command5(), Qt::LeftButton);
    settle();
    EXPECT_TRUE(shown<frmConfig1>().empty());

    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0].drawingFile, drawing);
    EXPECT_TRUE(m_opened[0].newDrawing);
    EXPECT_EQ(value(drawing, "Config", "bodyType"), "1");
    EXPECT_EQ(value(drawing, "Config", "txtOff1"), "PG");
    EXPECT_EQ(value(drawing, "Frame1", "def0"), "40,0");
    EXPECT_EQ(value(drawing, "Config", "txtDef0"), "2");
    EXPECT_EQ(value(drawing, "Config", "court"), "8");
    EXPECT_EQ(value(drawing, "Config", "txtTitle"), "Your Title here...");
    EXPECT_TRUE(m_services.unanswered().empty());
}

TEST_F(StartupRoadTest, SavedDrawingOpensAsNotNewAfterANewOne) {
    const QString drawing = m_dir.filePath("Files/saved.rzf");
    {
        QFile f(drawing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Config]\r\ncourt=2\r\n");
    }
    m_opened.push_back({m_dir.filePath("earlier.rzf"), true});
    frmGameSelect* start = m_road.showStartDialog();
    m_services.queueFile(drawing);
    start->Command3_Click();
    settle();
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[1].drawingFile, drawing);
    EXPECT_FALSE(m_opened[1].newDrawing);
    EXPECT_TRUE(shown<frmGameSelect>().empty());
}

TEST_F(StartupRoadTest, FailedNextKeepsTheStartDialogOpen) {
    frmGameSelect* start = m_road.showStartDialog();
    start->dialog().Option1_Click(1);
    m_services.queueFile(m_dir.filePath("missing/folder/x.rzf"));
    start->Command3_Click();
    settle();
    ASSERT_EQ(shown<frmGameSelect>().size(), 1u);
    EXPECT_TRUE(shown<frmConfig>().empty());
    ASSERT_EQ(m_services.messages().size(), 1u);
    EXPECT_EQ(m_services.messages()[0].title, "Error");
    // Cancelling the dialog keeps it open too.
    start->Command3_Click();
    settle();
    EXPECT_EQ(shown<frmGameSelect>().size(), 1u);
    EXPECT_TRUE(m_opened.empty());
}

TEST_F(StartupRoadTest, LanguageChosenInTheListHoldsForTheNextStartDialog) {
    frmGameSelect* start = m_road.showStartDialog();
    start->ComboLang()->setCurrentIndex(3);
    emit start->ComboLang()->activated(3);
    EXPECT_EQ(start->Frame1()->title(), "Izaberi");
    EXPECT_EQ(start->ComboLang()->currentIndex(), 3);
    start->close();
    settle();
    frmGameSelect* again = m_road.showStartDialog();
    EXPECT_EQ(again->ComboLang()->currentIndex(), 1);
    EXPECT_EQ(again->Command3()->text(), "Dalje");
    again->ComboLang()->setCurrentIndex(7);
    emit again->ComboLang()->activated(7);
    EXPECT_EQ(again->ComboLang()->currentIndex(), 0);
    EXPECT_EQ(again->Command3()->text(), "Next");
}

TEST_F(StartupRoadTest, ClickOnTheSelectedBodyStyleKeepsSkinAndLabelColours) {
    frmConfig* players = m_road.showPlayersPage(m_dir.filePath("style.rzf"));
    EXPECT_EQ(players->page().skinColor(PlayersPage::Team::Off, 2), 0u);
    QTest::mouseClick(players->optBodyType(1), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(players->page().skinColor(PlayersPage::Team::Off, 2), PlayersPage::kDefaultSkin);
    m_services.queueColor(rgb(0, 200, 0));
    players->page().cmdOffSuitColor_Click(2);
    m_services.queueColor(kWhite);
    players->page().Command2_Click();
    QTest::mouseClick(players->optBodyType(1), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(players->page().skinColor(PlayersPage::Team::Off, 2), rgb(0, 200, 0));
    EXPECT_EQ(players->page().offTextColor(), kWhite);
    QTest::mouseClick(players->optBodyType(0), Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(players->page().bodyType(), 0);
    EXPECT_EQ(players->page().skinColor(PlayersPage::Team::Off, 2), PlayersPage::kDefaultSkin);
}

TEST_F(StartupRoadTest, SelectedColourBackgroundAsksAgainOnlyOnADoubleClick) {
    frmConfig1* playfield = m_road.showPlayfieldPage(m_dir.filePath("field.rzf"));
    QRadioButton* color = playfield->optBG(0);
    const QPoint at(6, color->height() / 2);
    m_services.queueColor(rgb(200, 0, 0));
    QTest::mouseClick(color, Qt::LeftButton, {}, at);
    ASSERT_EQ(m_services.colorRequests().size(), 1u);
    EXPECT_EQ(playfield->page().backColor(), rgb(200, 0, 0));

    QTest::mouseClick(color, Qt::LeftButton, {}, at);
    EXPECT_EQ(m_services.colorRequests().size(), 1u);

    m_services.queueColor(rgb(0, 0, 200));
    QTest::mouseDClick(color, Qt::LeftButton, {}, at);
    EXPECT_EQ(m_services.colorRequests().size(), 2u);
    EXPECT_EQ(playfield->page().backColor(), rgb(0, 0, 200));

    QTest::mouseClick(playfield->optBG(1), Qt::LeftButton, {}, at);
    EXPECT_EQ(playfield->page().background(), PlayfieldPage::BgTexture);
    EXPECT_EQ(m_services.colorRequests().size(), 2u);
}

} // namespace
} // namespace tf
