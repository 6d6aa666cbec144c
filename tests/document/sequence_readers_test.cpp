#include "document/list_tokens.h"
#include "document/sequence_readers.h"

#include "drawing_file_support.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

using test::crlf;
using test::TempDrawing;

// Reads Frame1 of a file made of the given lines.
ProfileAccess drawingOf(TempDrawing& d, std::initializer_list<std::string_view> lines) {
    d.write(crlf(lines));
    return ProfileAccess(d.path(), 238);
}

TEST(ObjectReaders, ReadingStopsAtTheFirstMissingKey) {
    TempDrawing d;
    auto f = drawingOf(d, {"[Frame1]", "Triangle0=1,2,3,", "Triangle2=4,5,6,"});
    TriangleList list;
    readTriangles(f, 1, list);
    EXPECT_EQ(list, (TriangleList{{2, 3, 1}}));
}

TEST(ObjectReaders, TableOfValues) {
    struct Case {
        const char* line;
        TriangleList triangles;
        BallList balls;
        ShadowList shadows;
    };
    const Case cases[] = {
        {"Triangle0=255,abc,10,20,", {{10, 20, 255}}, {{}}, {{}}},
        {"Triangle0=255,5,6,", {{5, 6, 255}}, {{}}, {{}}},
        {"Triangle0=1,2,3,4,5,", {{2, 3, 1}}, {{}}, {{}}},
        {"Triangle0=7,", {{0, 0, 7}}, {{}}, {{}}},
        {"Triangle0=x,y,", {{}}, {{}}, {{}}},
        {"Triangle0=1.5,2.5,3.5,", {{2.5f, 3.5f, 2}}, {{}}, {{}}},
        {"Ball0=10,20", {{}}, {{10, 0}}, {{}}},
        {"Ball0=10,20,", {{}}, {{10, 20}}, {{}}},
        {"Ball0=-1.25,3e2,", {{}}, {{-1.25f, 300}}, {{}}},
        {"Ball0=,,10,,20,", {{}}, {{10, 20}}, {{}}},
        {"Shadow0=255,1,2,3,4,", {{}}, {{}}, {{1, 2, 3, 4, 255}}},
        {"Shadow0=255,1,2,3.5,4.5,", {{}}, {{}}, {{1, 2, 4, 4, 255}}},
        {"Shadow0=255,1,2,99999,-99999,", {{}}, {{}}, {{1, 2, 32767, -32768, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDrawing d;
        auto f = drawingOf(d, {"[Frame1]", c.line});
        TriangleList triangles{{9, 9, 9}};
        BallList balls{{9, 9}};
        ShadowList shadows{{9, 9, 9, 9, 9}};
        readTriangles(f, 1, triangles);
        readBalls(f, 1, balls);
        readShadows(f, 1, shadows);
        EXPECT_EQ(triangles, c.triangles);
        EXPECT_EQ(balls, c.balls);
        EXPECT_EQ(shadows, c.shadows);
    }
}

// A key that gives no record does not leave the reset entry in front of the
// records read after it.
TEST(ObjectReaders, KeyWithoutNumbersAddsNoRecord) {
    TempDrawing d;
    auto f = drawingOf(d, {"[Frame1]", "Ball0=a,b,", "Ball1=5,6,", "Line0=x,", "Line1=1,0,9,1,2,"});
    BallList balls;
    readBalls(f, 1, balls);
    EXPECT_EQ(balls, (BallList{{5, 6}}));
    LineList lines;
    readLines(f, 1, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pts, (std::vector<Point>{{1, 2}}));
}

TEST(LineReader, Values) {
    struct Case {
        const char* line;
        LineList expected;
    };
    const Case cases[] = {
        {"Line0=0,1,255,10,20,30,", {{0, 255, true, {{10, 20}, {30, 0}}}}},
        {"Line0=0,2,255,10,20,", {{0, 255, false, {{10, 20}}}}},
        {"Line0=2,1,0,10,20,30,40,", {{2, 0, true, {{10, 20}, {30, 40}}}}},
        {"Line0=4,0,7,a,10,b,20,", {{4, 7, false, {{10, 20}}}}},
        {"Line0=400,0,7,1,2,", {{255, 7, false, {{1, 2}}}}},
        // One to three numbers give a line without points: it is dropped.
        {"Line0=1,", {{}}},
        {"Line0=1,1,", {{}}},
        {"Line0=1,1,255,", {{}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDrawing d;
        auto f = drawingOf(d, {"[Frame1]", c.line, "Line1=3,0,5,7,8,"});
        LineList lines;
        readLines(f, 1, lines);
        LineList expected = c.expected;
        appendLine(expected, LineRecord{3, 5, false, {{7, 8}}});
        EXPECT_EQ(lines, expected);
    }
}

TEST(TextReader, Values) {
    struct Case {
        const char* value;
        bool record;
        TextRecord expected;
    };
    const Case cases[] = {
        {"Hi,10,25,Arial,12,0,1,0,0,0,", true, {"Hi", 10, 25, "Arial", 12, 0, true}},
        {"Hi,10,25,Arial,12,255,1,1,0,5,",
         true,
         {"Hi", 10, 25, "Arial", 12, 255, true, true, false, true}},
        // A text with "," in it keeps it: the surplus tokens belong to the text.
        {"a,b,,c,1,2,Arial,9,3,0,0,0,0,", true, {"a,b,,c", 1, 2, "Arial", 9, 3}},
        // Too few fields: the rest stays zero (size 0), every token counts.
        {"Hi,x,", true, {"Hi", 0, 0, "", 0, 0}},
        {",,,", true, {"", 0, 0, "", 0, 0}},
        {"Hi,1,2,F,8,0,,0,0,0,", true, {"Hi", 1, 2, "F", 8, 0, true}},
        {"no comma", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        TextRecord r;
        ASSERT_EQ(parseTextValue(c.value, r), c.record);
        if (c.record) {
            EXPECT_EQ(r, c.expected);
        }
    }
}

TEST(TextReader, TextsAreTheFilesBytes) {
    TempDrawing d;
    // "Šđ" in windows-1250 bytes stays those bytes.
    auto f = drawingOf(d, {"[Frame1]", "txtPic0=\x8A\xF0,1,2,Arial,8,0,0,0,0,0,",
                           "txtPic1=no record", "txtPic2=x,3,4,Arial,8,0,0,0,0,0,"});
    TextList texts;
    readTexts(f, 1, texts);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "\x8A\xF0");
    EXPECT_EQ(texts[1].text, "x");
}

TEST(PlayerReader, PlayerRule) {
    TempDrawing d;
    auto f = drawingOf(d, {"[Config]", "txtOff0=A", "txtOff1=B", "txtOff2=C", "txtOff3=D",
                           "skinOff2=123", "txtDef0=", "[Frame1]", "off0=10,20", "off1=100,abc",
                           "off2=30,40", "angleOff2=45", "bodyOff2=3", "off3=5", "off4=1,2",
                           "def0=1,1"});
    PlayerList off;
    readPlayers(f, 1, Side::Off, off);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0], (PlayerRecord{10, 20, "A", 0, 0, 0}));
    EXPECT_EQ(off[1], (PlayerRecord{30, 40, "C", 3, 45, 123}));

    PlayerList def{PlayerRecord{7, 7, "keep"}};
    readPlayers(f, 1, Side::Def, def);
    EXPECT_EQ(def, (PlayerList{PlayerRecord{7, 7, "keep"}}));
}

TEST(PlayerReader, PositionsAndLabelsAreCutAtEightCharacters) {
    TempDrawing d;
    auto f = drawingOf(d, {"[Config]", "txtoff0=ABCDEFGHIJ", "txtoff1=x", "[Frame1]",
                           "off0=1234,5678", "off1=12345,678901"});
    PlayerList off;
    readPlayers(f, 1, Side::Off, off);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0].txt, "ABCDEFGH");
    // "12345,67" arrives: the tail of y is lost, as the program always read it.
    EXPECT_EQ(off[1].x, 12345);
    EXPECT_EQ(off[1].y, 67);
}

TEST(PathReader, PathRule) {
    TempDrawing d;
    auto f = drawingOf(d, {"[Frame1]", "off0curve=1,2,3,", "off3curve=5,6,x,7,8,",
                           "ball101curve=1,1,", "ball100curve=9,9,"});
    CurveList off;
    readPaths(f, 1, "off", 11, off);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_EQ(off[0], (CurvePath{0, {{1, 2}, {3, 0}}}));
    EXPECT_EQ(off[1], (CurvePath{3, {{5, 6}, {7, 8}}}));

    CurveList balls;
    readPaths(f, 1, "ball", kMaxBallOwner, balls);
    EXPECT_EQ(balls, (CurveList{CurvePath{100, {{9, 9}}}}));
}

// A path of the editor's longest kind (902 points with fractions) is longer
// than the 6998 characters of one read, and is read in full.
TEST(PathReader, LongPathsAreReadInFull) {
    std::string value;
    std::vector<Point> pts;
    for (int k = 0; k < 902; ++k) {
        Point p{100.125f + static_cast<float>(k), 200.375f + static_cast<float>(k) / 8};
        pts.push_back(p);
        value += formatFloat(p.x) + "," + formatFloat(p.y) + ",";
    }
    ASSERT_GT(value.size(), 6998u);
    TempDrawing d;
    std::string line = "def5curve=" + value;
    auto f = drawingOf(d, {"[Frame1]", line});
    CurveList def;
    readPaths(f, 1, "def", 11, def);
    ASSERT_EQ(def.size(), 1u);
    EXPECT_EQ(def[0].owner, 5);
    EXPECT_EQ(def[0].pts, pts);
}

// A value beyond the read limit ends on its last complete point.
TEST(PathReader, CutValueDropsTheUnpairedX) {
    // Tokens of 54 characters: the limit holds 9709 of them, an odd number.
    std::string token = "7." + std::string(51, '0') + ",";
    std::string value;
    while (value.size() < ProfileAccess::kListValueLimit + 1000) {
        value += token;
    }
    TempDrawing d;
    d.write(crlf({"[Frame1]", "ball0curve=" + value, "Line0=0,0,0," + value}));
    ProfileAccess f(d.path(), 238);
    ProfileAccess::ListValue read = f.readListValue("Frame1", "ball0curve");
    EXPECT_TRUE(read.cut);
    EXPECT_EQ(read.text.size(), ProfileAccess::kListValueLimit);

    CurveList balls;
    readPaths(f, 1, "ball", kMaxBallOwner, balls);
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_EQ(balls[0].pts.size(), 4854u);
    EXPECT_EQ(balls[0].pts.back(), (Point{7, 7}));

    LineList lines;
    readLines(f, 1, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pts.back(), (Point{7, 7}));
}

TEST(ProfileAccessReads, StringReadsKeepAtMostNMinusTwoCharacters) {
    TempDrawing d;
    d.write(crlf({"[Config]", "a=abcdefghijkl", "n=42abc", "m=x"}));
    ProfileAccess f(d.path(), 238);
    EXPECT_EQ(f.readProfileString("Config", "a", 10), "abcdefgh");
    EXPECT_EQ(f.readProfileString("config", "A", 255), "abcdefghijkl");
    EXPECT_EQ(f.readProfileString("Config", "missing", 255), "");
    EXPECT_EQ(f.readProfileInt("Config", "n", -1), 42);
    EXPECT_EQ(f.readProfileInt("Config", "m", -1), 0);
    EXPECT_EQ(f.readProfileInt("Config", "missing", -1), -1);
}

} // namespace
} // namespace tf

