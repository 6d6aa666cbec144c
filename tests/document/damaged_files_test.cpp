// Damaged or hand-edited drawing files give defined results: no crash, no
// hang, bounded lists.

#include "document/list_tokens.h"
#include "document/sequence_readers.h"
#include "document/sequence_store.h"

#include "drawing_file_support.h"
#include "platform/scripted_services.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace tf {
namespace {

using namespace std::string_literals;
using test::crlf;
using test::TempDrawing;

struct Loaded {
    SceneLists scene;
    int count = 0;
    bool exists1 = false;
};

Loaded loadAll(const std::string& bytes) {
    TempDrawing d(bytes);
    DrawingState state;
    state.drawingFile = d.path();
    Loaded out;
    ScriptedServices services;
    SequenceStore store(state, out.scene, services);
    out.count = store.countSequences();
    out.exists1 = store.frameExists(1);
    store.loadFrame(1);
    return out;
}

std::string garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    const char alphabet[] = "[]=,;\r\n\t 0123456789.-eFrameBallLineoffcurve\0\xFF\x80";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string out(size, ' ');
    for (char& c : out) {
        c = (random() % 3 == 0) ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    }
    return out;
}

TEST(DamagedFiles, BinaryGarbageReadsWithoutHarm) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        std::string bytes = "[Frame1]\r\nframe=1\r\n" + garbage(20000, seed);
        Loaded l = loadAll(bytes);
        EXPECT_GE(l.count, 0);
        EXPECT_LE(l.count, 32767);
        for (const LineRecord& line : l.scene.lines) {
            EXPECT_FALSE(line.pts.empty());
        }
        for (const CurvePath& path : l.scene.offCurves) {
            EXPECT_FALSE(path.pts.empty());
        }
    }
}

TEST(DamagedFiles, DefinedResults) {
    const std::string longDigits(100000, '7');
    struct Case {
        const char* name;
        std::string bytes;
        int count;
        std::function<void(const SceneLists&)> check;
    };
    const Case cases[] = {
        {"no sections", "frame=1\r\nTriangle0=1,2,3,\r\n", 0,
         [](const SceneLists& s) { EXPECT_FALSE(hasTriangles(s.triangles)); }},
        {"empty file", "", 0, [](const SceneLists& s) { EXPECT_FALSE(hasBalls(s.balls)); }},
        {"duplicate sections: the first one counts",
         crlf({"[Frame1]", "frame=1", "Ball0=1,1,", "[Frame1]", "frame=1", "Ball0=2,2,",
               "Ball1=3,3,"}),
         1,
         [](const SceneLists& s) {
             EXPECT_EQ(s.balls, (BallList{{1, 1}}));
         }},
        {"a 100000-character line",
         crlf({"[Frame1]", "frame=1", "Triangle0=" + longDigits + ",5,6,", "Ball0=" + longDigits,
               "Line0=0,0,0," + longDigits + ",1,"}),
         1,
         [](const SceneLists& s) {
             // The 7000-character read cuts the triangle's first number: its
             // value has no field left.
             EXPECT_FALSE(hasTriangles(s.triangles));
             EXPECT_FALSE(hasBalls(s.balls));
             ASSERT_EQ(s.lines.size(), 1u);
             EXPECT_EQ(s.lines[0].pts, (std::vector<Point>{{kCoordinateLimit, 1}}));
         }},
        {"huge numbers",
         crlf({"[Config]", "txtOff0=1", "skinOff0=99999999999", "[Frame1]", "frame=2147483647",
               "off0=1e99,-99", "angleOff0=99999", "bodyOff0=-4000000000",
               "Triangle0=1e40,1e40,-1e40,", "Shadow0=-1e12,1,2,1e9,-1e9,",
               "Line0=1e9,1,-1e99,1e30,1e30,", "off0curve=1e38,-1e38,",
               "txtPic0=t,1e30,2,F,1e9,1e20,0,0,0,0,"}),
         1,
         [](const SceneLists& s) {
             ASSERT_TRUE(hasPlayers(s.offPlayers));
             EXPECT_EQ(s.offPlayers[0].x, kCoordinateLimit);
             EXPECT_EQ(s.offPlayers[0].y, -99);
             EXPECT_EQ(s.offPlayers[0].angle, 32767);
             EXPECT_EQ(s.triangles[0].color, 2147483647);
             EXPECT_EQ(s.triangles[0].y, -kCoordinateLimit);
             EXPECT_EQ(s.shadows[0].x2, 32767);
             EXPECT_EQ(s.shadows[0].y2, -32768);
             EXPECT_EQ(s.lines[0].kind, 255);
             EXPECT_EQ(s.lines[0].color, -2147483647 - 1);
             EXPECT_EQ(s.offCurves[0].pts[0], (Point{kCoordinateLimit, -kCoordinateLimit}));
             EXPECT_EQ(s.texts[0].size, 32767);
         }},
        {"NUL bytes in values",
         "[Frame1]\r\nframe=1\r\nBall0=1,2,\0"
         "5,6,\r\nTriangle0=\0"
         "1,2,3,\r\n"s,
         1,
         [](const SceneLists& s) {
             EXPECT_EQ(s.balls, (BallList{{1, 2}}));
             EXPECT_FALSE(hasTriangles(s.triangles));
         }},
        // No count: the one section of the run is counted.
        {"negative frame value", crlf({"[Frame1]", "frame=-7"}), 1, nullptr},
        {"header without a closing bracket", "[Frame1\r\nframe=1\r\nBall0=4,4,\r\n", 1,
         [](const SceneLists& s) {
             EXPECT_EQ(s.balls, (BallList{{4, 4}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loaded l = loadAll(c.bytes);
        EXPECT_EQ(l.count, c.count);
        if (c.check) {
            c.check(l.scene);
        }
    }
}

TEST(DamagedFiles, HugeCountsAreCapped) {
    std::string bytes = "[Frame1]\r\nframe=1\r\n";
    for (int i = 0; i < kMaxObjects + 500; ++i) {
        bytes += "Triangle" + std::to_string(i) + "=1,2,3,\r\n";
    }
    std::string path = "off0curve=";
    for (int i = 0; i < kMaxPoints + 5000; ++i) {
        path += "1,2,";
    }
    bytes += path + "\r\nLine0=0,0,0," + path.substr(10) + "\r\n[Config]\r\ntxtOff0=1\r\n";
    Loaded l = loadAll(bytes);
    EXPECT_EQ(l.scene.triangles.size(), static_cast<std::size_t>(kMaxObjects));
    ASSERT_EQ(l.scene.offCurves.size(), 1u);
    EXPECT_EQ(l.scene.offCurves[0].pts.size(), static_cast<std::size_t>(kMaxPoints));
    ASSERT_EQ(l.scene.lines.size(), 1u);
    EXPECT_EQ(l.scene.lines[0].pts.size(), static_cast<std::size_t>(kMaxPoints));
}

TEST(DamagedFiles, ManySequencesAreCountedWithinRange) {
    std::string bytes;
    for (int n = 1; n <= 3000; ++n) {
        bytes += "[Frame" + std::to_string(n) + "]\r\nframe=" + std::to_string(n) + "\r\n";
    }
    EXPECT_EQ(loadAll(bytes).count, 3000);
}

} // namespace
} // namespace tf
