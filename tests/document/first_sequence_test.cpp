/*
 * Tests the table of default starting places and the set-up of a drawing's first sequence. The
 * FirstSequence fixture writes a file that holds only a title line, then lays out players through
 * the profile functions in the way the players page does. run() loads the settings, builds a
 * SequenceStore, and passes initFirstFrame a canvas whose callbacks record the painted tokens,
 * redraws and refreshes. For a new drawing the tests expect the players to move to their court's
 * default places, sequence 1 to be saved and each player to be painted. For a saved drawing they
 * expect it to be read again, redrawn once and left unchanged byte for byte.
 */
#include "document/first_sequence.h"

#include "document/drawing_settings.h"
#include "document/sequence_store.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace tf {
namespace {

// One expected place: body type, court 1 to 9, side, player index k, and the x and y it must give.
struct PlaceCase {
    int bodyType;
    int court;
    Side side;
    int k;
    float x;
    float y;
};

// One row of cases per row of the default-places table, every court of the row.
std::vector<PlaceCase> placeCases() {
    std::vector<PlaceCase> cases;
    for (int court : {1, 2, 4, 5, 7, 8}) {
        for (int k = 0; k < 12; ++k) {
            const float y = 2 + 50 * (k % 6);
            cases.push_back({1, court, Side::Off, k, k < 6 ? 10.f : 65.f, y});
            cases.push_back({1, court, Side::Def, k, k < 6 ? 300.f : 245.f, y});
            cases.push_back({0, court, Side::Off, k, 10, 2 + 27.f * k});
            cases.push_back({0, court, Side::Def, k, 324, 2 + 27.f * k});
        }
    }
    for (int court : {3, 6, 9}) {
        for (int k = 0; k < 12; ++k) {
            cases.push_back({1, court, Side::Off, k, 44.f * k, 5});
            cases.push_back({1, court, Side::Def, k, 44.f * k, 230});
            cases.push_back({0, court, Side::Off, k, 10 + 31.f * k, 10});
            cases.push_back({0, court, Side::Def, k, 10 + 31.f * k, 254});
        }
    }
    return cases;
}

TEST(DefaultPlaces, EveryRowOfTheTable) {
    // Covers 432 cases: 9 courts, 12 players, 2 body types and 2 sides.
    for (const PlaceCase& c : placeCases()) {
        const auto p = defaultPlace(c.bodyType, c.court, c.side, c.k);
        // ASSERT stops at the first missing place, since the next lines would read through an
        // empty optional.
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->x, c.x) << "body " << c.bodyType << " court " << c.court << " k " << c.k;
        EXPECT_EQ(p->y, c.y) << "body " << c.bodyType << " court " << c.court << " k " << c.k;
    }
}

TEST(DefaultPlaces, CourtOutsideOneToNineGivesNoPlace) {
    // Zero, negative and too-large courts, 32767 included, give no place for either body type.
    for (int court : {0, -1, 10, 32767}) {
        for (int body : {0, 1}) {
            EXPECT_FALSE(defaultPlace(body, court, Side::Off, 0).has_value()) << court;
        }
    }
}

