#include "dialogs/startup_playfield_page.h"

#include "dialogs/startup_start_dialog.h"
#include "platform/profile.h"
#include "platform/raster_ops.h"
#include "platform/scripted_services.h"
#include "resources/art.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tf {
namespace {

class PlayfieldPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString path = m_dir.filePath("drawing.rzf");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(bannerText()));
        f.close();
        m_path = QFile::encodeName(path).toStdString();
        m_page = std::make_unique<PlayfieldPage>(m_services, m_language, m_path);
        m_page->Form_Load();
    }

    std::string value(const std::string& key) const {
        char buf[64] = {};
        GetPrivateProfileStringA("Config", key.c_str(), "\x01", buf, sizeof buf, m_path.c_str());
        return buf;
    }

    QTemporaryDir m_dir;
    std::string m_path;
    ScriptedServices m_services;
    UiLanguage m_language;
    std::unique_ptr<PlayfieldPage> m_page;
};

TEST_F(PlayfieldPageTest, NextWithoutTouchingAnything) {
    EXPECT_FALSE(m_page->newDrawing());
    ASSERT_TRUE(m_page->Command5_Click());
    EXPECT_TRUE(m_page->newDrawing());
    EXPECT_EQ(value("court"), "1");
    EXPECT_EQ(value("courtColor"), "16777215");
    EXPECT_EQ(value("courtTexture"), "1");
    EXPECT_EQ(value("useTexture"), "0");
    EXPECT_EQ(value("txtTitle"), "Your Title here...");
    EXPECT_EQ(value("txtHead"), "your comment here...");
    EXPECT_TRUE(m_services.messages().empty());
}

TEST_F(PlayfieldPageTest, CourtButtonsStayWithinOneToNine) {
    m_page->cmdc2_Click();
    EXPECT_EQ(m_page->court(), 1);
    m_page->cmdc4_Click();
    EXPECT_EQ(m_page->court(), 9);
    m_page->cmdc3_Click();
    EXPECT_EQ(m_page->court(), 9);
    m_page->cmdc2_Click();
    m_page->cmdc2_Click();
    EXPECT_EQ(m_page->court(), 7);
    m_page->cmdc1_Click();
    m_page->cmdc3_Click();
    EXPECT_EQ(m_page->court(), 2);
    ASSERT_TRUE(m_page->Command5_Click());
    EXPECT_EQ(value("court"), "2");
}

TEST_F(PlayfieldPageTest, WhiteLinesWriteUseTextureWhateverTheBackground) {
    m_services.queueColor(rgb(1, 2, 3));
    m_page->optBG_Click(PlayfieldPage::BgColor);
    m_page->optcourtColor_Click(PlayfieldPage::LinesWhite);
    ASSERT_TRUE(m_page->Command5_Click());
    EXPECT_EQ(value("useTexture"), "1");
    EXPECT_EQ(value("courtTexture"), "0");
    EXPECT_EQ(value("courtColor"), std::to_string(rgb(1, 2, 3)));
}

TEST_F(PlayfieldPageTest, ColourOptionAsksEachTimeAndKeepsTheDialogsColour) {
    m_services.queueColorCancel();
    m_page->optBG_Click(PlayfieldPage::BgColor);
    EXPECT_EQ(m_page->backColor(), kBlack); // the dialog's colour before any choice
    m_services.queueColor(rgb(0, 0, 200));
    m_page->optBG_DblClick(PlayfieldPage::BgColor);
    EXPECT_EQ(m_page->backColor(), rgb(0, 0, 200));
    m_page->optBG_Click(PlayfieldPage::BgTexture);
    m_services.queueColorCancel();
    m_page->optBG_Click(PlayfieldPage::BgColor);
    EXPECT_EQ(m_page->backColor(), rgb(0, 0, 200));
    ASSERT_EQ(m_services.colorRequests().size(), 3u);
    EXPECT_EQ(m_services.colorRequests()[2].current, rgb(0, 0, 200));
    // The plain background shows in the preview (no texture, no line there).
    EXPECT_EQ(m_page->preview().image().pixel(1, 1) | 0xFF000000u, toPixel(rgb(0, 0, 200)));
}

