/*
 * Checks how SequenceStore writes the scene lists as keys of a "FrameN" section in a profile-style
 * drawing file, counts and finds sequences, loads a frame back, and reads notes from [Config].
 * Each test builds a StoreFixture, fills its lists, then calls saveFrame, a scan or loadFrame. The
 * file is read back as raw bytes or key by key through value(). The store is built on the
 * fixture's state, scene and services, so changes made to those later still reach it.
 * ScriptedServices records user messages so tests can count them.
 */
#include "document/sequence_store.h"

#include "document/notes.h"
#include "drawing_file_support.h"
#include "platform/profile.h"
#include "platform/scripted_services.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>

namespace tf {
namespace {

using test::crlf;
using test::TempDrawing;

// store is declared last, so the members it is built on exist first. The constructor body sets the
// drawing path afterwards, and the store still saves to that path, as it does when a test later
// swaps in another path.
struct StoreFixture {
    explicit StoreFixture(std::string_view content = {}) : drawing(content) {
        state.drawingFile = drawing.path();
    }
    TempDrawing drawing;
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    SequenceStore store{state, scene, services};

    // Reads one key back exactly as stored, so a test sees the characters the save produced. A
    // missing key comes back as the empty string, which the Shadow0 and txtPic0 checks rely on.
    std::string value(const std::string& section, const std::string& key) const {
        return ProfileAccess(drawing.path(), 238).readProfileRaw(section, key, 100000);
    }
};

// Even an empty scene writes Notes1 with the default note text and frame=1, and it raises no
// message.
TEST(SaveFrame, EmptySequenceWritesFrameKeyAndNote) {
    StoreFixture f;
    ASSERT_TRUE(f.store.saveFrame(1, false));
    EXPECT_EQ(f.drawing.bytes(),
              crlf({"[Config]", "Notes1=your comment here...", "[Frame1]", "frame=1"}));
    EXPECT_TRUE(f.services.messages().empty());
}

// The section written follows state.seqCurr, not saveFrame's first argument: with seqCurr 2 the
// save adds [Frame2] with frame=2. Both existing notes stay as they were.
TEST(SaveFrame, WritesTheSectionOfTheShownSequenceAndKeepsItsNote) {
    StoreFixture f(crlf({"[Config]", "Notes1=a", "Notes2=keep me", "[Frame1]", "frame=1"}));
    f.state.seqCurr = 2;
    ASSERT_TRUE(f.store.saveFrame(1, false));
    EXPECT_EQ(f.drawing.bytes(), crlf({"[Config]", "Notes1=a", "Notes2=keep me", "[Frame1]",
                                       "frame=1", "[Frame2]", "frame=2"}));
}

TEST(SaveFrame, ValuesOfEveryKind) {
    StoreFixture f;
    appendPlayer(f.scene.offPlayers, PlayerRecord{10.5f, 11.5f, "1", 2, 90, 0});
    appendPlayer(f.scene.defPlayers, PlayerRecord{-0.5f, 300.4f, "2", 0, -45, 0});
    appendBall(f.scene.balls, Point{12.25f, 30});
    appendTriangle(f.scene.triangles, TriangleRecord{5, 6, 255});
    appendLine(f.scene.lines, LineRecord{2, 0, true, {{10, 20}, {30, 40}}});
    appendShadow(f.scene.shadows, ShadowRecord{100, 80, 40, 20, 65280});
    appendText(f.scene.texts, TextRecord{"Hi", 10, 25, "Arial", 12, 0, true});
    appendCurve(f.scene.offCurves, CurvePath{0, {{1, 2}, {3.5f, 4}}});
    appendCurve(f.scene.ballCurves, CurvePath{0, {{7, 8}}});
    ASSERT_TRUE(f.store.saveFrame(1, false));

    struct Expected {
        const char* key;
        const char* value;
    };
    const Expected expected[] = {
        {"frame", "1"},
        {"off0", "10,12"},
        {"angleoff0", "90"},
        {"bodyoff0", "2"},
        {"def0", "0,300"},
        {"angledef0", "-45"},
        {"Ball0", "12.25,30,"},
        {"off0curve", "1,2,3.5,4,"},
        {"Ball0curve", "7,8,"},
        {"Triangle0", "255,5,6,"},
        {"Line0", "2,1,0,10,20,30,40,"},
        {"Shadow0", "65280,100,80,40,20,"},
        {"txtPic0", "Hi,10,25,Arial,12,0,1,0,0,0,"},
    };
    // Naming the key in the trace shows which row failed.
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        EXPECT_EQ(f.value("Frame1", e.key), e.value);
    }
    // Angle and body keys are written in lower case after the kind.
    EXPECT_NE(f.drawing.bytes().find("\r\nangleoff0=90\r\nbodyoff0=2\r\n"), std::string::npos);
}

// With the positions-only flag set, lines, shadows and texts are neither written nor deleted, so
// the old Line0 and Line1 survive. Triangles are still written.
TEST(SaveFrame, PositionsOnlyWritesNoLinesShadowsOrTextsAndDeletesNone) {
    StoreFixture f(crlf({"[Frame1]", "frame=1", "Line0=0,0,0,1,1,", "Line1=0,0,0,2,2,"}));
    appendLine(f.scene.lines, LineRecord{1, 0, false, {{5, 5}}});
    appendShadow(f.scene.shadows, ShadowRecord{1, 1, 2, 2, 0});
    appendText(f.scene.texts, TextRecord{"t", 1, 1, "Arial", 8});
    appendTriangle(f.scene.triangles, TriangleRecord{1, 1, 1});
    ASSERT_TRUE(f.store.saveFrame(1, true));
    EXPECT_EQ(f.value("Frame1", "Line0"), "0,0,0,1,1,");
    EXPECT_EQ(f.value("Frame1", "Line1"), "0,0,0,2,2,");
    EXPECT_EQ(f.value("Frame1", "Shadow0"), "");
    EXPECT_EQ(f.value("Frame1", "txtPic0"), "");
    EXPECT_EQ(f.value("Frame1", "Triangle0"), "1,1,1,");
}

// Saving one ball over three overwrites only Ball0 and leaves Ball1 and Ball2 in place. Loading
// therefore brings back all three balls, two of them from the earlier save.
TEST(SaveFrame, AShrunkListLeavesItsHigherKeys) {
    StoreFixture f(crlf({"[Frame1]", "Ball0=1,1,", "Ball1=2,2,", "Ball2=3,3,"}));
    appendBall(f.scene.balls, Point{9, 9});
    ASSERT_TRUE(f.store.saveFrame(1, false));
    EXPECT_EQ(f.value("Frame1", "Ball0"), "9,9,");
    EXPECT_EQ(f.value("Frame1", "Ball2"), "3,3,");
    f.store.loadFrame(1);
    EXPECT_EQ(f.scene.balls, (BallList{{9, 9}, {2, 2}, {3, 3}}));
}

// Path keys come from the owner, not the position in the list, so two paths owned by 4 both write
// def4curve and the second one wins.
TEST(SaveFrame, PathsAreKeyedByOwnerAndTheLaterOneStays) {
    StoreFixture f;
    appendCurve(f.scene.defCurves, CurvePath{4, {{1, 1}}});
    appendCurve(f.scene.defCurves, CurvePath{4, {{2, 2}}});
    ASSERT_TRUE(f.store.saveFrame(1, false));
    EXPECT_EQ(f.value("Frame1", "def4curve"), "2,2,");
}

// Each save writes the points the lists hold at that moment, also when a
// path or line changes in place between saves of the same store.
TEST(SaveFrame, EverySaveWritesThePointsAsTheyNowAre) {
    StoreFixture f;
    appendCurve(f.scene.offCurves, CurvePath{0, {{1, 2}, {3, 4}}});
    appendCurve(f.scene.offCurves, CurvePath{1, {{5, 6}}});
    appendLine(f.scene.lines, LineRecord{2, 0, false, {{10, 20}, {30, 40}}});
    ASSERT_TRUE(f.store.saveFrame(1, false));
    EXPECT_EQ(f.value("Frame1", "off0curve"), "1,2,3,4,");

    struct Change {
        const char* what;
        std::function<void(SceneLists&)> change;
        const char* key;
        const char* expected;
    };
    // The changes build on each other, so each row's expected string includes the edits of the
    // rows above it.
    const Change changes[] = {
        {"a moved point", [](SceneLists& s) { s.offCurves[0].pts[1].y = 4.5f; }, "off0curve",
         "1,2,3,4.5,"},
        {"0 becomes -0",
         [](SceneLists& s) {
             // The sign of negative zero is kept in the written text ("-0").
             s.offCurves[0].pts[0] = {-0.0f, 2};
         },
         "off0curve", "-0,2,3,4.5,"},
        {"a point more",
         [](SceneLists& s) {
             s.offCurves[0].pts.push_back({7, 8});
         },
         "off0curve", "-0,2,3,4.5,7,8,"},
        {"the paths swapped",
         [](SceneLists& s) {
             // After the swap the owners are set again, so off0curve now gets the former second
             // path (5,6) and off1curve gets the edited one.
             std::swap(s.offCurves[0], s.offCurves[1]);
             s.offCurves[0].owner = 0;
             s.offCurves[1].owner = 1;
         },
         "off0curve", "5,6,"},
        {"the same path kept", [](SceneLists&) {}, "off1curve", "-0,2,3,4.5,7,8,"},
        {"a line's point", [](SceneLists& s) { s.lines[0].pts[0].x = 11; }, "Line0",
         "2,0,0,11,20,30,40,"},
    };
    // The same store saves after every change, so each row checks that nothing from the previous
    // save is reused.
    for (const Change& c : changes) {
        c.change(f.scene);
        ASSERT_TRUE(f.store.saveFrame(1, false)) << c.what;
        EXPECT_EQ(f.value("Frame1", c.key), c.expected) << c.what;
    }
}

// The batch gives the same file as writing the keys one by one in order, on a
// file with a banner, mixed-case names, comments and foreign line ends.
TEST(SaveFrame, SameFileAsKeyByKeyWrites) {
    // The start text has a banner before the first section, section and key names in other cases,
    // comment lines, LF-only line ends and a last line without any line end.
    const std::string start = "Tactiform drawing\r\nbanner line\r\n\r\n[CONFIG]\r\nnotes1=old\r\n"
                              "; comment\r\n[frame1]\nFRAME=1\nOFF0=1,1\n;c\r\n[Frame2]\r\n"
                              "frame=2\r\nTRIANGLE0=0,0,0,";
    StoreFixture f(start);
    appendPlayer(f.scene.offPlayers, PlayerRecord{3, 4, "1", 1, 2, 0});
    appendTriangle(f.scene.triangles, TriangleRecord{1, 2, 3});
    appendText(f.scene.texts, TextRecord{"T", 1, 2, "Arial", 8, 0});
    ASSERT_TRUE(f.store.saveFrame(1, false));

    // The reference copy gets the same keys written one call at a time, in the order the batch is
    // expected to produce them.
    TempDrawing byKey(start);
    const char* file = byKey.path().c_str();
    const std::pair<const char*, const char*> writes[] = {
        {"Config", "Notes1"},    {"Frame1", "frame"},    {"Frame1", "off0"},
        {"Frame1", "angleoff0"}, {"Frame1", "bodyoff0"}, {"Frame1", "Triangle0"},
        {"Frame1", "txtPic0"}};
    // The existing note "old" is written back unchanged. The old OFF0=1,1 is replaced by the
    // player's 3,4. A text with no flag given writes 0 in its place.
    const char* values[] = {"old", "1", "3,4", "2", "1", "3,1,2,", "T,1,2,Arial,8,0,0,0,0,0,"};
    for (std::size_t k = 0; k < std::size(writes); ++k) {
        ASSERT_TRUE(WritePrivateProfileStringA(writes[k].first, writes[k].second, values[k], file));
    }
    EXPECT_EQ(f.drawing.bytes(), byKey.bytes());
}

// The batch already queues deletions of Ball0 and Ball1 (a std::nullopt write). The store's later
// write of Ball0 overrides its deletion, while Ball1's deletion stands and the key reads back
// empty.
TEST(SaveFrame, WithWritesAlreadyInTheBatch) {
    StoreFixture f(crlf({"[Frame1]", "frame=1", "Ball0=1,1,", "Ball1=2,2,"}));
    appendBall(f.scene.balls, Point{2, 2});
    ProfileBatch batch(f.state.drawingFile);
    batch.write("Frame1", "Ball0", std::nullopt);
    batch.write("Frame1", "Ball1", std::nullopt);
    ASSERT_TRUE(f.store.saveFrameWith(batch, false));
    EXPECT_EQ(f.value("Frame1", "Ball0"), "2,2,");
    EXPECT_EQ(f.value("Frame1", "Ball1"), "");
}

// Each unsavable path must make saveFrame return false and raise exactly one Critical message
// titled "Tactiform" that names the path. The scene lists must be left as they were before the
// call.
TEST(SaveFrame, AFailedSaveTellsTheUserOnceAndKeepsTheLists) {
    struct Case {
        const char* name;
        std::string path;
        std::string alsoNamed; // another file the message names
    };
    TempDrawing folder;
    // A folder at the lock file's name: the drawing cannot be locked.
    const TempDrawing unlockable("[Config]\r\n");
    // The lock name is built next to the drawing from the name "drawing.rzf", so it matches only
    // while the temporary drawing has that name.
    const std::string lock = unlockable.folder() + "/.drawing.rzf.lock";
    ASSERT_TRUE(QDir().mkdir(QString::fromLocal8Bit(lock)));
    const Case cases[] = {
        {"folder gone", folder.folder() + "/gone/drawing.rzf", {}},
        {"a folder in the way", folder.folder(), {}},
        {"a folder at the lock file's name", unlockable.path(), lock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreFixture f;
        f.state.drawingFile = c.path;
        appendBall(f.scene.balls, Point{1, 2});
        appendTriangle(f.scene.triangles, TriangleRecord{3, 4, 5});
        const SceneLists before = f.scene;
        EXPECT_FALSE(f.store.saveFrame(1, false));
        ASSERT_EQ(f.services.messages().size(), 1u);
        const MessageRequest& m = f.services.messages()[0];
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.title, QStringLiteral("Tactiform"));
        EXPECT_TRUE(m.text.contains(QString::fromLocal8Bit(c.path))) << m.text.toStdString();
        // For the first two cases alsoNamed is empty, and QString::contains of an empty string is
        // true, so this check only matters for the lock case.
        EXPECT_TRUE(m.text.contains(QString::fromLocal8Bit(c.alsoNamed))) << m.text.toStdString();
        EXPECT_EQ(f.scene.balls, before.balls);
        EXPECT_EQ(f.scene.triangles, before.triangles);
    }
    // The failed lock left the drawing's bytes untouched.
    EXPECT_EQ(unlockable.bytes(), "[Config]\r\n");
}

// countSequences counts the unbroken run of sections from Frame1. Frame3 is missing here, so the
// count is 2 even though Frame4 exists, while frameExists checks each section on its own. Section
// names match in any case.
TEST(SequenceScan, CountAndExistence) {
    StoreFixture f(
        crlf({"[Config]", "[Frame1]", "frame=1", "[Frame2]", "frame=2", "[Frame4]", "frame=4"}));
    EXPECT_EQ(f.store.countSequences(), 2);
    EXPECT_TRUE(f.store.frameExists(4));
    EXPECT_TRUE(f.store.frameExists(2));
    EXPECT_FALSE(f.store.frameExists(3));

    StoreFixture missing;
    EXPECT_EQ(missing.store.countSequences(), 0);
    EXPECT_FALSE(missing.store.frameExists(1));

    // The run counts, whatever its last "frame" value says.
    StoreFixture lowerValue(crlf({"[frame1]", "FRAME=1", "[FRAME2]", "frame=1"}));
    EXPECT_EQ(lowerValue.store.countSequences(), 2);
}

TEST(SequenceScan, CountNeverExceedsTheSectionsOfTheRun) {
    // A hand-edited "frame" value in the last section of the run: playback,
    // printing and export would go through that many sequences.
    struct Case {
        const char* what;
        std::string bytes;
        int count;
    } const cases[] = {
        {"five sequences, the last one says 32767",
         crlf({"[Frame1]", "frame=1", "[Frame2]", "frame=2", "[Frame3]", "frame=3", "[Frame4]",
               "frame=4", "[Frame5]", "frame=32767"}),
         5},
        {"two sequences, the last one says 7", crlf({"[frame1]", "FRAME=1", "[FRAME2]", "frame=7"}),
         2},
        {"one sequence beyond a gap does not count",
         crlf({"[Frame1]", "frame=9", "[Frame3]", "frame=3"}), 1},
    };
    for (const Case& c : cases) {
        StoreFixture f(c.bytes);
        EXPECT_EQ(f.store.countSequences(), c.count) << c.what;
    }
}

// The count is the length of the run, whatever its last "frame" value says: a
// value below the sections there are (3, 0, a negative number, text, one that
// wraps to 1 or to a negative number) would hide sequences, one beyond them
// would add sequences that do not exist. A value reading as -1 (also one that
// wraps to it) reads as the missing key and ends the run at the section
// before.
TEST(SequenceScan, TheCountIsTheLengthOfTheRun) {
    const struct Case {
        const char* value; // of "frame" in the fourth section
        int count;
    } cases[] = {
        {"4", 4},          {"0", 4},          {"-2", 4}, {"-2147483648", 4},
        {"2147483648", 4}, {"abc", 4},        {"", 4},   {" 3", 4},
        {"3", 4},          {"2x", 4},         {"1", 4},  {"4294967297", 4},
        {"-1", 3},         {"4294967295", 3}, {"99", 4}, {"2147483647", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("frame=") + c.value);
        StoreFixture f(crlf({"[Config]", "[Frame1]", "frame=1", "[Frame2]", "frame=2", "[Frame3]",
                             "frame=3", "[Frame4]", std::string("frame=") + c.value}));
        EXPECT_EQ(f.store.countSequences(), c.count);
    }
    // The only sequence saying 0 is still one.
    StoreFixture only(crlf({"[Frame1]", "frame=0"}));
    EXPECT_EQ(only.store.countSequences(), 1);
    // A value that is no count in the middle of the run changes nothing.
    StoreFixture middle(crlf({"[Frame1]", "frame=abc", "[Frame2]", "frame=2"}));
    EXPECT_EQ(middle.store.countSequences(), 2);
}

// Asking for a sequence with no section clears balls, ball paths and texts, but the players and
// their labels stay.
TEST(LoadFrame, MissingSectionResetsObjectsAndKeepsPlayers) {
    StoreFixture f(crlf({"[Frame1]", "frame=1"}));
    appendPlayer(f.scene.offPlayers, PlayerRecord{1, 2, "9"});
    appendBall(f.scene.balls, Point{1, 2});
    appendCurve(f.scene.ballCurves, CurvePath{0, {{1, 1}, {2, 2}}});
    appendText(f.scene.texts, TextRecord{"t", 1, 1, "A", 8});
    f.store.loadFrame(5);
    EXPECT_FALSE(hasBalls(f.scene.balls));
    EXPECT_FALSE(hasCurves(f.scene.ballCurves));
    EXPECT_FALSE(hasTexts(f.scene.texts));
    EXPECT_EQ(f.scene.offPlayers.size(), 1u);
    EXPECT_EQ(f.scene.offPlayers[0].txt, "9");
}

// An empty or missing note gives the default text. A 600-character note comes back cut to 498
// characters, and noteKey puts the number after "Notes".
TEST(Notes, NoteForSave) {
    TempDrawing d(crlf(
        {"[Config]", "Notes1=first", "Notes2=", "Notes3=" + std::string(600, 'n'), "Notes4=\x8A"}));
    EXPECT_EQ(noteForSave(d.path(), 1), "first");
    EXPECT_EQ(noteForSave(d.path(), 2), "your comment here...");
    EXPECT_EQ(noteForSave(d.path(), 9), "your comment here...");
    EXPECT_EQ(noteForSave(d.path(), 3), std::string(498, 'n'));
    EXPECT_EQ(noteForSave(d.path(), 4), "\x8A"); // the file's bytes
    EXPECT_EQ(noteKey(12), "Notes12");
}

// The note the dialog shows and what it compares before it writes come from one
// look: the note is the program's string read of exactly the stored bytes.
TEST(Notes, ReadNoteTakesTheNoteFromTheStoredValue) {
    // The stored value keeps all 602 characters of this quoted note, while the note itself goes
    // through the limited read below.
    const std::string quoted600 = "\"" + std::string(600, 'q') + "\"";
    TempDrawing d("[Config]\r\nNotes1=\"quoted\"\r\nNotes2=  spaced  \r\nNotes3=ab" +
                  std::string(1, '\0') + "cd\r\nNotes4=" + quoted600 + "\r\nNotes5=''\r\n");
    const struct {
        int seq;
        const char* stored; // null: missing
    } cases[] = {{1, "\"quoted\""}, {2, "spaced"}, {4, quoted600.c_str()}, {5, "''"}, {6, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seq);
        const NoteRead read = readNote(d.path(), c.seq);
        EXPECT_EQ(read.stored.key, noteKey(c.seq));
        EXPECT_EQ(read.stored.stored,
                  c.stored == nullptr ? std::nullopt : std::optional<std::string>(c.stored));
        // The expected note is the Windows profile read with a 499-character limit, with an empty
        // result replaced by kDefaultNote.
        char buffer[500];
        GetPrivateProfileStringA("Config", noteKey(c.seq).c_str(), "", buffer, 499,
                                 d.path().c_str());
        EXPECT_EQ(read.note, buffer[0] == '\0' ? std::string(kDefaultNote) : std::string(buffer));
    }
    // A NUL inside the value stays in the stored text, while the note stops at it, giving "ab".
    const NoteRead withNul = readNote(d.path(), 3);
    EXPECT_EQ(withNul.stored.stored, std::string("ab") + '\0' + "cd");
    EXPECT_EQ(withNul.note, "ab");
}

} // namespace
} // namespace tf
