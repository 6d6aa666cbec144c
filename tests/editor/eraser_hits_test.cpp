#include "editor/eraser.h"

#include "platform/picture_surface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace tf {
namespace {

// Texts measure 30 x 10 unless a test says otherwise; an empty text has no
// width, as in any font. `widths` counts the width measurements.
TextMeasure fixedMeasure(double w = 30, double h = 10, int* widths = nullptr) {
    TextMeasure m;
    m.height = [=](const TextRecord&) { return h; };
    m.width = [=](const TextRecord& t) {
        if (widths) {
            ++*widths;
        }
        return t.text.empty() ? 0 : w;
    };
    return m;
}

std::optional<ElementRef> at(const SceneLists& scene, float x, float y) {
    return findErasable(scene, x, y, fixedMeasure());
}

constexpr ElementRef ball(int i) {
    return {ElementKind::Ball, i};
}
constexpr ElementRef triangle(int i) {
    return {ElementKind::Triangle, i};
}
constexpr ElementRef shadow(int i) {
    return {ElementKind::Shadow, i};
}
constexpr ElementRef text(int i) {
    return {ElementKind::Text, i};
}
constexpr ElementRef line(int i) {
    return {ElementKind::Line, i};
}

// A scene whose every list has a real element far from the top-left corner,
// so that no reset entry is in the way.
SceneLists busyScene() {
    SceneLists s;
    s.balls = {Point{300, 300}};
    s.triangles = {TriangleRecord{300, 250, 255}};
    s.shadows = {ShadowRecord{280, 200, 290, 210, 1}};
    s.texts = {TextRecord{"Go", 200, 300, "Arial", 12}};
    s.lines = {LineRecord{0, 0, false, {Point{200, 200}, Point{200, 210}}}};
    return s;
}

TEST(FindErasable, BallBoxAndTheLowerIndexFirst) {
    SceneLists s = busyScene();
    s.balls = {Point{300, 300}, Point{50, 50}, Point{55, 50}};
    EXPECT_EQ(at(s, 37, 30), ball(1));
    EXPECT_EQ(at(s, 63, 56), ball(1));
    EXPECT_EQ(at(s, 68, 56), ball(2)); // only the third reaches x 68
    EXPECT_EQ(at(s, 69, 56), std::nullopt);
    EXPECT_EQ(at(s, 50, 57), std::nullopt);
    EXPECT_EQ(at(s, 36, 40), std::nullopt);
}

TEST(FindErasable, BallBeforeTriangle) {
    SceneLists s = busyScene();
    s.balls = {Point{50, 50}};
    s.triangles = {TriangleRecord{60, 52, 255}};
    EXPECT_EQ(at(s, 60, 45), ball(0));
    EXPECT_EQ(at(s, 63, 52), ball(0));
    EXPECT_EQ(at(s, 64, 52), triangle(0));
    EXPECT_EQ(at(s, 70, 45), triangle(0));
}

TEST(FindErasable, PositionsAreRoundedHalfToEven) {
    SceneLists s = busyScene();
    // The cell's left edge is x - 13 rounded: 87.5 -> 88 (not 100.5 -> 100, - 13).
    s.balls = {Point{100.5f, 100}};
    EXPECT_EQ(at(s, 87.5f, 90), ball(0)); // the point rounds to 88 as well
    EXPECT_EQ(at(s, 87.4f, 90), std::nullopt);
    EXPECT_EQ(at(s, 86.5f, 90), std::nullopt); // 86.5 -> 86
    EXPECT_EQ(at(s, 114.5f, 90), ball(0));     // 114.5 -> 114, the right edge
    EXPECT_EQ(at(s, 114.6f, 90), std::nullopt);
}

TEST(FindErasable, TriangleBox) {
    SceneLists s = busyScene();
    s.triangles = {TriangleRecord{300, 250, 255}, TriangleRecord{100, 100, 1}};
    EXPECT_EQ(at(s, 100, 88), triangle(1));
    EXPECT_EQ(at(s, 112, 100), triangle(1));
    EXPECT_EQ(at(s, 113, 100), std::nullopt);
    EXPECT_EQ(at(s, 106, 101), std::nullopt);
}

TEST(FindErasable, ShadowDrawnRightToLeft) {
    SceneLists s = busyScene();
    s.shadows = {ShadowRecord{100, 80, 40, 20, 8421504}};
    EXPECT_EQ(at(s, 40, 20), shadow(0));
    EXPECT_EQ(at(s, 100, 80), shadow(0));
    EXPECT_EQ(at(s, 70, 50), shadow(0));
    EXPECT_EQ(at(s, 39, 50), std::nullopt);
    EXPECT_EQ(at(s, 101, 50), std::nullopt);
    EXPECT_EQ(at(s, 70, 81), std::nullopt);
}

TEST(FindErasable, TextBoxFromItsBottomLeft) {
    SceneLists s = busyScene();
    s.texts = {TextRecord{"Press", 50, 100, "Arial", 40}};
    EXPECT_EQ(at(s, 50, 90), text(0));
    EXPECT_EQ(at(s, 80, 100), text(0));
    EXPECT_EQ(at(s, 81, 95), std::nullopt);
    EXPECT_EQ(at(s, 60, 89), std::nullopt);
    EXPECT_EQ(at(s, 60, 101), std::nullopt);
    EXPECT_EQ(at(s, 49, 95), std::nullopt);
}

TEST(FindErasable, OnlyTextsAtTheHeightOfThePointAreMeasuredInWidth) {
    SceneLists s = busyScene();
    s.texts = {TextRecord{"a", 10, 100, "Arial"}, TextRecord{"b", 500, 100, "Arial"},
               TextRecord{"c", 10, 20, "Arial"}, TextRecord{"d", 10, 96, "Arial"}};
    int widths = 0;
    EXPECT_EQ(findErasable(s, 20, 95, fixedMeasure(30, 10, &widths)), text(0));
    EXPECT_EQ(widths, 1);
    widths = 0;
    EXPECT_EQ(findErasable(s, 100, 90, fixedMeasure(30, 10, &widths)), std::nullopt);
    EXPECT_EQ(widths, 2); // "a" and "d"; "b" starts right of the point, "c" is above it
}

TEST(FindErasable, LineSegmentsStraightAndOblique) {
    SceneLists s = busyScene();
    s.lines = {
        LineRecord{0, 0, false, {Point{300, 300}, Point{300, 310}}},
        LineRecord{0, 0, false, {Point{1, 10}, Point{1, 100}}},   // vertical near x 0
        LineRecord{1, 0, false, {Point{50, 10}, Point{50, 100}}}, // vertical
        LineRecord{2, 0, false, {Point{100, 1}, Point{150, 1}}},  // horizontal near y 0
        LineRecord{3, 0, true, {Point{100, 120}, Point{140, 160}, Point{200, 130}}}, // oblique
        LineRecord{4, 0, false, {Point{260, 60}}},                                   // one point
    };
    struct Case {
        float x, y;
        std::optional<ElementRef> expected;
    } cases[] = {
        {0, 50, line(1)},       {4, 50, line(1)},        {5, 50, std::nullopt},
        {48, 50, line(2)},      {52, 50, line(2)},       {53, 50, std::nullopt},
        {47, 50, std::nullopt}, {50, 101, std::nullopt}, {125, 0, line(3)},
        {125, 4, line(3)},      {125, 5, std::nullopt},  {151, 3, std::nullopt},
        {100, 120, line(4)},    {140, 160, line(4)},     {139, 121, line(4)},
        {180, 140, line(4)},    {99, 140, std::nullopt}, {260, 60, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(s, c.x, c.y), c.expected) << c.x << "," << c.y;
    }
}

TEST(FindErasable, ResetEntriesOfEmptyLists) {
    SceneLists empty;
    EXPECT_EQ(at(empty, 0, 0), ball(0));
    EXPECT_EQ(at(empty, 13, 6), ball(0));
    EXPECT_EQ(at(empty, 14, 6), std::nullopt);
    EXPECT_EQ(at(empty, 5, 7), std::nullopt);

    SceneLists balls = empty;
    balls.balls = {Point{300, 300}};
    EXPECT_EQ(at(balls, 12, 0), triangle(0));
    EXPECT_EQ(at(balls, 13, 0), std::nullopt);
    SceneLists ballsAndTriangles = balls;
    ballsAndTriangles.triangles = {TriangleRecord{300, 300, 1}};
    EXPECT_EQ(at(ballsAndTriangles, 0, 0), shadow(0));
    EXPECT_EQ(at(ballsAndTriangles, 1, 0), std::nullopt); // the text reset box is 0 wide
    SceneLists noShadowReset = ballsAndTriangles;
    noShadowReset.shadows = {ShadowRecord{300, 300, 310, 310, 1}};
    EXPECT_EQ(at(noShadowReset, 0, 0), text(0));
}

TEST(FindErasable, TextsMeasuredInTheCanvasFontNotTheirOwn) {
    PictureSurface canvas(360, 330);
    SurfaceFont small;
    small.name = QStringLiteral("Arial");
    small.size = 8;
    small.bold = false;
    canvas.setFont(small);
    const double w = canvas.textWidth(QStringLiteral("Pick and roll"));
    const double h = canvas.textHeight(QStringLiteral("Pick and roll"));
    ASSERT_GT(w, 30);
    ASSERT_LT(w, 120);

    SceneLists s = busyScene();
    s.texts = {TextRecord{"Pick and roll", 20, 150, "Arial", 48, 0, true}};
    const TextMeasure measure = canvasTextMeasure(canvas, 238);
    const int right = 20 + static_cast<int>(std::nearbyint(w));
    EXPECT_EQ(findErasable(s, static_cast<float>(right), 150, measure), text(0));
    EXPECT_EQ(findErasable(s, static_cast<float>(right + 1), 150, measure), std::nullopt);
    const int top = static_cast<int>(std::nearbyint(150 - h));
    EXPECT_EQ(findErasable(s, 25, static_cast<float>(top), measure), text(0));
    EXPECT_EQ(findErasable(s, 25, static_cast<float>(top - 1), measure), std::nullopt);
}

} // namespace
} // namespace tf
