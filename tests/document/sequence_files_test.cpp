// Whole sequences through the file: a full round trip, a drawing from the
// earlier Windows program, a cut file and the code page of texts.

#include "document/list_tokens.h"
#include "document/sequence_store.h"

#include "drawing_file_support.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::crlf;
using test::TempDrawing;

struct Store {
    explicit Store(const std::string& path, int charset = 238) {
        state.drawingFile = path;
        state.fontCharset = charset;
    }
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    SequenceStore store{state, scene, services};
};

// Labels and skins live in "Config", written by the players page.
void writeLabels(const std::string& path, int count) {
    for (int i = 0; i < count; ++i) {
        const std::string index = std::to_string(i);
        const std::string label = std::to_string(i + 4);
        const std::string skin = std::to_string(1000 + i);
        WritePrivateProfileStringA("Config", ("txtOff" + index).c_str(), label.c_str(),
                                   path.c_str());
        WritePrivateProfileStringA("Config", ("skinOff" + index).c_str(), skin.c_str(),
                                   path.c_str());
        WritePrivateProfileStringA("Config", ("txtDef" + index).c_str(), label.c_str(),
                                   path.c_str());
        WritePrivateProfileStringA("Config", ("skinDef" + index).c_str(), skin.c_str(),
                                   path.c_str());
    }
}

SceneLists fullSequence() {
    SceneLists s;
    for (int i = 0; i < 12; ++i) {
        const float k = static_cast<float>(i);
        appendPlayer(s.offPlayers, PlayerRecord{10 + k, 20 + 27 * k, std::to_string(i + 4),
                                                static_cast<std::int16_t>(i % 4),
                                                static_cast<std::int16_t>(30 * i), 1000 + i});
        appendPlayer(s.defPlayers, PlayerRecord{300 - k, 2 + 27 * k, std::to_string(i + 4),
                                                static_cast<std::int16_t>(3 - i % 4),
                                                static_cast<std::int16_t>(-15 * i), 1000 + i});
    }
    appendBall(s.balls, Point{133.5f, 220.25f});
    appendBall(s.balls, Point{0, 0});
    appendBall(s.balls, Point{-4, 1e-3f});
    appendCurve(s.offCurves, CurvePath{0, {{1.5f, 2.75f}, {3, 4}, {5.125f, 6}}});
    appendCurve(s.offCurves, CurvePath{11, {{7, 8}}});
    appendCurve(s.defCurves, CurvePath{3, {{0, 0}, {9, 9}}});
    appendCurve(s.ballCurves, CurvePath{2, {{100.1f, 200.2f}, {300.3f, 400.4f}}});
    appendCurve(s.ballCurves, CurvePath{0, {{1, 1}, {2, 2}}});
    appendTriangle(s.triangles, TriangleRecord{5, 6, 255});
    appendTriangle(s.triangles, TriangleRecord{0, 0, 0x123456});
    appendLine(s.lines, LineRecord{0, 0, false, {{10, 20}, {30, 40}}});
    appendLine(s.lines, LineRecord{4, 0xFF00FF, true, {{1.25f, 2}, {3, 4.5f}, {5, 6}, {7, 8}}});
    appendLine(s.lines, LineRecord{2, 7, false, {{-1, -2}}});
    appendShadow(s.shadows, ShadowRecord{100.5f, 80, 40, -20, 8421504});
    appendText(s.texts,
               TextRecord{"Break!", 200, 50.5f, "Arial", 12, 255, true, false, true, false});
    appendText(s.texts,
               TextRecord{"1, 2, 3 go", 10, 25, "Courier New", 9, 0, false, true, false, true});
    // "Šut, pa đak" as windows-1250 bytes.
    appendText(s.texts, TextRecord{"\x8Aut, pa \xF0"
                                   "ak",
                                   1, 2, "Tahoma", 30, 65535});
    return s;
}

