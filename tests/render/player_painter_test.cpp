#include "render/body_figure.h"
#include "render/render_fixture.h"
#include "support/required_fonts.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

const auto* const kFonts = test::requireFontsFor({"DrawPlayer", "DrawBodyTest"});

using test::PainterRig;

TEST(BodyFigureImages, AngleMappingAndStencilNumbers) {
    struct Case {
        int angle, bodyType;
        BodyFigureImages expected;
    } const cases[] = {
        {0, 0, {6, 6, 6, -270}},     // 0 is base 270 with the quarter's last step
        {360, 0, {6, 6, 6, -270}},   // ... and so is 360
        {90, 0, {6, 6, 6, 0}},       // base 0, step 5
        {180, 0, {6, 6, 6, -90}},    // base 90, step 5
        {270, 0, {6, 6, 6, -180}},   // base 180, step 5
        {91, 0, {1, 1, 1, -90}},     // base 90, step 0
        {15, 0, {1, 1, 1, 0}},       // step 0
        {16, 0, {2, 2, 2, 0}},       // step 1
        {1, 1, {7, 1, 7, 0}},        // body type 1 starts at image 7
        {45, 2, {15, 3, 15, 0}},     // body type 2, step 2
        {200, 3, {20, 2, 20, -180}}, // body type 3, base 180, step 1
        {-15, 0, {6, 6, 6, 0}},      // outside 0..360: base 0, step 5
        {375, 0, {6, 6, 6, 0}},      {45, 9, {3, 3, 3, 0}}, // unknown body type uses body type 0
        {45, -1, {3, 3, 3, 0}},
    };
    for (const Case& c : cases) {
        const BodyFigureImages got = bodyFigureImages(c.angle, c.bodyType);
        EXPECT_EQ(got.skin, c.expected.skin) << c.angle << " " << c.bodyType;
        EXPECT_EQ(got.shirt, c.expected.shirt) << c.angle << " " << c.bodyType;
        EXPECT_EQ(got.mask, c.expected.mask) << c.angle << " " << c.bodyType;
        EXPECT_EQ(got.rotation, c.expected.rotation) << c.angle << " " << c.bodyType;
    }
}

TEST(DrawPlayer, TokenInItsCellWithHalfPixelsToEven) {
    auto paint = [](float x, float y) {
        PainterRig rig;
        rig.plainField(rgb(0, 120, 0));
        rig.painter.drawPlayer(x, y, rgb(200, 0, 0), "5", kWhite);
        EXPECT_TRUE(rig.services.messages().empty());
        return rig.canvas.snapshot();
    };
    const QImage at = paint(10, 20);
    EXPECT_TRUE(paint(10.5f, 20.5f) == at);
    EXPECT_TRUE(paint(9.5f, 19.5f) == at);
    EXPECT_FALSE(paint(11.5f, 20) == at);
    // The disc in the fill colour, the label on it, a dark ring, nothing outside the cell.
    EXPECT_EQ(test::countNot(at, rgb(0, 120, 0), 0, 0, 360, 329),
              test::countNot(at, rgb(0, 120, 0), 10, 20, 35, 45));
    EXPECT_GT(test::countColour(at, rgb(200, 0, 0)), 100);
    EXPECT_GT(test::countColour(at, kWhite), 5);
    EXPECT_EQ(PainterRig::pixelAt(at, 23, 23), kBlack); // the ring above the disc
}

TEST(DrawPlayer, LibraryFailureReportsAndStillComposes) {
    PainterRig rig;
    rig.plainField(rgb(0, 120, 0));
    rig.painter.drawPlayer(40, 40, rgb(200, 0, 0), "1", kWhite);
    EXPECT_EQ(rig.at(53, 53), rgb(200, 0, 0));
    // The library refuses a token image smaller than a cell and writes nothing;
    // the mask of the previous token still cuts its disc out of the court.
    rig.work.p.resize(10, 10);
    rig.painter.drawPlayer(100, 40, rgb(0, 0, 200), "2", kWhite);
    rig.painter.drawPlayer(160, 40, rgb(0, 0, 200), "3", kWhite);
    ASSERT_EQ(rig.services.messages().size(), 2u);
    for (const MessageRequest& m : rig.services.messages()) {
        EXPECT_EQ(m.text, "Drawing error.");
        EXPECT_EQ(m.icon, MsgIcon::Critical);
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.title, "Tactiform");
    }
    EXPECT_EQ(rig.at(113, 53), kBlack);
    EXPECT_EQ(rig.at(173, 53), kBlack);
    EXPECT_EQ(rig.at(113, 43), kBlack); // the ring
    EXPECT_EQ(rig.at(101, 41), kWhite); // the shrunken, white image in the corner
    EXPECT_EQ(rig.at(120, 62), rgb(0, 120, 0));
}