TEST_F(PlayfieldPageTest, EditedHeadlineIsLeftToTheTitleDialog) {
    int shown = 0;
    m_page->showTitleDialog = [&shown](DrawingState& state) {
        ++shown;
        WritePrivateProfileStringA("Config", "txtTitle", "Mine", state.drawingFile.c_str());
    };
    m_page->Command9_Click();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(m_page->headlineEdited());
    ASSERT_TRUE(m_page->Command5_Click());
    EXPECT_EQ(value("txtTitle"), "Mine");
    EXPECT_EQ(value("txtHead"), "\x01");
}

TEST_F(PlayfieldPageTest, SheetRowsOfTheCourts) {
    const int rows[] = {-1, 0, 146, 292, 585, 731, 877, 1170, 1316, 1462, -1};
    for (int court = 0; court <= 10; ++court) {
        EXPECT_EQ(PlayfieldPage::sheetRow(court), rows[court]) << court;
    }
}

TEST_F(PlayfieldPageTest, PreviewOfEachCourtAndLineColour) {
    m_services.queueColor(kWhite);
    m_page->optBG_Click(PlayfieldPage::BgColor);
    for (int court = 1; court <= 9; ++court) {
        for (int lines : {PlayfieldPage::LinesBlack, PlayfieldPage::LinesWhite}) {
            while (m_page->court() < court) {
                m_page->cmdc3_Click();
            }
            m_page->optcourtColor_Click(lines);
            const bool white = lines == PlayfieldPage::LinesWhite;
            PictureSurface expected(160, 146, kWhite);
            const QImage sheet = art::rasterImage(white ? "courtSheetWhite" : "courtSheet");
            const int row = PlayfieldPage::sheetRow(court);
            if (court % 3 == 0) {
                // Full courts are shrunk to half their height.
                StretchBlt(expected, 0, 0, 160, 146, sheet, 0, row, 160, 293,
                           white ? SRCPAINT : SRCAND);
            } else {
                BitBlt(expected, 0, 0, 160, 146, sheet, 0, row, white ? SRCPAINT : SRCAND);
            }
            EXPECT_EQ(m_page->preview().image(), expected.image()) << court << " " << lines;
            // Dark lines over white show lines; white lines over white vanish.
            const bool anyDark = expected.image() != PictureSurface(160, 146, kWhite).image();
            EXPECT_EQ(anyDark, !white) << court;
        }
    }
}

TEST_F(PlayfieldPageTest, TexturePreviewShowsTheParquet) {
    const QImage parquet = art::rasterImage("courtPreviewParquet");
    ASSERT_FALSE(parquet.isNull());
    m_page->optcourtColor_Click(PlayfieldPage::LinesWhite);
    // Somewhere the parquet shows unchanged under the white lines.
    int same = 0;
    for (int y = 0; y < 146; ++y) {
        for (int x = 0; x < 160; ++x) {
            same += m_page->preview().image().pixel(x, y) == parquet.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(same, 160 * 146 / 2);
}

TEST_F(PlayfieldPageTest, CaptionsInSerbian) {
    UiLanguage serbian{1, 400};
    PlayfieldPage page(m_services, serbian, m_path);
    page.Form_Load();
    EXPECT_EQ(page.captions().frame5, "Naslov");
    EXPECT_EQ(page.captions().command9, "Edituj");
    EXPECT_EQ(page.captions().frame4, "Pozadina");
    EXPECT_EQ(page.captions().optBG0, "Boja");
    EXPECT_EQ(page.captions().optBG1, "Tekstura");
    EXPECT_EQ(page.captions().frame1, "Teren");
    EXPECT_EQ(page.captions().command5, "Dalje");
    EXPECT_EQ(page.captions().frame2, "Teren");
    EXPECT_EQ(page.captions().optcourtColor0, "Beo");
    EXPECT_EQ(page.captions().optcourtColor1, "Crn");
}

TEST_F(PlayfieldPageTest, FileThatCannotBeWrittenShowsTheErrorBoxAndStays) {
    PlayfieldPage page(m_services, m_language, "/nonexistent/folder/x.rzf");
    page.Form_Load();
    EXPECT_FALSE(page.Command5_Click());
    EXPECT_FALSE(page.newDrawing());
    ASSERT_GE(m_services.messages().size(), 1u);
    EXPECT_EQ(m_services.messages()[0].title, "Error");
}

} // namespace
} // namespace tf
