#include "dialogs/startup_players_page.h"

#include "dialogs/startup_start_dialog.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace tf {
namespace {

using Team = PlayersPage::Team;

QByteArray fileBytes(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int countPixels(const QImage& image, Rgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) | 0xFF000000u) == toPixel(color) ? 1 : 0;
        }
    }
    return n;
}

class PlayersPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = newDrawing("drawing.rzf");
        m_page = std::make_unique<PlayersPage>(m_services, m_language, m_path);
        m_page->screenFonts = [] { return QStringList{QStringLiteral("Arial")}; };
        m_page->Form_Load();
    }

    std::string newDrawing(const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(bannerText()));
        return QFile::encodeName(path).toStdString();
    }

    std::string value(const char* section, const std::string& key) const {
        char buf[64] = {};
        GetPrivateProfileStringA(section, key.c_str(), "\x01", buf, sizeof buf, m_path.c_str());
        return buf;
    }
    bool has(const char* section, const std::string& key) const {
        return value(section, key) != "\x01";
    }

    QTemporaryDir m_dir;
    std::string m_path;
    ScriptedServices m_services;
    UiLanguage m_language;
    std::unique_ptr<PlayersPage> m_page;
};

TEST_F(PlayersPageTest, InitialValuesAreWrittenForTwelvePlayersPerSide) {
    ASSERT_TRUE(m_page->Command6_Click());
    EXPECT_EQ(value("Config", "colorOff"), "16711680");
    EXPECT_EQ(value("Config", "colorDef"), "255");
    EXPECT_EQ(value("Config", "colorOffFont"), "16777215");
    EXPECT_EQ(value("Config", "colorDefFont"), "16777215");
    EXPECT_EQ(value("Config", "colorLine"), "0");
    EXPECT_EQ(value("Config", "line"), "1");
    EXPECT_EQ(value("Config", "font"), "Arial,238,");
    EXPECT_FALSE(has("Config", "bodyType"));
    EXPECT_EQ(value("Frame1", "frame"), "1");
    for (int j = 0; j < 12; ++j) {
        const std::string n = std::to_string(j);
        const std::string y = std::to_string(10 + 30 * j);
        EXPECT_EQ(value("Frame1", "off" + n), "10," + y);
        EXPECT_EQ(value("Frame1", "def" + n), "40," + y);
        EXPECT_EQ(value("Config", "txtOff" + n), std::to_string(j + 1));
        EXPECT_EQ(value("Config", "txtDef" + n), std::to_string(j + 1));
        EXPECT_EQ(value("Config", "skinOff" + n), "0");
        EXPECT_EQ(value("Config", "skinDef" + n), "0");
        EXPECT_EQ(value("Frame1", "angleOff" + n), "90");
        EXPECT_EQ(value("Frame1", "bodyDef" + n), "0");
    }
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(PlayersPageTest, OnlyOffenseSlotsThreeAndSeven) {
    m_page->Command8_Click();
    for (int i = 0; i < 12; ++i) {
        m_page->setChecked(Team::Off, i, i == 3 || i == 7);
    }
    ASSERT_TRUE(m_page->Command6_Click());
    EXPECT_EQ(value("Frame1", "off0"), "10,10");
    EXPECT_EQ(value("Config", "txtOff0"), "4");
    EXPECT_EQ(value("Frame1", "off1"), "10,40");
    EXPECT_EQ(value("Config", "txtOff1"), "8");
    EXPECT_FALSE(has("Frame1", "off2"));
    EXPECT_FALSE(has("Config", "txtOff2"));
    for (int j = 0; j < 12; ++j) {
        const std::string n = std::to_string(j);
        EXPECT_FALSE(has("Frame1", "def" + n)) << j;
        EXPECT_FALSE(has("Config", "txtDef" + n)) << j;
        EXPECT_FALSE(has("Config", "skinDef" + n)) << j;
        EXPECT_FALSE(has("Frame1", "angleDef" + n)) << j;
        EXPECT_FALSE(has("Frame1", "bodyDef" + n)) << j;
    }
}

TEST_F(PlayersPageTest, BodyFiguresStartAtYZeroWithBlackLabelsAndDefaultSkin) {
    m_page->optBodyType_Click(1);
    EXPECT_EQ(m_page->offTextColor(), kBlack);
    EXPECT_EQ(m_page->defTextColor(), kBlack);
    EXPECT_TRUE(m_page->skinButtonsEnabled());
    ASSERT_TRUE(m_page->Command6_Click());
    EXPECT_EQ(value("Config", "bodyType"), "1");
    EXPECT_EQ(value("Frame1", "off0"), "10,0");
    EXPECT_EQ(value("Frame1", "def0"), "40,0");
    EXPECT_EQ(value("Frame1", "def11"), "40,330");
    EXPECT_EQ(value("Config", "skinOff5"), "10079487");
    EXPECT_EQ(value("Config", "colorOffFont"), "0");
}

TEST_F(PlayersPageTest, TokensAgainKeepTheLabelsBlack) {
    m_page->optBodyType_Click(1);
    m_page->optBodyType_Click(0);
    EXPECT_EQ(m_page->offTextColor(), kBlack);
    EXPECT_EQ(m_page->defTextColor(), kBlack);
    EXPECT_FALSE(m_page->skinButtonsEnabled());
    EXPECT_EQ(m_page->skinColor(Team::Def, 11), PlayersPage::kDefaultSkin);
    ASSERT_TRUE(m_page->Command6_Click());
    EXPECT_FALSE(has("Config", "bodyType"));
    EXPECT_EQ(value("Frame1", "off0"), "10,10");
}

TEST_F(PlayersPageTest, CancelledColourDialogStoresItsCurrentColour) {
    m_services.queueColorCancel();
    m_page->Command1_Click();
    EXPECT_EQ(m_page->offColor(), kBlack);
    m_services.queueColor(rgb(10, 20, 30));
    m_page->Command5_Click();
    EXPECT_EQ(m_page->lineColor(), rgb(10, 20, 30));
    m_services.queueColorCancel();
    m_page->Command3_Click();
    EXPECT_EQ(m_page->defTextColor(), rgb(10, 20, 30));
    ASSERT_EQ(m_services.colorRequests().size(), 3u);
    EXPECT_EQ(m_services.colorRequests()[0].current, kBlack);
    EXPECT_EQ(m_services.colorRequests()[2].current, rgb(10, 20, 30));
}

TEST_F(PlayersPageTest, TokenPreviewShowsColourAndLabel) {
    m_services.queueColor(rgb(0, 128, 0));
    m_page->Command1_Click();
    const QImage& image = m_page->preview(Team::Off, 0).image();
    EXPECT_EQ(image.pixel(13, 4) | 0xFF000000u, toPixel(rgb(0, 128, 0)));
    EXPECT_EQ(image.pixel(0, 0) | 0xFF000000u, toPixel(kButtonFace));
    EXPECT_GT(countPixels(image, kWhite), 5); // the label
}

TEST_F(PlayersPageTest, EditingTheLabelOfAnUntickedSlotDrawsItsPreview) {
    m_page->setChecked(Team::Def, 4, false);
    EXPECT_EQ(countPixels(m_page->preview(Team::Def, 4).image(), kButtonFace), 26 * 26);
    m_page->setLabel(Team::Def, 4, QStringLiteral("Z"));
    EXPECT_GT(countPixels(m_page->preview(Team::Def, 4).image(), m_page->defColor()), 100);
    EXPECT_FALSE(m_page->checked(Team::Def, 4));
}

TEST_F(PlayersPageTest, LabelsHoldTwoCharactersInEveryBox) {
    for (Team team : {Team::Off, Team::Def}) {
        for (int i = 0; i < 12; ++i) {
            m_page->setLabel(team, i, QStringLiteral("ABC"));
            EXPECT_EQ(m_page->label(team, i), "AB");
        }
    }
}

TEST_F(PlayersPageTest, BodyPreviewComposesSkinAndSuit) {
    m_page->optBodyType_Click(1);
    m_services.queueColor(rgb(0, 200, 0));
    m_page->cmdOffSuitColor_Click(2);
    const QImage& image = m_page->preview(Team::Off, 2).image();
    EXPECT_GT(countPixels(image, rgb(0, 200, 0)), 0);     // skin
    EXPECT_GT(countPixels(image, m_page->offColor()), 0); // suit
    const QImage& other = m_page->preview(Team::Off, 3).image();
    EXPECT_GT(countPixels(other, PlayersPage::kDefaultSkin), 0);
    EXPECT_EQ(countPixels(other, rgb(0, 200, 0)), 0);
}

TEST_F(PlayersPageTest, LineSampleFollowsWidthAndColour) {
    const QImage* image = &m_page->linePreview().image();
    EXPECT_EQ(image->pixel(80, 8) | 0xFF000000u, toPixel(kBlack));
    EXPECT_EQ(image->pixel(80, 12) | 0xFF000000u, toPixel(kButtonFace));
    m_services.queueColor(rgb(200, 0, 0));
    m_page->Command5_Click();
    m_page->Option1_Click(2);
    EXPECT_EQ(m_page->lineWidth(), 3);
    image = &m_page->linePreview().image();
    EXPECT_EQ(image->pixel(80, 8) | 0xFF000000u, toPixel(rgb(200, 0, 0)));
    EXPECT_EQ(countPixels(*image, rgb(200, 0, 0)) / 140, 3); // three rows
}

TEST_F(PlayersPageTest, NoPlayerAtAllIsRefused) {
    m_page->Command9_Click();
    m_page->Command8_Click();
    const QByteArray before = fileBytes(m_path);
    EXPECT_FALSE(m_page->Command6_Click());
    ASSERT_EQ(m_services.messages().size(), 1u);
    EXPECT_EQ(m_services.messages()[0].text, "One player must be selected.");
    EXPECT_EQ(m_services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(m_services.messages()[0].title, "Tactiform");
    EXPECT_TRUE(m_page->checked(Team::Off, 0));
    EXPECT_FALSE(m_page->checked(Team::Off, 1));
    EXPECT_EQ(fileBytes(m_path), before);
    // Offense slot 0 is ticked now: the next Next goes through with it alone.
    ASSERT_TRUE(m_page->Command6_Click());
    EXPECT_EQ(value("Frame1", "off0"), "10,10");
    EXPECT_FALSE(has("Frame1", "off1"));
}

TEST_F(PlayersPageTest, OneBatchGivesTheFileOfKeyByKeyWrites) {
    // A file that already holds players from an earlier run: the deletes
    // matter too.
    for (const std::string& path : {m_path, newDrawing("twin.rzf")}) {
        for (int j = 0; j < 12; ++j) {
            WritePrivateProfileStringA("Frame1", ("off" + std::to_string(j)).c_str(), "1,1",
                                       path.c_str());
            WritePrivateProfileStringA("Config", ("txtOff" + std::to_string(j)).c_str(), "x",
                                       path.c_str());
        }
    }
    const std::string twin = QFile::encodeName(m_dir.filePath("twin.rzf")).toStdString();
    m_page->optBodyType_Click(1);
    m_page->setChecked(Team::Off, 1, false);
    m_page->setChecked(Team::Def, 0, false);
    m_page->setLabel(Team::Off, 0, QStringLiteral("\u010c")); // a Central European letter
    ASSERT_TRUE(m_page->saveTeamConfig());
    for (const ProfileWrite& w : m_page->teamConfigWrites()) {
        WritePrivateProfileStringA(w.section.c_str(), w.key.c_str(),
                                   w.value ? w.value->c_str() : nullptr, twin.c_str());
    }
    EXPECT_EQ(fileBytes(m_path), fileBytes(twin));
    EXPECT_FALSE(has("Frame1", "off11"));
    EXPECT_EQ(value("Config", "txtOff0"), "\xc8"); // windows-1250
}

TEST_F(PlayersPageTest, WritesInOrder) {
    const std::vector<ProfileWrite> w = m_page->teamConfigWrites();
    ASSERT_GE(w.size(), 8u);
    EXPECT_EQ(w[0], (ProfileWrite{"Config", "colorOff", std::string("16711680")}));
    EXPECT_EQ(w[6], (ProfileWrite{"Config", "font", std::string("Arial,238,")}));
    EXPECT_EQ(w[7], (ProfileWrite{"Frame1", "frame", std::string("1")}));
    EXPECT_EQ(w[8], (ProfileWrite{"Frame1", "off0", std::nullopt}));
    EXPECT_EQ(w[9], (ProfileWrite{"Config", "txtOff0", std::nullopt}));
    // 7 + frame + per side 60 deletions and 12 x 5 writes.
    EXPECT_EQ(w.size(), 8u + 2 * (60 + 60));
}

TEST_F(PlayersPageTest, FileThatCannotBeWrittenShowsTheErrorBox) {
    PlayersPage page(m_services, m_language, "/nonexistent/folder/x.rzf");
    page.screenFonts = [] { return QStringList{QStringLiteral("Arial Black")}; };
    page.Form_Load();
    EXPECT_FALSE(page.Command6_Click());
    ASSERT_EQ(m_services.messages().size(), 1u);
    EXPECT_EQ(m_services.messages()[0].title, "Error");
    EXPECT_EQ(m_services.messages()[0].icon, MsgIcon::Critical);
}

TEST_F(PlayersPageTest, MissingArialIsTold) {
    PlayersPage page(m_services, m_language, m_path);
    page.screenFonts = [] { return QStringList{QStringLiteral("Arial Narrow")}; };
    page.Form_Load();
    ASSERT_EQ(m_services.messages().size(), 1u);
    EXPECT_EQ(m_services.messages()[0].text,
              "Arial font is missing! It is default font for drawing. ");
    EXPECT_EQ(m_services.messages()[0].icon, MsgIcon::Information);
    EXPECT_TRUE(page.Command6_Click()); // the page works on
}

TEST_F(PlayersPageTest, CaptionsInSerbian) {
    UiLanguage serbian{1, 400};
    PlayersPage page(m_services, serbian, m_path);
    page.screenFonts = [] { return QStringList{QStringLiteral("Arial")}; };
    page.Form_Load();
    EXPECT_EQ(page.captions().frame1, "Napad");
    EXPECT_EQ(page.captions().frame2, "Odbrana");
    EXPECT_EQ(page.captions().frame3, "Linije");
    EXPECT_EQ(page.captions().command4, "Boja");
    EXPECT_EQ(page.captions().command8, "Iskljuci sve");
    EXPECT_EQ(page.captions().command3, "Boja teksta");
    EXPECT_EQ(page.captions().command6, "Dalje");
}

} // namespace
} // namespace tf
