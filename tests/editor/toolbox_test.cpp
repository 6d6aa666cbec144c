/*
 * Tests the editor's toolbox through the EditorTest fixture: icon strip offsets, pressing and
 * releasing buttons, the objects that some tools add at once, the status line, and the text tool
 * with its font dialog and "font" key under Config. Each test drives Picture1_Click or showStatus
 * and then reads the fixture's painted icons, the button tags, the scene lists and the file's
 * keys. Dialog answers are queued on the scripted services before the click that opens the dialog,
 * and the fixture's typed, hints and hideHintAnswer stand for the text input and the character-set
 * hint.
 */
#include "editor/toolbox.h"

#include "document/drawing_file_support.h"
#include "editor_fixture.h"
#include "platform/codepage.h"
#include "platform/file_lock.h"

#include <filesystem>

namespace tf::test {
namespace {

using Toolbox_ = EditorTest;

// The expected offsets fit 40 pixels per button plus 20 for the pressed state: button 11 pressed
// gives 10*40+20=420, and a state of 2 counts as released, giving 400.
TEST(ToolboxIcons, StripOffsetsAndCells) {
    EXPECT_EQ(Toolbox::toolIconY(1, 0), 0);
    EXPECT_EQ(Toolbox::toolIconY(1, 1), 20);
    EXPECT_EQ(Toolbox::toolIconY(6, 0), 200);
    EXPECT_EQ(Toolbox::toolIconY(11, 1), 420);
    EXPECT_EQ(Toolbox::toolIconY(11, 2), 400); // only 1 is pressed
    for (int i = 0; i < Toolbox::kButtons; ++i) {
        const QImage released = Toolbox::toolIcon(i, false);
        const QImage pressed = Toolbox::toolIcon(i, true);
        ASSERT_EQ(released.size(), QSize(20, 20)) << i;
        EXPECT_NE(released, pressed) << i;
    }
}

// After loading, no button is pressed: every tag is empty and toolCurr is -1.
TEST_F(Toolbox_, LoadPaintsEveryButtonReleased) {
    for (int i = 0; i < Toolbox::kButtons; ++i) {
        EXPECT_EQ(painted[i], Toolbox::toolIcon(i, false)) << i;
        EXPECT_EQ(tools().tag(i), "") << i;
    }
    EXPECT_EQ(ed().toolCurr, -1);
    EXPECT_EQ(ed().linkOff, 0);
    EXPECT_EQ(ed().linkDef, 0);
}

// Pressing button 5 first repaints and untags button 0. It also adds a ball at (10,10) before any
// canvas click.
TEST_F(Toolbox_, OneButtonPressedAtATimeAndASecondClickReleases) {
    tools().Picture1_Click(0);
    EXPECT_EQ(tools().tag(0), "1");
    EXPECT_EQ(ed().toolCurr, 0);
    EXPECT_EQ(painted[0], Toolbox::toolIcon(0, true));

    const std::size_t balls = scene().balls.size();
    tools().Picture1_Click(5);
    EXPECT_EQ(tools().tag(0), "0");
    EXPECT_EQ(painted[0], Toolbox::toolIcon(0, false));
    EXPECT_EQ(tools().tag(5), "1");
    EXPECT_EQ(tools().pressedTool(), 5);
    EXPECT_EQ(ed().toolCurr, 5);
    ASSERT_EQ(scene().balls.size(), balls + 1);
    EXPECT_EQ(scene().balls.back(), (Point{10, 10}));
    EXPECT_EQ(m().statusText(), "Click to drop a ball.");

    // The status line is set by hand so the check below shows that a release leaves it as it was.
    m().setStatusText("kept");
    tools().Picture1_Click(5);
    EXPECT_EQ(tools().tag(5), "0");
    EXPECT_EQ(tools().pressedTool(), -1);
    EXPECT_EQ(ed().toolCurr, -1);
    EXPECT_EQ(scene().balls.size(), balls + 1); // the ball stays
    EXPECT_EQ(m().statusText(), "kept");        // a release leaves the status line
}

// After the lists are cleared, the first ball and triangle added are their lists' only entries.
// The triangle takes the current line colour, 0x123456.
TEST_F(Toolbox_, NewObjectsReplaceAResetEntry) {
    clearBalls(scene().balls);
    clearTriangles(scene().triangles);
    m().state().colorLine = 0x123456;
    tools().Picture1_Click(5);
    ASSERT_EQ(scene().balls.size(), 1u);
    EXPECT_EQ(scene().balls[0], (Point{10, 10}));
    tools().Picture1_Click(6);
    EXPECT_EQ(tools().tag(5), "0");
    ASSERT_EQ(scene().triangles.size(), 1u);
    EXPECT_EQ(scene().triangles[0], (TriangleRecord{10, 10, 0x123456}));
    EXPECT_EQ(ed().toolCurr, 6);
}

// The first click takes blue. The second click's dialog is cancelled: it still opens with blue as
// current, releases the button and keeps blue.
TEST_F(Toolbox_, ColourToolAsksAtEveryClickAndKeepsTheLastColour) {
    services.queueColor(0x0000ff);
    services.queueColorCancel();
    tools().Picture1_Click(10);
    EXPECT_EQ(tools().tag(10), "1");
    EXPECT_EQ(ed().toolCurr, 10);
    EXPECT_EQ(m().state().colorLine, 0x0000ffu);
    tools().Picture1_Click(10);
    ASSERT_EQ(services.colorRequests().size(), 2u);
    EXPECT_EQ(services.colorRequests()[1].current, 0x0000ffu);
    EXPECT_EQ(tools().tag(10), "0");
    EXPECT_EQ(ed().toolCurr, -1);
    EXPECT_EQ(m().state().colorLine, 0x0000ffu);
    // The colour stays in memory and is not written to the file's Config section.
    EXPECT_EQ(key("Config", "colorLine"), "0"); // memory only
}

// A cancelled shadow dialog adds nothing and leaves no tool pressed. A chosen colour adds one
// shadow from (1,1) to (10,10) in that colour.
TEST_F(Toolbox_, ShadowToolCancelledAddsNothingAndReleases) {
    const ShadowList before = scene().shadows;
    services.queueColorCancel();
    tools().Picture1_Click(8);
    EXPECT_EQ(scene().shadows, before);
    EXPECT_EQ(tools().pressedTool(), -1);
    EXPECT_EQ(ed().toolCurr, -1);

    services.queueColor(0x00ff00);
    tools().Picture1_Click(8);
    ASSERT_EQ(scene().shadows.size(), 1u);
    EXPECT_EQ(scene().shadows[0], (ShadowRecord{1, 1, 10, 10, 0x00ff00}));
    EXPECT_EQ(ed().toolCurr, 8);
    // The colour dialog opens next time with the shadow's colour.
    tools().Picture1_Click(10);
    EXPECT_EQ(services.colorRequests().back().current, 0x00ff00u);
}

// withXY prefixes " (x,y) -" with x and y printed as given, so 12.5 stays 12.5. With no tool
// pressed, the drag and rotate fields pick the text.
TEST_F(Toolbox_, StatusTexts) {
    struct Case {
        int tool;
        bool withXY;
        float x, y;
        bool curve;
        int dragBall, dragOff, rotateHand, bodyType;
        const char* text;
    } cases[] = {
        {5, true, 120, 45, false, -1, -1, -1, 0, " (120,45) -Click to drop a ball."},
        {6, false, 120, 45, false, -1, -1, -1, 0, "Click to drop a triagle."},
        {9, true, 12.5f, 3, false, -1, -1, -1, 0, " (12.5,3) -Delete object."},
        {10, false, 0, 0, false, -1, -1, -1, 0, "Set color for lines,text."},
        {2, false, 0, 0, false, -1, -1, -1, 0,
         "Linear line.Use Esc to cancel,Alt+Click or Right Click to finish line"},
        {4, false, 0, 0, true, -1, -1, -1, 0,
         "Curved line.Use Esc to cancel,Alt+Click or Right Click to finish line"},
        {-1, true, 5, 3, false, -1, -1, -1, 0, " (5,3) -Ready."},
        {11, false, 0, 0, false, -1, -1, -1, 0, "Ready."},
        {-1, false, 0, 0, true, 0, -1, -1, 0,
         "Made curved movement.Press S/H button to see curved path."},
        {-1, false, 0, 0, false, 0, 1, -1, 0, "Click and hold on the ball to move it. "},
        {-1, false, 0, 0, false, -1, 1, -1, 0, "Click and hold on the player's icon to move it. "},
        {-1, false, 0, 0, false, -1, -1, 101, 1,
         "Click and hold on the player's hand to rotate it. "},
        {-1, false, 0, 0, false, -1, -1, 101, 0, "Ready."},
    };
    // Every field is set on each case so that no case inherits state from the one before.
    for (const Case& c : cases) {
        ed().checkCurve = c.curve;
        ed().dragBall = c.dragBall;
        ed().dragOff = c.dragOff;
        ed().rotateHand = c.rotateHand;
        m().state().bodyType = c.bodyType;
        tools().showStatus(c.tool, c.withXY, c.x, c.y);
        EXPECT_EQ(m().statusText(), QString::fromUtf8(c.text)) << c.tool << " " << c.text;
    }
}

// ---- text tool -------------------------------------------------------------

FontChoice tahoma() {
    // A font-dialog answer whose character set, 204, differs from the key's default of 238.
    FontChoice c;
    c.name = "Tahoma";
    c.size = 10;
    c.bold = true;
    c.color = 0x0000ff;
    c.charset = 204;
    return c;
}

// The dialog opens with Arial at 238 and size 12, with effects. The hint is shown once, and the
// input box takes the chosen face and character set.
TEST_F(Toolbox_, TextToolAddsTheTextAndStoresTheFontKey) {
    services.queueFont(tahoma());
    typed = QString::fromUtf8("Hi Бг");
    clearTexts(scene().texts);
    tools().Picture1_Click(7);

    ASSERT_EQ(services.fontRequests().size(), 1u);
    const FontRequest& r = services.fontRequests()[0];
    EXPECT_EQ(r.name, "Arial");
    EXPECT_EQ(r.charset, 238);
    EXPECT_EQ(r.size, 12);
    EXPECT_TRUE(r.effects);
    EXPECT_EQ(hints, 1);
    EXPECT_EQ(inputFace, "Tahoma");
    EXPECT_EQ(inputCharset, 204);

    ASSERT_EQ(scene().texts.size(), 1u);
    const TextRecord& t = scene().texts[0];
    // The text is stored as the bytes of its code-page-204 conversion, not as UTF-8.
    EXPECT_EQ(t.text, toCodePage("Hi Бг", 204)); // the file's bytes
    EXPECT_EQ(t.text, "Hi \xc1\xe3");
    EXPECT_EQ(t.x, 10);
    // The text's baseline is the click's y of 10 plus the canvas height of the typed text.
    EXPECT_FLOAT_EQ(t.y, 10 + static_cast<float>(m().canvas().textHeight(typed)));
    EXPECT_GT(t.y, 10);
    EXPECT_EQ(t.fontName, "Tahoma");
    EXPECT_EQ(t.size, 10);
    EXPECT_TRUE(t.bold);
    EXPECT_FALSE(t.italic);
    EXPECT_EQ(t.color, 0x0000ffu);
    EXPECT_EQ(m().state().fontCharset, 204);
    // The key stores the face and the character set, each followed by a comma.
    EXPECT_EQ(key("Config", "font"), "Tahoma,204,");
    EXPECT_EQ(ed().toolCurr, 7);
    EXPECT_EQ(tools().tag(7), "1");
}

// The face name is converted to the chosen code page as well. The key holds the same bytes, and
// converting them back gives the dialog's name.
TEST_F(Toolbox_, TextToolKeepsTheFaceInTheChosenCharacterSet) {
    FontChoice c = tahoma();
    c.name = QString::fromUtf8("Шрифт");
    services.queueFont(c);
    typed = "A";
    tools().Picture1_Click(7);
    const std::string face = scene().texts.back().fontName;
    EXPECT_EQ(face, "\xd8\xf0\xe8\xf4\xf2"); // windows-1251, as the "font" key
    EXPECT_EQ(key("Config", "font"), face + ",204,");
    EXPECT_EQ(fromCodePage(face, 204), "Шрифт");
}

// The text is added; the "font" key cannot be written past a lock file that
// cannot be opened, and the message names that lock file.
TEST_F(Toolbox_, TextToolNamesALockFileThatCannotBeOpened) {
    // A folder at the lock file's path keeps the key from being written. The text is still added,
    // the file's bytes stay the same, and a Critical message names the path.
    const std::string lockFile = lockFileOf(file());
    ASSERT_TRUE(std::filesystem::create_directory(lockFile));
    const std::string before = readBytes(file());
    services.queueFont(tahoma());
    typed = "A";
    clearTexts(scene().texts);
    tools().Picture1_Click(7);

    ASSERT_EQ(scene().texts.size(), 1u);
    EXPECT_EQ(readBytes(file()), before);
    ASSERT_FALSE(services.messages().empty());
    const MessageRequest& m = services.messages().back();
    EXPECT_EQ(m.icon, MsgIcon::Critical);
    EXPECT_TRUE(m.text.contains(QString::fromStdString(lockFile) +
                                " cannot be opened as an ordinary file: it is a folder"))
        << m.text.toStdString();
}

// A charset is read only when a comma follows it. Otherwise the default 238 is kept. A face is
// read only when the value holds a comma, so "Verdana" alone falls back to Arial, and ",0," gives
// an empty face and 0.
TEST_F(Toolbox_, TextToolReadsTheFontKeyTolerantly) {
    struct Case {
        const char* value;
        const char* face;
        int charset;
    } cases[] = {
        {"Verdana", "Arial", 238},
        {"Verdana,abc,", "Verdana", 238},
        {"Verdana,204", "Verdana", 238},
        {"Verdana,161,", "Verdana", 161},
        {"", "Arial", 238},
        {",0,", "", 0},
    };
    // open reopens the drawing with this key value and fresh services, so each case sees exactly
    // one font request.
    for (const Case& c : cases) {
        open(c.value);
        services.queueFontCancel();
        tools().Picture1_Click(7);
        ASSERT_EQ(services.fontRequests().size(), 1u) << c.value;
        EXPECT_EQ(services.fontRequests()[0].name, c.face) << c.value;
        EXPECT_EQ(services.fontRequests()[0].charset, c.charset) << c.value;
        EXPECT_TRUE(services.messages().empty()) << c.value;
    }
}

// A charset outside a byte shows an "Overflow" error before the dialog opens. No text is added, no
// tool stays pressed and the key is left as read.
TEST_F(Toolbox_, TextToolWithACharsetBeyondAByteShowsTheErrorBox) {
    for (const char* value : {"Verdana,999,", "Verdana,-1,", "Verdana,1e300,"}) {
        open(value);
        const TextList before = scene().texts;
        typed = "x";
        tools().Picture1_Click(7);
        ASSERT_EQ(services.messages().size(), 1u) << value;
        EXPECT_EQ(services.messages()[0].title, "Error");
        EXPECT_TRUE(services.messages()[0].text.contains("Overflow")) << value;
        EXPECT_TRUE(services.fontRequests().empty());
        EXPECT_EQ(scene().texts, before);
        EXPECT_EQ(tools().pressedTool(), -1);
        EXPECT_EQ(ed().toolCurr, -1);
        EXPECT_EQ(key("Config", "font"), value);
    }
}

// Cancelling with tool 5 pressed releases every button and changes neither scene lists nor the
// key.
TEST_F(Toolbox_, TextToolCancelledOrEmptyReleasesEveryButton) {
    tools().Picture1_Click(5);
    const BallList balls = scene().balls;
    const TextList texts = scene().texts;
    services.queueFontCancel();
    tools().Picture1_Click(7);
    EXPECT_EQ(tools().pressedTool(), -1);
    EXPECT_EQ(ed().toolCurr, -1);
    EXPECT_EQ(scene().balls, balls);
    EXPECT_EQ(scene().texts, texts);
    EXPECT_EQ(key("Config", "font"), "Arial,238,");

    // A chosen font with empty typed text also releases everything, and the key is not rewritten.
    services.queueFont(tahoma());
    typed.clear();
    tools().Picture1_Click(7);
    EXPECT_EQ(tools().pressedTool(), -1);
    EXPECT_EQ(scene().texts, texts);
    EXPECT_EQ(key("Config", "font"), "Arial,238,");
}

// With the box ticked at the first hint, the second click shows no hint, and the choice is kept on
// the main window.
TEST_F(Toolbox_, CharsetHintStopsWhenTheUserTicksItsBox) {
    hideHintAnswer = true;
    services.queueFontCancel();
    services.queueFontCancel();
    tools().Picture1_Click(7);
    tools().Picture1_Click(7);
    EXPECT_EQ(hints, 1);
    EXPECT_TRUE(m().hideCharsetHint());
}

// The text falls back to Arial, while the key stores the empty face as given: ",238,".
TEST_F(Toolbox_, EmptyFaceKeepsArialOnTheTextAndIsStoredAsGiven) {
    FontChoice c = tahoma();
    c.name.clear();
    c.charset = 238;
    services.queueFont(c);
    typed = "A";
    tools().Picture1_Click(7);
    EXPECT_EQ(scene().texts.back().fontName, "Arial");
    EXPECT_EQ(key("Config", "font"), ",238,");
}

} // namespace
} // namespace tf::test