class FirstSequence : public ::testing::Test {
protected:
    void SetUp() override {
        // The path goes through QFile::encodeName so that the profile functions get the file name
        // in the local 8-bit encoding.
        m_path = QFile::encodeName(m_dir.filePath("new.rzf")).toStdString();
        QFile f(m_dir.filePath("new.rzf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("       Tactiform        \r\n");
        f.close();
        m_state.drawingFile = m_path;
        // Sequence 1, whose keys live in "Frame1".
        m_state.seqCurr = 1;
    }

    void writeConfig(const char* key, const std::string& value) {
        WritePrivateProfileStringA("Config", key, value.c_str(), m_path.c_str());
    }

    // Players as the players page leaves them: labels in "Config", positions in
    // "Frame1" at x 10 / 40 and y 10, 40, ...
    void addPlayers(Side side, int count, int firstY = 10) {
        const std::string p = side == Side::Off ? "Off" : "Def";
        const std::string pos = side == Side::Off ? "10," : "40,";
        const std::string lower = side == Side::Off ? "off" : "def";
        WritePrivateProfileStringA("Frame1", "frame", "1", m_path.c_str());
        for (int j = 0; j < count; ++j) {
            const std::string idx = std::to_string(j);
            WritePrivateProfileStringA("Frame1", (lower + idx).c_str(),
                                       (pos + std::to_string(firstY + 30 * j)).c_str(),
                                       m_path.c_str());
            writeConfig(("txt" + p + idx).c_str(), std::to_string(j + 1));
        }
    }

    std::string frameValue(const std::string& key) const {
        char buf[64] = {};
        // A missing key reads as the empty default "", which the tests use to check that a key was
        // not written.
        GetPrivateProfileStringA("Frame1", key.c_str(), "", buf, sizeof buf, m_path.c_str());
        return buf;
    }

    struct Painted {
        float x, y;
        Rgb color;
        std::string txt;
        Rgb textColor;
    };

    bool run() {
        // The player lists are loaded from the file's settings before the store and canvas are
        // built, as the first frame is set up from them.
        loadConfig(m_state, m_scene.offPlayers, m_scene.defPlayers);
        SequenceStore store(m_state, m_scene, m_services);
        FirstFrameCanvas canvas;
        canvas.drawPlayer = [this](float x, float y, Rgb c, const std::string& t, Rgb tc) {
            m_painted.push_back({x, y, c, t, tc});
        };
        canvas.redrawPic = [this] { ++m_redraws; };
        canvas.refresh = [this] { ++m_refreshes; };
        return initFirstFrame(m_state, m_scene, store, canvas);
    }

    QTemporaryDir m_dir;
    std::string m_path;
    DrawingState m_state;
    SceneLists m_scene;
    ScriptedServices m_services;
    std::vector<Painted> m_painted;
    int m_redraws = 0;
    int m_refreshes = 0;
};

TEST_F(FirstSequence, TwelveBodyFiguresOnCourtOneStandInTwoColumnsPerSide) {
    writeConfig("bodyType", "1");
    writeConfig("court", "1");
    // With firstY 0 the page places are all replaced by the table, so only the court's columns can
    // appear.
    addPlayers(Side::Off, 12, 0);
    addPlayers(Side::Def, 12, 0);
    m_state.newDrawing = true;
    ASSERT_TRUE(run());
    const int ys[] = {2, 52, 102, 152, 202, 252};
    for (int k = 0; k < 12; ++k) {
        const std::string y = std::to_string(ys[k % 6]);
        // Example: k 7 is in the second column and row 7 % 6 = 1, so the offence gets "65,52" and
        // the defence "245,52".
        EXPECT_EQ(frameValue("off" + std::to_string(k)), (k < 6 ? "10," : "65,") + y) << k;
        EXPECT_EQ(frameValue("def" + std::to_string(k)), (k < 6 ? "300," : "245,") + y) << k;
    }
    // Every player is painted at once as a disc-shaped token.
    ASSERT_EQ(m_painted.size(), 24u);
    EXPECT_EQ(m_painted[0].x, 10);
    EXPECT_EQ(m_painted[0].txt, "1");
    // Offence players are painted first, so index 12 is the first defence player.
    EXPECT_EQ(m_painted[12].x, 300);
    // A new drawing is painted token by token and refreshed once, with no whole-picture redraw.
    EXPECT_EQ(m_refreshes, 1);
    EXPECT_EQ(m_redraws, 0);
}

TEST_F(FirstSequence, FourTokensOnCourtThree) {
    writeConfig("colorOff", "16711680");
    writeConfig("colorDef", "255");
    writeConfig("colorOffFont", "16777215");
    // No bodyType is written, so the body type 0 row of court 3 applies: x is 10 + 31 * k.
    writeConfig("court", "3");
    addPlayers(Side::Off, 4);
    addPlayers(Side::Def, 4);
    m_state.newDrawing = true;
    ASSERT_TRUE(run());
    const char* xs[] = {"10", "41", "72", "103"};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(frameValue("off" + std::to_string(k)), std::string(xs[k]) + ",10");
        EXPECT_EQ(frameValue("def" + std::to_string(k)), std::string(xs[k]) + ",254");
    }
    // Only four offence players exist, so no fifth key is written.
    EXPECT_EQ(frameValue("off4"), "");
    ASSERT_EQ(m_painted.size(), 8u);
    EXPECT_EQ(m_painted[0].color, 16711680);
    EXPECT_EQ(m_painted[0].textColor, 16777215);
    EXPECT_EQ(m_painted[4].color, 255);
    // The defence font colour is never set, so it is expected to be 0.
    EXPECT_EQ(m_painted[4].textColor, 0);
    // Sequence 1 is written in full, its note included.
    EXPECT_EQ(frameValue("frame"), "1");
    char note[64] = {};
    GetPrivateProfileStringA("Config", "Notes1", "", note, sizeof note, m_path.c_str());
    EXPECT_STREQ(note, "your comment here...");
}

TEST_F(FirstSequence, OnlyDefensePlayersWritesNoOffenseKey) {
    // Court 2 with body type 0 puts the defence in one column at x 324. Player 2 gets y 2 + 27 * 2
    // = 56.
    writeConfig("court", "2");
    addPlayers(Side::Def, 3);
    m_state.newDrawing = true;
    ASSERT_TRUE(run());
    EXPECT_FALSE(hasPlayers(m_scene.offPlayers));
    EXPECT_EQ(frameValue("off0"), "");
    EXPECT_EQ(frameValue("angleoff0"), "");
    EXPECT_EQ(frameValue("def0"), "324,2");
    EXPECT_EQ(frameValue("def2"), "324,56");
    EXPECT_EQ(m_painted.size(), 3u);
}

TEST_F(FirstSequence, CourtZeroKeepsThePlayersPagePlacesAndStillSaves) {
    // No court key is written, so court stays 0 and the table gives no place.
    addPlayers(Side::Off, 2);
    m_state.newDrawing = true;
    ASSERT_TRUE(run());
    EXPECT_EQ(m_state.court, 0);
    // The page places remain as written, and nothing is painted, yet sequence 1 and its note are
    // still saved.
    EXPECT_EQ(frameValue("off0"), "10,10");
    EXPECT_EQ(frameValue("off1"), "10,40");
    EXPECT_EQ(frameValue("frame"), "1");
    EXPECT_TRUE(m_painted.empty());
    char note[64] = {};
    GetPrivateProfileStringA("Config", "Notes1", "", note, sizeof note, m_path.c_str());
    EXPECT_STREQ(note, "your comment here...");
}

TEST_F(FirstSequence, SavedDrawingIsReadAgainAndRepainted) {
    writeConfig("court", "1");
    addPlayers(Side::Off, 2);
    // Written directly to the file, so reading it back must bring ball 0 to x 100.
    WritePrivateProfileStringA("Frame1", "Ball0", "100,200,", m_path.c_str());
    const QByteArray before = [this] {
        QFile f(QString::fromStdString(m_path));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // An existing drawing takes the reading path: one redraw, no token painting and no write.
    m_state.newDrawing = false;
    ASSERT_TRUE(run());
    EXPECT_EQ(m_redraws, 1);
    EXPECT_TRUE(m_painted.empty());
    ASSERT_TRUE(hasBalls(m_scene.balls));
    EXPECT_EQ(m_scene.balls[0].x, 100);
    // Player 1 keeps its saved y of 40 from the page, since a saved drawing is not moved to
    // default places.
    EXPECT_EQ(m_scene.offPlayers[1].y, 40);
    QFile f(QString::fromStdString(m_path));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before); // opening writes nothing
}

TEST_F(FirstSequence, SavedDrawingsDamagedOrForeignOpenWithoutHarm) {
    struct Case {
        const char* name;
        int court;
        bool players;
    };
    // Each fixture gives its own expected court and players. The damaged file reads as court 32767
    // and the foreign file as court 0, and neither has any offence players.
    const Case cases[] = {
        {"saved.rzf", 1, true},
        {"damaged.rzf", 32767, false},
        {"not_a_drawing.rzf", 0, false},
    };
    for (const Case& c : cases) {
        const QString source = QStringLiteral(TACTIFORM_TEST_DATA "/startup/") + c.name;
        const QString copy = m_dir.filePath(c.name);
        ASSERT_TRUE(QFile::copy(source, copy)) << c.name;
        // Each case gets fresh state, lists and store, so one file's reading cannot leak into the
        // next. Only the services object is shared.
        DrawingState state;
        state.drawingFile = QFile::encodeName(copy).toStdString();
        SceneLists scene;
        loadConfig(state, scene.offPlayers, scene.defPlayers);
        SequenceStore store(state, scene, m_services);
        int redraws = 0;
        FirstFrameCanvas canvas;
        canvas.redrawPic = [&redraws] { ++redraws; };
        EXPECT_TRUE(initFirstFrame(state, scene, store, canvas)) << c.name;
        EXPECT_EQ(redraws, 1) << c.name;
        EXPECT_EQ(state.court, c.court) << c.name;
        EXPECT_EQ(hasPlayers(scene.offPlayers), c.players) << c.name;
        QFile a(source), b(copy);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll()) << c.name; // opening writes nothing
    }
}

} // namespace
} // namespace tf