// Labels are the file's bytes, painted in the drawing's character set: a
// Central European and a Cyrillic label are their letters, not "?".
TEST(DrawPlayer, LabelsArePaintedInTheDrawingsCharacterSet) {
    auto token = [](const std::string& label, int charset) {
        PainterRig rig;
        rig.plainField(rgb(0, 120, 0));
        rig.drawing.fontCharset = charset;
        rig.painter.drawPlayer(40, 40, rgb(200, 0, 0), label, kWhite);
        EXPECT_TRUE(rig.services.messages().empty());
        return rig.canvas.snapshot().copy(40, 40, 26, 26);
    };
    struct Case {
        const char* what;
        std::string bytes;
        int charset;
    } const cases[] = {
        {"S acute in 1250", "\x8C", 238},
        {"C caron in 1250", "\xC8", 238},
        {"Be in 1251", "\xC1", 204},
        {"Zhe in 1251", "\xC6", 204},
    };
    for (const Case& c : cases) {
        const QImage painted = token(c.bytes, c.charset);
        EXPECT_GT(test::countColour(painted, kWhite), 5) << c.what;
        EXPECT_FALSE(painted == token("?", c.charset)) << c.what;
        EXPECT_FALSE(painted == token(c.bytes, 0)) << c.what; // the windows-1252 letter
    }
    // The same letter from another code page's byte paints the same: S acute
    // is 0x8C in windows-1250 and 0xDA in windows-1257.
    EXPECT_TRUE(token("\x8C", 238) == token("\xDA", 186));
}

class DrawBodyTest : public testing::Test {
protected:
    DrawBodyTest() {
        rig.plainField(rgb(0, 120, 0));
        rig.drawing.bodyType = 1;
        PlayerRecord p;
        p.x = 100;
        p.y = 100;
        p.txt = "4";
        p.skin = rgb(140, 90, 60);
        rig.scene.offPlayers = {p};
        rig.scene.defPlayers = {p};
    }
    QImage figure(int angle, int body, const char* key = "off") {
        rig.plainField(rgb(0, 120, 0));
        for (PlayerList* list : {&rig.scene.offPlayers, &rig.scene.defPlayers}) {
            (*list)[0].angle = static_cast<std::int16_t>(angle);
            (*list)[0].body = static_cast<std::int16_t>(body);
        }
        rig.painter.drawBody(key, 0);
        return rig.canvas.snapshot();
    }
    PainterRig rig;
};

TEST_F(DrawBodyTest, SameStencilsGiveTheSameFigure) {
    const QImage a0 = figure(0, 0);
    EXPECT_GT(test::countNot(a0, rgb(0, 120, 0), 100, 100, 149, 149), 200);
    EXPECT_EQ(test::countNot(a0, rgb(0, 120, 0), 0, 0, 360, 329),
              test::countNot(a0, rgb(0, 120, 0), 100, 100, 149, 149));
    EXPECT_TRUE(figure(360, 0) == a0);
    EXPECT_TRUE(figure(31, 0) == figure(45, 0)); // same 15-degree step
    EXPECT_FALSE(figure(44, 0) == figure(46, 0));
    EXPECT_FALSE(figure(90, 0) == a0); // same stencil, another base rotation
    EXPECT_TRUE(figure(120, 9) == figure(120, 0));
    EXPECT_FALSE(figure(120, 2) == figure(120, 0));
    // Team colour: offense and defense differ.
    EXPECT_FALSE(figure(30, 1, "def") == figure(30, 1, "off"));
    EXPECT_TRUE(rig.services.messages().empty());
}

TEST_F(DrawBodyTest, AnimationKeysTakePositionFromTheAnimationAndLabelFromTheEditor) {
    rig.anim.animOffCur = rig.scene.offPlayers;
    rig.anim.animOffCur[0].x = 200;
    rig.anim.animOffCur[0].y = 150;
    rig.anim.animOffCur[0].txt = "9";
    const QImage editor = figure(45, 1, "off");

    // Without the animation's lists the key paints nothing.
    const QImage none = figure(45, 1, "animOffdY");
    EXPECT_EQ(test::countNot(none, rgb(0, 120, 0), 0, 0, 360, 329), 0);

    rig.painter.setAnimationLists(&rig.anim);
    rig.anim.animOffCur[0].angle = 45;
    rig.anim.animOffCur[0].body = 1;
    rig.plainField(rgb(0, 120, 0));
    rig.painter.drawBody("animOffdY", 0);
    const QImage moved = rig.canvas.snapshot();
    EXPECT_TRUE(moved.copy(200, 150, 50, 50) == editor.copy(100, 100, 50, 50));
    EXPECT_EQ(test::countNot(moved, rgb(0, 120, 0), 100, 100, 149, 149), 0);
}

TEST_F(DrawBodyTest, LabelsArePaintedInTheDrawingsCharacterSet) {
    // "\xC8" is C caron in windows-1250 and I in windows-1251.
    rig.scene.offPlayers[0].txt = "\xC8";
    rig.drawing.fontCharset = 238;
    const QImage central = figure(45, 1);
    rig.drawing.fontCharset = 204;
    const QImage cyrillic = figure(45, 1);
    rig.scene.offPlayers[0].txt = "?";
    const QImage question = figure(45, 1);
    EXPECT_FALSE(central == cyrillic);
    EXPECT_FALSE(central == question);
    EXPECT_FALSE(cyrillic == question);
    EXPECT_TRUE(rig.services.messages().empty());
}

TEST_F(DrawBodyTest, UnknownKeysAndIndexesPaintNothing) {
    for (const char* key : {"Off", "ball", ""}) {
        EXPECT_EQ(test::countNot(figure(45, 1, key), rgb(0, 120, 0), 0, 0, 360, 329), 0) << key;
    }
    rig.plainField(rgb(0, 120, 0));
    rig.painter.drawBody("off", 1);
    rig.painter.drawBody("def", -1);
    EXPECT_EQ(test::countNot(rig.canvas.image(), rgb(0, 120, 0), 0, 0, 360, 329), 0);
    EXPECT_TRUE(rig.services.messages().empty());
}

} // namespace
} // namespace tf
