/*
 * Tests element removal against a real drawing file in a temporary folder. RemovalFixture saves
 * frame 2 with a player, three balls with their paths and two of each other kind; each test reads
 * the "Frame2" keys before and after, and builds the expected set with `changed` from the old one.
 * Removing an element moves every later element down one index, in the lists and in the file, and
 * the highest key goes away. When the save fails, the test expects the file bytes and the lists to
 * stay as they were and one critical message to be shown.
 */
#include "document/element_removal.h"

#include "document/sequence_store.h"
#include "drawing_file_support.h"
#include "platform/scripted_services.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <map>
#include <sstream>

namespace tf {
namespace {

using test::TempDrawing;
using Keys = std::map<std::string, std::string>;

// The keys of a section as the file holds them, read line by line.
Keys sectionKeys(const std::string& bytes, const std::string& section) {
    // A line that starts with '[' turns `inside` on only for the exact header of the wanted
    // section, so keys of any later section are skipped. The CR is cut first so that a CRLF header
    // still matches. Lines without '=' are ignored, nothing is trimmed, and a repeated key keeps
    // its last value.
    Keys keys;
    std::istringstream in(bytes);
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (!line.empty() && line.front() == '[') {
            inside = line == "[" + section + "]";
            continue;
        }
        const auto eq = line.find('=');
        if (inside && eq != std::string::npos) {
            keys[line.substr(0, eq)] = line.substr(eq + 1);
        }
    }
    return keys;
}

struct RemovalFixture {
    RemovalFixture() {
        state.drawingFile = drawing.path();
        state.seqCurr = 2;
        scene.offPlayers = {PlayerRecord{10, 20, "1", 0, 90, 0}};
        scene.balls = {Point{50, 50}, Point{100, 100}, Point{150, 150}};
        // Each path names its ball by index, so owners 2, 1 and 0 give each ball exactly one path.
        // This lets a removal test show that the path of a later ball moves down with it.
        scene.ballCurves = {CurvePath{2, {Point{1, 1}, Point{2, 2}}}, CurvePath{1, {Point{3, 3}}},
                            CurvePath{0, {Point{4, 4}, Point{5, 5}}}};
        // Two of each kind, so that EachKindMovesItsLaterElementsDown can remove either the first
        // or the last one.
        scene.triangles = {TriangleRecord{5, 6, 255}, TriangleRecord{7, 8, 1}};
        scene.shadows = {ShadowRecord{1, 2, 3, 4, 5}, ShadowRecord{6, 7, 8, 9, 10}};
        scene.texts = {TextRecord{"A", 1, 2, "Arial", 12}, TextRecord{"B", 3, 4, "Arial", 14}};
        scene.lines = {LineRecord{0, 1, false, {Point{1, 2}, Point{3, 4}}},
                       LineRecord{1, 2, true, {Point{5, 6}, Point{7, 8}}}};
        EXPECT_TRUE(store.saveFrame(2, false));
    }
    // The section that saveFrame(2, ...) writes to.
    Keys keys() const { return sectionKeys(drawing.bytes(), "Frame2"); }

