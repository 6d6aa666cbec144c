#include "platform/surface_probe.h"
#include "render/render_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

namespace tf {
namespace {

using test::PainterRig;

TEST(DrawShadows, BoxSpannedByTheCornersInEitherOrder) {
    const Rgb grey = rgb(90, 90, 90);
    auto paint = [&](ShadowRecord s) {
        PainterRig rig;
        rig.plainField();
        rig.scene.shadows = {s};
        rig.painter.drawShadows();
        return rig.canvas.snapshot();
    };
    const QImage forward = paint({40, 20, 120, 80, grey});
    EXPECT_TRUE(paint({120, 80, 40, 20, grey}) == forward);
    EXPECT_TRUE(paint({40, 80, 120, 20, grey}) == forward);
    // The first corner rounds with ties to even: 40.5 -> 40, 20.5 -> 20.
    EXPECT_TRUE(paint({40.5f, 20.5f, 120, 80, grey}) == forward);
    EXPECT_FALSE(paint({41.5f, 20, 120, 80, grey}) == forward);
    EXPECT_EQ(PainterRig::pixelAt(forward, 80, 50), grey); // filled
    EXPECT_EQ(PainterRig::pixelAt(forward, 41, 21), kWhite);
    EXPECT_EQ(PainterRig::pixelAt(forward, 121, 50), kWhite);
}

TEST(DrawShadows, ResetEntryPaintsNothingAndColoursComeBack) {
    PainterRig rig;
    rig.plainField();
    const QImage blank = rig.canvas.snapshot();
    rig.scene.shadows = {ShadowRecord{0, 0, 0, 0, rgb(255, 0, 0)}};
    rig.painter.drawShadows();
    EXPECT_TRUE(rig.canvas.image() == blank);

    rig.canvas.setFillColor(rgb(1, 2, 3));
    rig.canvas.setForeColor(rgb(4, 5, 6));
    rig.scene.shadows = {ShadowRecord{10, 10, 50, 50, rgb(255, 0, 0)},
                         ShadowRecord{60, 10, 90, 50, rgb(0, 255, 0)}};
    rig.painter.drawShadows();
    EXPECT_EQ(rig.at(30, 30), rgb(255, 0, 0));
    EXPECT_EQ(rig.at(75, 30), rgb(0, 255, 0));
    EXPECT_EQ(rig.canvas.fillColor(), rgb(1, 2, 3));
    EXPECT_EQ(rig.canvas.foreColor(), rgb(4, 5, 6));
}

TEST(DrawTriangles, BaseAndApexWithAPenOfTwo) {
    PainterRig rig;
    rig.plainField();
    rig.canvas.setDrawWidth(5);
    rig.canvas.setForeColor(rgb(7, 7, 7));
    const Rgb red = rgb(255, 0, 0);
    rig.scene.triangles = {TriangleRecord{50, 50, red}};
    rig.painter.drawTriangles();
    EXPECT_EQ(rig.canvas.drawWidth(), 5);
    EXPECT_EQ(rig.canvas.foreColor(), rgb(7, 7, 7));
    for (int x = 51; x <= 61; ++x) {
        EXPECT_EQ(rig.at(x, 50), red) << x;
    }
    EXPECT_EQ(rig.at(56, 38), red);    // apex
    EXPECT_EQ(rig.at(56, 45), kWhite); // hollow
    EXPECT_EQ(rig.at(56, 36), kWhite); // nothing above the apex
    // Two pixels thick along the base.
    EXPECT_TRUE(rig.at(56, 49) == red || rig.at(56, 51) == red);
    EXPECT_EQ(test::countNot(rig.canvas.image(), kWhite, 0, 0, 360, 329),
              test::countNot(rig.canvas.image(), kWhite, 47, 35, 65, 53));

    // A list holding only its reset entry paints nothing.
    rig.plainField();
    rig.scene.triangles = {TriangleRecord{}};
    rig.painter.drawTriangles();
    EXPECT_EQ(test::countNot(rig.canvas.image(), kWhite, 0, 0, 360, 329), 0);
}

TEST(DrawTexts, BottomLeftAnchoredAndFontComesBackAsWholePoints) {
    PainterRig rig;
    rig.plainField();
    rig.drawing.fontCharset = 204;
    SurfaceFont design = rig.canvas.font(); // 9.75 points bold
    design.italic = true;
    design.charset = 0;
    rig.canvas.setFont(design);
    rig.canvas.setForeColor(rgb(3, 3, 3));

    const Rgb blue = rgb(0, 0, 255);
    TextRecord t;
    t.text = "Zone press";
    t.x = 100;
    t.y = 200;
    t.fontName = "Arial";
    t.size = 14;
    t.color = blue;
    t.underline = true;
    rig.scene.texts = {t};

    PictureSurface probe(10, 10);
    SurfaceFont f;
    f.name = "Arial";
    f.size = 14;
    f.bold = false;
    f.underline = true;
    probe.setFont(f);
    const int h = static_cast<int>(probe.textHeight(QString::fromStdString(t.text)));

    rig.painter.drawTexts();
    const QImage& img = rig.canvas.image();
    EXPECT_GT(test::countColour(img, blue), 50);
    EXPECT_EQ(test::countNot(img, kWhite, 0, 0, 360, 329),
              test::countNot(img, kWhite, 100, 200 - h, 360, 199));

    const SurfaceFont after = rig.canvas.font();
    EXPECT_EQ(after.name, design.name);
    EXPECT_EQ(after.size, 10); // 9.75 comes back as whole points
    EXPECT_EQ(after.bold, design.bold);
    EXPECT_EQ(after.italic, design.italic);
    EXPECT_EQ(after.underline, design.underline);
    EXPECT_EQ(after.strikethrough, design.strikethrough);
    EXPECT_EQ(after.charset, 204); // left at the drawing's character set
    EXPECT_EQ(rig.canvas.foreColor(), rgb(3, 3, 3));
}

TEST(DrawTexts, DamagedFacesStillPaint) {
    for (const char* face : {"", "No Such Face 123"}) {
        PainterRig rig;
        rig.plainField();
        TextRecord t;
        t.text = "X1";
        t.x = 20;
        t.y = 60;
        t.fontName = face;
        t.size = 12;
        t.color = rgb(200, 0, 0);
        rig.scene.texts = {t};
        rig.painter.drawTexts();
        EXPECT_GT(test::countColour(rig.canvas.image(), rgb(200, 0, 0)), 10) << face;
    }
}

TEST(DrawTexts, TextsAreTheFilesBytesShownInTheDrawingsCharacterSet) {
    auto paint = [](const std::string& bytes, int charset) {
        PainterRig rig;
        rig.plainField();
        rig.drawing.fontCharset = charset;
        rig.scene.texts = {TextRecord{bytes, 20, 60, "Arial", 14, rgb(200, 0, 0)}};
        rig.painter.drawTexts();
        return rig.canvas.snapshot();
    };
    // The bytes of "čačak" in windows-1250 are other letters in windows-1251:
    // a change of character set changes the letters shown.
    const std::string cacak = "\xE8"
                              "a\xE8"
                              "ak";
    EXPECT_FALSE(paint(cacak, 238) == paint(cacak, 204));
    EXPECT_FALSE(paint(cacak, 238) == paint("?a?ak", 238));
    // S acute is 0x8C in windows-1250 and 0xDA in windows-1257.
    EXPECT_TRUE(paint("\x8C", 238) == paint("\xDA", 186));
}

TEST(DrawTexts, ResetEntryPaintsNothingWhateverItsTextAndColour) {
    PainterRig rig;
    rig.plainField();
    const SurfaceFont font = rig.canvas.font();
    rig.scene.texts = {TextRecord{"ghost", 0, 0, "", 8, rgb(255, 0, 0)}};
    rig.painter.drawTexts();
    EXPECT_EQ(test::countNot(rig.canvas.image(), kWhite, 0, 0, 360, 329), 0);
    EXPECT_EQ(rig.canvas.font(), font); // nothing changed, not even the size
}

// The canvas keeps the fonts and the text pixels of earlier repaints: a text
// changed in any way shows as on a canvas that never painted it before.
TEST(DrawTexts, AChangedTextShowsAsOnAFreshCanvas) {
    // Its last byte is a letter of the drawing's character set.
    const TextRecord base{"Zone 1-3-1 \xE8", 40.5f, 120, "Arial", 14, rgb(0, 0, 200)};
    struct Change {
        const char* name;
        std::function<void(TextRecord&, int&)> apply; // the text and the character set
    };
    const Change changes[] = {
        {"face", [](TextRecord& t, int&) { t.fontName = "Times New Roman"; }},
        {"size", [](TextRecord& t, int&) { t.size = 20; }},
        {"bold", [](TextRecord& t, int&) { t.bold = true; }},
        {"italic", [](TextRecord& t, int&) { t.italic = true; }},
        {"underline", [](TextRecord& t, int&) { t.underline = true; }},
        {"strikeout", [](TextRecord& t, int&) { t.strikeout = true; }},
        {"colour", [](TextRecord& t, int&) { t.color = rgb(200, 0, 0); }},
        {"text", [](TextRecord& t, int&) { t.text = "Zone 1-3-l \xE8"; }},
        {"place within a pixel", [](TextRecord& t, int&) { t.x += 0.25f; }},
        {"place", [](TextRecord& t, int&) { t.y += 30; }},
        {"character set", [](TextRecord&, int& charset) { charset = 204; }},
    };
    for (const Change& c : changes) {
        TextRecord changed = base;
        int charset = 238;
        c.apply(changed, charset);
        PainterRig rig;
        rig.drawing.fontCharset = 238;
        rig.scene.texts = {base};
        rig.painter.redrawPic(0, 0);
        rig.painter.redrawPic(0, 0);
        rig.scene.texts = {changed};
        rig.drawing.fontCharset = charset;
        rig.painter.redrawPic(0, 0);

        PainterRig fresh;
        fresh.drawing.fontCharset = charset;
        fresh.scene.texts = rig.scene.texts;
        fresh.painter.redrawPic(0, 0);
        EXPECT_EQ(probe::surfaceDifference(rig.canvas, fresh.canvas), "") << c.name;
    }
}

TEST(DrawBalls, CellAndDiscPlacement) {
    PainterRig rig;
    rig.plainField();
    rig.scene.balls = {Point{100, 100}};
    rig.painter.drawBalls();
    const QImage& img = rig.canvas.image();
    // Everything painted lies in the cell at (87, 80).
    EXPECT_EQ(test::countNot(img, kWhite, 0, 0, 360, 329),
              test::countNot(img, kWhite, 87, 80, 112, 105));
    // The disc is centred 7 above the stored point.
    EXPECT_NE(rig.at(100, 93), kWhite);
    EXPECT_NE(rig.at(95, 93), kWhite);
    EXPECT_NE(rig.at(105, 93), kWhite);
    EXPECT_EQ(rig.at(100, 102), kWhite);
    EXPECT_EQ(rig.at(100, 83), kWhite);
    EXPECT_EQ(rig.at(90, 93), kWhite);
    // The ball mask is left white with the black disc.
    EXPECT_EQ(PainterRig::pixelAt(rig.work.pMask.image(), 13, 13), kBlack);
    EXPECT_EQ(PainterRig::pixelAt(rig.work.pMask.image(), 2, 2), kWhite);
}

TEST(DrawBalls, HalfPixelsRoundToEven) {
    auto paint = [](Point ball) {
        PainterRig rig;
        rig.plainField(rgb(0, 128, 0));
        rig.scene.balls = {ball};
        rig.painter.drawBalls();
        return rig.canvas.snapshot();
    };
    const QImage at101 = paint({101, 100});
    EXPECT_TRUE(paint({100.5f, 100.5f}) == at101); // 87.5 -> 88, 80.5 -> 80
    EXPECT_TRUE(paint({101.5f, 99.5f}) == at101);  // 88.5 -> 88, 79.5 -> 80
    EXPECT_FALSE(paint({102.5f, 100}) == at101);   // 89.5 -> 90
}

TEST(DrawBalls, ResetEntryPaintsNothing) {
    PainterRig rig;
    rig.plainField();
    rig.scene.balls = {Point{0, 0}};
    rig.painter.drawBalls();
    EXPECT_EQ(test::countNot(rig.canvas.image(), kWhite, 0, 0, 360, 329), 0);
}

TEST(DrawCurvePaths, DotsOfEveryRealListInTheLineColour) {
    PainterRig rig;
    rig.plainField();
    const Rgb dot = rig.drawing.colorLine;
    rig.scene.defCurves = {CurvePath{2, {{30, 40}, {31, 40}, {32, 41}}}};
    rig.scene.ballCurves = {CurvePath{0, {{200, 100}}}, CurvePath{1, {{0, 0}, {5, 5}}}};
    rig.painter.drawCurvePaths();
    EXPECT_EQ(rig.at(30, 40), dot);
    EXPECT_EQ(rig.at(32, 41), dot);
    EXPECT_EQ(rig.at(200, 100), dot);
    EXPECT_EQ(rig.at(5, 5), dot);
    // A real list paints every point, (0, 0) included; the reset offCurves does not
    // add anything of its own.
    EXPECT_EQ(test::countColour(rig.canvas.image(), dot), 6);
}

TEST(DrawCurvePaths, WidePenDotsAndPointsOffTheCanvas) {
    const CurvePath path{0,
                         {{50, 50},
                          {-3, 10},
                          {400, 10},
                          {10, 1e9f},
                          {std::numeric_limits<float>::quiet_NaN(), 5},
                          {60.5f, 70.5f}}};
    for (int width : {1, 3}) {
        SCOPED_TRACE(width);
        PainterRig rig;
        rig.plainField();
        rig.canvas.setDrawWidth(width);
        rig.scene.offCurves = {path};
        rig.painter.drawCurvePaths();
        EXPECT_EQ(rig.at(50, 50), rig.drawing.colorLine);
        EXPECT_EQ(rig.at(60, 70), rig.drawing.colorLine); // ties to even
        const int dots = test::countColour(rig.canvas.image(), rig.drawing.colorLine);
        if (width == 1) {
            EXPECT_EQ(dots, 2);
        } else {
            EXPECT_GT(dots, 4); // a dot of the pen width
        }
        EXPECT_EQ(rig.canvas.drawWidth(), width);
        EXPECT_FLOAT_EQ(static_cast<float>(rig.canvas.currentX()), 60.5f);
        EXPECT_FLOAT_EQ(static_cast<float>(rig.canvas.currentY()), 70.5f);
    }
}

// The one-pixel dots go straight into the image, several at a time where the
// machine allows: each must land where pset puts it, for ties, edges, points
// far outside and points that are no numbers, in paths of every length.
TEST(DrawCurvePaths, OnePixelDotsLandWherePsetPutsThem) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    std::vector<Point> tricky = {
        {0.5f, 0.5f},     {1.5f, 2.5f},    {-0.5f, 3},        {-0.51f, 3},
        {4, -0.5f},       {360.5f, 10},    {361.5f, 10},      {359.5f, 329.5f},
        {12, 330.5f},     {3e9f, 5},       {-3e9f, 5},        {5, 2147483520.f},
        {kInf, 5},        {5, -kInf},      {kNaN, kNaN},      {6, kNaN},
        {1e-40f, 1e-40f}, {-1e-40f, 7.5f}, {2147483648.f, 1}, {100.49999f, 200.50001f},
    };
    std::mt19937 random(61);
    std::uniform_real_distribution<float> place(-10, 400);
    for (int i = 0; i < 400; ++i) {
        tricky.push_back({place(random), place(random) * 0.85f});
        tricky.push_back({std::round(place(random)) + 0.5f, std::round(place(random)) - 0.5f});
    }
    for (std::size_t length : {1u, 2u, 3u, 5u, 8u}) {
        SCOPED_TRACE(length);
        PainterRig rig;
        rig.plainField();
        PictureSurface expected = rig.canvas;
        rig.scene.offCurves.clear();
        rig.scene.defCurves = {CurvePath{0, {}}};
        for (std::size_t i = 0; i < tricky.size(); i += length) {
            const auto end =
                tricky.begin() + static_cast<std::ptrdiff_t>(std::min(i + length, tricky.size()));
            rig.scene.defCurves.push_back(
                CurvePath{1, {tricky.begin() + static_cast<std::ptrdiff_t>(i), end}});
        }
        for (const CurvePath& path : rig.scene.defCurves) {
            for (const Point& p : path.pts) {
                expected.pset(p.x, p.y, rig.drawing.colorLine);
            }
        }
        rig.painter.drawCurvePaths();
        EXPECT_TRUE(rig.canvas.image() == expected.image());
        EXPECT_EQ(rig.canvas.currentX(), expected.currentX());
        EXPECT_EQ(rig.canvas.currentY(), expected.currentY());
    }
}

TEST(ShowHide, TogglesThePathsAndRepaints) {
    PainterRig rig;
    rig.drawing.court = 2;
    rig.scene.offCurves = {CurvePath{0, {{100, 100}, {101, 100}, {102, 100}}}};
    rig.painter.redrawPic(0, 0);
    const QImage hidden = rig.canvas.snapshot();
    EXPECT_NE(rig.at(101, 100), rig.drawing.colorLine);

    rig.painter.cmdCurveShowHide_Click();
    EXPECT_TRUE(rig.editing.showCurves);
    EXPECT_EQ(rig.at(101, 100), rig.drawing.colorLine);
    rig.painter.cmdCurveShowHide_Click();
    EXPECT_FALSE(rig.editing.showCurves);
    EXPECT_TRUE(rig.canvas.image() == hidden);
    EXPECT_EQ(rig.refreshes, 3);
}

} // namespace
} // namespace tf