TEST(SequenceRoundTrip, EveryFieldReadsBack) {
    TempDrawing d;
    writeLabels(d.path(), 12);
    Store writer(d.path());
    writer.scene = fullSequence();
    writer.state.seqCurr = 3;
    ASSERT_TRUE(writer.store.saveFrame(3, false));

    Store reader(d.path());
    reader.store.loadFrame(3);
    const SceneLists expected = fullSequence();
    EXPECT_EQ(reader.scene.offPlayers, expected.offPlayers);
    EXPECT_EQ(reader.scene.defPlayers, expected.defPlayers);
    EXPECT_EQ(reader.scene.balls, expected.balls);
    EXPECT_EQ(reader.scene.lines, expected.lines);
    EXPECT_EQ(reader.scene.triangles, expected.triangles);
    EXPECT_EQ(reader.scene.shadows, expected.shadows);
    EXPECT_EQ(reader.scene.texts, expected.texts);
    EXPECT_EQ(reader.scene.offCurves, expected.offCurves);
    EXPECT_EQ(reader.scene.defCurves, expected.defCurves);
    // Ball paths come back in owner order.
    EXPECT_EQ(reader.scene.ballCurves, (CurveList{expected.ballCurves[1], expected.ballCurves[0]}));
    EXPECT_EQ(reader.store.countSequences(), 0); // Frame1 and Frame2 are missing
    EXPECT_TRUE(reader.store.frameExists(3));
    EXPECT_TRUE(writer.services.messages().empty());
}

TEST(SequenceRoundTrip, TextsKeepTheFilesBytesWhateverTheCharacterSet) {
    // A save of a sequence nobody edited writes every text back byte for byte:
    // after a change of the character set, with bytes the code page leaves
    // undefined, and in a double-byte code page.
    struct Case {
        const char* what;
        std::string text; // the bytes of the note and of the text object
        int loadCharset;
        int saveCharset;
    };
    const Case cases[] = {
        {"cacak 238 then 204",
         "\xE8"
         "a\xE8"
         "ak",
         238, 204},
        {"undefined byte under 238",
         "a\x81"
         "b",
         238, 238},
        {"undefined byte after a change to 1252",
         "a\x81"
         "b\x8D",
         238, 0},
        {"Shift-JIS under 128",
         "\x83\x5C\x82\xA0"
         "x",
         128, 128},
        {"Big5 read as 1250", "\xA6\x7C\xAE\xAE", 136, 238},
    };
    for (const Case& c : cases) {
        const std::string original = crlf({"[Config]", "Notes1=" + c.text, "[Frame1]", "frame=1",
                                           "txtPic0=" + c.text + ",5,6,Arial,10,0,0,0,0,0,"});
        TempDrawing d(original);
        Store s(d.path(), c.loadCharset);
        s.store.loadFrame(1);
        ASSERT_EQ(s.scene.texts.size(), 1u) << c.what;
        EXPECT_EQ(s.scene.texts[0].text, c.text) << c.what;
        s.state.fontCharset = c.saveCharset;
        ASSERT_TRUE(s.store.saveFrame(1, false)) << c.what;
        EXPECT_EQ(d.bytes(), original) << c.what;
    }
}

TEST(SequenceRoundTrip, TextsInMemoryAreWrittenAsTheyStand) {
    TempDrawing d;
    Store writer(d.path(), 238);
    // "Čačak, Šabac" in windows-1250: a "," inside a text stays one field.
    const std::string cacak = "\xC8"
                              "a\xE8"
                              "ak, \x8A"
                              "abac";
    appendText(writer.scene.texts, TextRecord{cacak, 5, 6, "Arial", 10});
    ASSERT_TRUE(writer.store.saveFrame(1, false));
    EXPECT_NE(d.bytes().find("txtPic0=" + cacak + ",5,6,Arial,10,"), std::string::npos);

    Store reader(d.path(), 204);
    reader.store.loadFrame(1);
    EXPECT_EQ(reader.scene.texts, writer.scene.texts);
}