    TempDrawing drawing;
    DrawingState state;
    SceneLists scene;
    ScriptedServices services;
    SequenceStore store{state, scene, services};
};

// Keys after an erase: `before` with some keys replaced (a value) or gone (no value).
Keys changed(Keys before, const std::map<std::string, std::optional<std::string>>& edits) {
    // A value replaces the key or adds it, and nullopt erases it. Edits for a key that is not
    // there only add it; they never fail.
    for (const auto& [key, value] : edits) {
        if (value) {
            before[key] = *value;
        } else {
            before.erase(key);
        }
    }
    return before;
}

TEST(RemoveElementAndSave, MiddleBallOfThreeTakesItsPathAndRenumbersTheNext) {
    RemovalFixture f;
    const Keys before = f.keys();
    // A path is stored as x,y pairs, each number ended by a comma.
    ASSERT_EQ(before.at("Ball2curve"), "1,1,2,2,");
    // The counter starts after the fixture's own save, so only the replacements made by the
    // removal are counted.
    test::ReplacementCounter replacements(f.drawing.path());
    ASSERT_TRUE(removeElementAndSave(f.store, f.state, f.scene, {ElementKind::Ball, 1}));
    // The key deletions and the save go to the file together: a failure or a
    // kill cannot leave the deletions without the save.
    EXPECT_EQ(replacements.count(), 1);
    // Removing ball 1 of three: Ball1 takes ball 2's "150,150,", Ball1curve takes ball 2's path in
    // place of "3,3,", and both Ball2 keys go. Ball0 and its path are untouched.
    EXPECT_EQ(f.keys(), changed(before, {{"Ball1", "150,150,"},
                                         {"Ball2", std::nullopt},
                                         {"Ball1curve", "1,1,2,2,"},
                                         {"Ball2curve", std::nullopt}}));
    EXPECT_EQ(f.scene.balls, (BallList{Point{50, 50}, Point{150, 150}}));
    ASSERT_EQ(f.scene.ballCurves.size(), 2u);
    // Ball 2's path now points at its new index 1; ball 0's path keeps owner 0, and ball 1's path
    // is gone.
    EXPECT_EQ(f.scene.ballCurves[0].owner, 1);
    EXPECT_EQ(f.scene.ballCurves[1].owner, 0);
    EXPECT_TRUE(f.services.messages().empty());
}

TEST(RemoveElementAndSave, TheOnlyBallResetsTheListAndLeavesNoBallKey) {
    RemovalFixture f;
    f.scene.balls = {Point{50, 50}};
    f.scene.ballCurves = {CurvePath{0, {Point{4, 4}, Point{5, 5}}}};
    ASSERT_TRUE(f.store.saveFrame(2, false));
    // Saving one ball does not delete the Ball1 and Ball2 keys written by the fixture's first
    // save.
    const Keys before = f.keys(); // also holds the stale Ball1, Ball2 and their paths
    ASSERT_TRUE(removeElementAndSave(f.store, f.state, f.scene, {ElementKind::Ball, 0}));
    EXPECT_FALSE(hasBalls(f.scene.balls));
    EXPECT_FALSE(hasCurves(f.scene.ballCurves));
    // Only the keys of the removed ball go; nothing is moved down into index 0.
    EXPECT_EQ(f.keys(), changed(before, {{"Ball0", std::nullopt}, {"Ball0curve", std::nullopt}}));
    EXPECT_EQ(f.keys().count("Ball1"), 1u); // a key the list no longer reaches stays
}

TEST(RemoveElementAndSave, EachKindMovesItsLaterElementsDown) {
    struct Case {
        ElementKind kind;
        int index;
        const char* key0;
        const char* key1;
    } cases[] = {
        {ElementKind::Triangle, 0, "Triangle0", "Triangle1"},
        {ElementKind::Shadow, 0, "Shadow0", "Shadow1"},
        {ElementKind::Text, 0, "txtPic0", "txtPic1"},
        {ElementKind::Line, 0, "Line0", "Line1"},
        {ElementKind::Triangle, 1, "Triangle0", "Triangle1"},
        {ElementKind::Line, 1, "Line0", "Line1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key0 + std::to_string(c.index));
        RemovalFixture f;
        const Keys before = f.keys();
        ASSERT_TRUE(removeElementAndSave(f.store, f.state, f.scene, {c.kind, c.index}));
        // For index 0, key0 must take key1's old value. For index 1, key0 keeps its own value. In
        // both cases key1 is removed.
        const std::string kept = c.index == 0 ? before.at(c.key1) : before.at(c.key0);
        EXPECT_EQ(f.keys(), changed(before, {{c.key0, kept}, {c.key1, std::nullopt}}));
    }
}

TEST(RemoveElementAndSave, AlsoSavesTheEditsMadeSinceTheLastSave) {
    RemovalFixture f;
    // These edits were made after the fixture's save and have not been written yet.
    f.scene.offPlayers[0].x = 77;
    f.scene.offPlayers[0].angle = 15;
    ASSERT_TRUE(removeElementAndSave(f.store, f.state, f.scene, {ElementKind::Shadow, 1}));
    // The removal's save also writes the current player, so the file shows x 77 and angle 15 next
    // to the removed Shadow1.
    EXPECT_EQ(f.keys().at("off0"), "77,20");
    EXPECT_EQ(f.keys().at("angleoff0"), "15");
    EXPECT_EQ(f.keys().count("Shadow1"), 0u);
}

TEST(RemoveElement, IndexOutsideTheListChangesNothing) {
    SceneLists scene;
    scene.triangles = {TriangleRecord{5, 6, 255}};
    const SceneLists before = scene;
    ProfileBatch batch("unused.rzf");
    // Index 1 of a one-entry list and index -1 are both outside it: nothing is queued, and the
    // batch's file is never touched.
    removeElement(scene, {ElementKind::Triangle, 1}, "Frame1", batch);
    removeElement(scene, {ElementKind::Ball, -1}, "Frame1", batch);
    EXPECT_TRUE(batch.empty());
    EXPECT_EQ(scene.triangles, before.triangles);
}

// A failed save must leave the file byte for byte, leave every list as it was, and show exactly
// one critical message saying the drawing could not be saved.
void expectUntouched(const RemovalFixture& f, const std::string& bytesBefore,
                     const SceneLists& listsBefore) {
    EXPECT_EQ(f.drawing.bytes(), bytesBefore);
    EXPECT_EQ(f.scene.balls, listsBefore.balls);
    EXPECT_EQ(f.scene.ballCurves, listsBefore.ballCurves);
    EXPECT_EQ(f.scene.lines, listsBefore.lines);
    EXPECT_EQ(f.scene.offPlayers, listsBefore.offPlayers);
    ASSERT_EQ(f.services.messages().size(), 1u);
    EXPECT_EQ(f.services.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(f.services.messages()[0].text.contains(QStringLiteral("could not be saved")));
}

TEST(RemoveElementAndSave, AReadOnlyFileKeepsFileAndLists) {
    RemovalFixture f;
    f.scene.offPlayers[0].x = 99; // an unsaved edit stays in memory as well
    const std::string bytes = f.drawing.bytes();
    const SceneLists lists = f.scene;
    // Owner and group may only read, so the drawing cannot be replaced.
    QFile::setPermissions(QString::fromStdString(f.drawing.path()),
                          QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_FALSE(removeElementAndSave(f.store, f.state, f.scene, {ElementKind::Ball, 1}));
    expectUntouched(f, bytes, lists);
}

TEST(RemoveElementAndSave, AFullDiskKeepsFileAndLists) {
    RemovalFixture f;
    const std::string bytes = f.drawing.bytes();
    const SceneLists lists = f.scene;
    struct rlimit old {};
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would end the test process. With the signal
    // ignored, the write fails with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = old;
    limited.rlim_cur = 100; // far below the drawing's size
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool saved = removeElementAndSave(f.store, f.state, f.scene, {ElementKind::Line, 0});
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    expectUntouched(f, bytes, lists);
}

} // namespace
} // namespace tf