namespace tf {
namespace {

// Reads within a session give what the profile functions give; the file can
// still be read and written directly while a session's work runs.
TEST(ProfileAccessReads, SessionReadsEqualSingleReads) {
    using namespace std::string_literals;
    TempDrawing d(
        test::crlf({"junk=1", "[Config]", "  a  =  spaced value  ", "q=\"quoted\"", "q2='x\"",
                    "e=", "n= -42x", "w=4294967297", "p=+7", "z=abc", "dup=first", "dup=second",
                    "noequals", "[CONFIG]", "b=hidden", "[]", "k=empty", "[Frame1]"}) +
        "nul=ab\0cd\r\nlong=0123456789\r\nlast=no line end"s);
    const std::pair<const char*, const char*> keys[] = {
        {"Config", "a"},   {" config ", " A "}, {"Config", "q"},    {"Config", "q2"},
        {"Config", "e"},   {"Config", "n"},     {"Config", "w"},    {"Config", "p"},
        {"Config", "z"},   {"Config", "dup"},   {"Config", "b"},    {"", "k"},
        {"Frame1", "nul"}, {"frame1", "LONG"},  {"Frame1", "last"}, {"Frame1", "missing"},
        {"Missing", "a"},  {"Config", ""},      {"", "junk"},       {"Config", "noequals"},
        {"Other", "x"}};
    const ProfileAccess plain(d.path(), 238);
    plain.readSession({"Config", " FRAME1", "Missing", ""}, [&](const ProfileAccess& held) {
        for (const auto& [section, key] : keys) {
            SCOPED_TRACE(std::string(section) + "/" + key);
            for (int size : {2, 3, 5, 10, 255}) {
                EXPECT_EQ(held.readProfileRaw(section, key, size),
                          plain.readProfileRaw(section, key, size));
            }
            EXPECT_EQ(held.readProfileInt(section, key, -5),
                      plain.readProfileInt(section, key, -5));
        }
        // The session shows the file as it was when the session began.
        EXPECT_TRUE(plain.writeProfileString("Config", "a", "changed"));
        EXPECT_EQ(held.readProfileRaw("Config", "a", 255), "spaced value");
        EXPECT_EQ(plain.readProfileRaw("Config", "a", 255), "changed");
    });
    ProfileAccess missing(d.folder() + "/none.rzf", 238);
    missing.readSession({"Config"}, [&](const ProfileAccess& held) {
        EXPECT_EQ(held.readProfileRaw("Config", "a", 255), "");
        EXPECT_EQ(held.readProfileInt("Config", "a", -1), -1);
    });
}

} // namespace
} // namespace tf