TEST(DrawingFiles, SerbianLatinFixture) {
    TempDrawing d;
    TempDrawing::copyFixture("serbian_latin_1250.rzf", d.path());
    Store s(d.path(), 238);
    s.store.loadFrame(1);
    ASSERT_TRUE(hasPlayers(s.scene.offPlayers));
    // The labels and texts are the file's windows-1250 bytes.
    EXPECT_EQ(s.scene.offPlayers[0].txt, "\x8A"
                                         "1");
    EXPECT_EQ(s.scene.defPlayers[0].txt, "\x8E");
    EXPECT_EQ(s.scene.texts[0].text, "\xC8"
                                     "a\xE8"
                                     "ak \xF0"
                                     "ak");
    // The note is kept, letters and "," included, through a save.
    ASSERT_TRUE(s.store.saveFrame(1, false));
    EXPECT_NE(d.bytes().find("Notes1=\x8Aut iz skoka, pa odbrana\r\n"), std::string::npos);
}

TEST(DrawingFiles, OlderWindowsDrawing) {
    TempDrawing d;
    TempDrawing::copyFixture("old_windows_drawing.rzf", d.path());
    const std::string original = d.bytes();
    Store s(d.path());
    EXPECT_EQ(s.store.countSequences(), 2);
    s.store.loadFrame(1);

    EXPECT_EQ(s.scene.offPlayers,
              (PlayerList{{120, 200, "4", 1, 90, 8421504}, {150, 210, "5", 0, 180, 0}}));
    EXPECT_EQ(s.scene.defPlayers, (PlayerList{{300, 100, "A", 2, 270, 4210752}}));
    EXPECT_EQ(s.scene.balls, (BallList{{133, 220}}));
    EXPECT_EQ(s.scene.ballCurves, (CurveList{{0, {{133, 220}, {140, 230}, {150, 240}}}}));
    EXPECT_EQ(s.scene.offCurves, (CurveList{{0, {{120, 200}, {130, 210}}}}));
    EXPECT_FALSE(hasCurves(s.scene.defCurves));
    EXPECT_EQ(s.scene.triangles, (TriangleList{{50, 60, 255}}));
    EXPECT_EQ(s.scene.lines, (LineList{{1, 0, false, {{10, 10}, {50, 50}}},
                                       {3, 255, true, {{60, 60}, {70, 80}, {90, 60}}}}));
    EXPECT_EQ(s.scene.shadows, (ShadowList{{100, 100, 140, 120, 8421504}}));
    EXPECT_EQ(s.scene.texts, (TextList{{"Break!", 200, 50, "Arial", 12, 255, true}}));

    // Saving it back unchanged keeps every byte: the banner, the letter case of
    // the names, the order of the keys.
    ASSERT_TRUE(s.store.saveFrame(1, false));
    EXPECT_EQ(d.bytes(), original);
}

TEST(DrawingFiles, FileCutInTheMiddleOfALine) {
    TempDrawing d;
    TempDrawing::copyFixture("truncated_in_a_line.rzf", d.path());
    Store s(d.path());
    EXPECT_EQ(s.store.countSequences(), 1);
    s.store.loadFrame(1);
    EXPECT_EQ(s.scene.offPlayers, (PlayerList{{10, 20, "1"}}));
    EXPECT_EQ(s.scene.triangles, (TriangleList{{5, 6, 255}}));
    // The cut line keeps its complete point; "3" after the last "," is no field.
    ASSERT_EQ(s.scene.lines.size(), 2u);
    EXPECT_EQ(s.scene.lines[1].pts, (std::vector<Point>{{10, 20}}));
    ASSERT_TRUE(s.store.saveFrame(1, false));
    Store again(d.path());
    again.store.loadFrame(1);
    EXPECT_EQ(again.scene.lines, s.scene.lines);
}

} // namespace
} // namespace tf
