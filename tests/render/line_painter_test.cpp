#include "render/render_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace tf {
namespace {

using test::PainterRig;

const Rgb kRed = rgb(220, 0, 0);

LineRecord makeLine(int kind, std::vector<Point> pts, bool curved = false, Rgb c = kRed) {
    LineRecord l;
    l.kind = static_cast<std::uint8_t>(kind);
    l.color = c;
    l.curved = curved;
    l.pts = std::move(pts);
    return l;
}

// Paints the lines on a white field and returns the image.
QImage paintLines(std::vector<LineRecord> lines, int lineCurr = -1, Point mouse = {},
                  int lineWidth = 1) {
    PainterRig rig;
    rig.plainField();
    rig.drawing.lineWidth = lineWidth;
    rig.scene.lines = std::move(lines);
    rig.editing.lineCurr = lineCurr;
    rig.painter.drawLines(mouse.x, mouse.y);
    return rig.canvas.snapshot();
}

int painted(const QImage& img) {
    return test::countNot(img, kWhite, 0, 0, 360, 329);
}
bool red(const QImage& img, int x, int y) {
    return PainterRig::pixelAt(img, x, y) == kRed;
}

TEST(DrawLines, EmptyListAndSinglePointLinesPaintNothing) {
    EXPECT_EQ(painted(paintLines({LineRecord{}})), 0);
    // The reset entry's look-alike in any colour still counts as empty.
    EXPECT_EQ(painted(paintLines({makeLine(0, {{0, 1000}, {50, 50}})})), 0);
    EXPECT_EQ(painted(paintLines({makeLine(0, {{50, 50}})})), 0);
    EXPECT_EQ(painted(paintLines({makeLine(2, {{50, 50}}, true)})), 0);
    // A line record without points (never written by the program) is skipped.
    EXPECT_EQ(painted(paintLines({makeLine(0, {}), makeLine(0, {{9, 9}})})), 0);
}

TEST(DrawLines, LineInProgressGetsTheRubberBandWithTheMarker) {
    // One point: only the rubber band to the pointer, with its arrowhead.
    const QImage one = paintLines({makeLine(0, {{50, 50}})}, 0, {100, 50});
    EXPECT_TRUE(red(one, 75, 50));
    EXPECT_TRUE(red(one, 95, 52)); // arrowhead at the pointer
    EXPECT_FALSE(red(one, 75, 53));

    // A, B, C finished: A-B plain, B-C with the marker.
    const std::vector<Point> abc{{20, 100}, {120, 100}, {120, 200}};
    const QImage finished = paintLines({makeLine(0, abc)});
    EXPECT_TRUE(red(finished, 122, 195));  // arrowhead wing at C
    EXPECT_FALSE(red(finished, 123, 103)); // no arrowhead at B
    // The same line in progress: no marker at C, one at the pointer.
    const QImage current = paintLines({makeLine(0, abc)}, 0, {220, 200});
    EXPECT_FALSE(red(current, 122, 195));
    EXPECT_TRUE(red(current, 170, 200));
    EXPECT_TRUE(red(current, 215, 198));
    // Only the line whose index is lineCurr gets a rubber band.
    const QImage other =
        paintLines({makeLine(0, abc), makeLine(0, {{20, 20}, {60, 20}})}, 1, {60, 80});
    EXPECT_TRUE(red(other, 122, 195));
    EXPECT_TRUE(red(other, 60, 50));
}

TEST(DrawLines, ArrowheadsAreFilledTriangles) {
    const QImage right = paintLines({makeLine(0, {{10, 10}, {40, 10}})});
    // Triangle (40, 10), (34, 13), (34, 7).
    for (int y = 8; y <= 12; ++y) {
        EXPECT_TRUE(red(right, 35, y)) << y;
    }
    EXPECT_FALSE(red(right, 33, 13));
    EXPECT_FALSE(red(right, 42, 10));
    const QImage left = paintLines({makeLine(0, {{40, 10}, {10, 10}})});
    for (int y = 8; y <= 12; ++y) {
        EXPECT_TRUE(red(left, 15, y)) << y;
    }
    // Kind 3 ends in a bar from (4, 40) to (16, 40).
    const QImage bar = paintLines({makeLine(3, {{10, 10}, {10, 40}})});
    EXPECT_TRUE(red(bar, 4, 40));
    EXPECT_TRUE(red(bar, 16, 40));
    EXPECT_FALSE(red(bar, 8, 38));
}

TEST(DrawLines, DashedStartsWithADash) {
    const QImage img = paintLines({makeLine(1, {{100, 60}, {140, 60}})});
    // Dashes 100-105, 110-115, 120-125, 130-135; the arrowhead covers 134-140.
    for (int x : {101, 104, 111, 114, 121, 124}) {
        EXPECT_TRUE(red(img, x, 60)) << x;
    }
    for (int x : {107, 108, 117, 118, 127, 128}) {
        EXPECT_FALSE(red(img, x, 60)) << x;
    }
}

TEST(DrawSegment, TooShortToSplit) {
    // Kind 1 paints no dash, kind 2 the plain segment; with isLast the marker
    // still comes, and the pen width is put back.
    struct Case {
        int kind;
        bool isLast;
        bool paints;
    } const cases[] = {{1, false, false}, {2, false, true}, {1, true, true}, {2, true, true}};
    for (const Case& c : cases) {
        PainterRig rig;
        rig.plainField();
        rig.drawing.lineWidth = 2;
        rig.scene.lines = {makeLine(c.kind, {{100, 60}, {103, 62}})};
        rig.painter.drawSegment(0, 0, 0, 0, 1, c.isLast, c.kind);
        EXPECT_EQ(painted(rig.canvas.image()) > 0, c.paints) << c.kind << c.isLast;
        EXPECT_EQ(rig.canvas.drawWidth(), 1);
    }
    // On an axis 4.5 rounds to 4: too short; 5.5 rounds to 6: one dash.
    for (const auto& [length, paints] : {std::pair{4.5f, false}, std::pair{5.5f, true}}) {
        PainterRig rig;
        rig.plainField();
        rig.scene.lines = {makeLine(1, {{100, 60}, {100 + length, 60}})};
        rig.painter.drawSegment(0, 0, 0, 0, 1, false, 1);
        EXPECT_EQ(painted(rig.canvas.image()) > 0, paints) << length;
    }
}

TEST(DrawLines, WavyArcsAlternateSides) {
    const QImage img = paintLines({makeLine(2, {{100, 60}, {130, 60}})});
    // First half circle above (centre 102.5), the second below (centre 107.5).
    EXPECT_GT(test::countNot(img, kWhite, 101, 57, 104, 58), 0);
    EXPECT_EQ(test::countNot(img, kWhite, 101, 62, 104, 63), 0);
    EXPECT_GT(test::countNot(img, kWhite, 106, 62, 109, 63), 0);
    EXPECT_EQ(test::countNot(img, kWhite, 106, 57, 109, 58), 0);
    // Too short to split: a plain segment.
    const QImage shortOne = paintLines({makeLine(2, {{100, 60}, {102, 63}})});
    EXPECT_TRUE(red(shortOne, 100, 60));
}

TEST(DrawLines, DoubleLineAndItsShiftedArrowhead) {
    const QImage img = paintLines({makeLine(4, {{10, 10}, {40, 10}})});
    EXPECT_TRUE(red(img, 20, 10));
    EXPECT_TRUE(red(img, 20, 12));
    EXPECT_FALSE(red(img, 20, 11));
    EXPECT_FALSE(red(img, 20, 8));
    // Arrowhead (43, 11), (37, 15), (37, 7).
    EXPECT_TRUE(red(img, 42, 11));
    EXPECT_TRUE(red(img, 38, 14));
    // lineWidth 2: the copy is 3 away.
    const QImage wide = paintLines({makeLine(4, {{10, 100}, {10, 200}})}, -1, {}, 2);
    EXPECT_TRUE(red(wide, 13, 150));
    EXPECT_FALSE(red(wide, 7, 150));
}

TEST(DrawLines, PenAndForegroundComeBackFillKeepsTheLastLineColour) {
    PainterRig rig;
    rig.plainField();
    rig.canvas.setDrawWidth(2);
    rig.canvas.setForeColor(rgb(1, 2, 3));
    rig.canvas.setFillColor(rgb(4, 5, 6));
    rig.canvas.setFillStyle(FillStyle::Transparent);
    rig.canvas.setDrawStyle(PenStyle::Dot);
    rig.drawing.lineWidth = 3;
    const Rgb last = rgb(0, 200, 0);
    rig.scene.lines = {makeLine(1, {{10, 10}, {12, 11}}), makeLine(2, {{10, 50}, {80, 90}}, true),
                       makeLine(4, {{10, 150}, {80, 190}, {150, 150}}, true, last)};
    rig.painter.drawLines(0, 0);
    EXPECT_EQ(rig.canvas.drawWidth(), 2);
    EXPECT_EQ(rig.canvas.foreColor(), rgb(1, 2, 3));
    EXPECT_EQ(rig.canvas.fillStyle(), FillStyle::Transparent);
    EXPECT_EQ(rig.canvas.drawStyle(), PenStyle::Dot);
    EXPECT_EQ(rig.canvas.fillColor(), last);
}

TEST(DrawCurve, ChainPaintingByKind) {
    const std::vector<Point> straight{{20, 100}, {120, 100}, {220, 100}};
    // Kind 0: one stroke, arrowhead pointing right at the end.
    const QImage plain = paintLines({makeLine(0, straight, true)});
    EXPECT_TRUE(red(plain, 100, 100));
    EXPECT_TRUE(red(plain, 216, 98));
    EXPECT_FALSE(red(plain, 224, 98));
    // Kind 1 starts with a gap of about 5.
    const QImage dashed = paintLines({makeLine(1, straight, true)});
    EXPECT_FALSE(red(dashed, 21, 100));
    EXPECT_FALSE(red(dashed, 23, 100));
    EXPECT_TRUE(red(dashed, 27, 100));
    EXPECT_FALSE(red(dashed, 33, 100));
    // Kind 4 at y = 100 with lineWidth 1: the second stroke at 98, the marker on it.
    const QImage dbl = paintLines({makeLine(4, straight, true)});
    EXPECT_TRUE(red(dbl, 100, 100));
    EXPECT_TRUE(red(dbl, 100, 98));
    EXPECT_FALSE(red(dbl, 100, 99));
    EXPECT_TRUE(red(dbl, 222, 99)); // tip (223, 99): 3 forward, lineWidth down from 98
    // A kind outside 0 to 4 paints only its end marker.
    const QImage odd = paintLines({makeLine(7, straight, true)});
    EXPECT_FALSE(red(odd, 100, 100));
    EXPECT_GT(painted(odd), 10);
    EXPECT_EQ(painted(odd), test::countNot(odd, kWhite, 210, 90, 230, 110));
}

TEST(DrawCurve, BentPieceAndLineInProgress) {
    // Pulled towards the odd point: the middle of the piece lies at y = 75.
    const QImage bent = paintLines({makeLine(0, {{20, 150}, {120, 50}, {220, 150}}, true)});
    EXPECT_GT(test::countNot(bent, kWhite, 115, 70, 125, 80), 0);
    EXPECT_EQ(test::countNot(bent, kWhite, 115, 45, 125, 60), 0);
    // In progress with two points: P0, P1, P1, pointer; marker at the pointer.
    const QImage two = paintLines({makeLine(0, {{20, 150}, {120, 50}}, true)}, 0, Point{220, 150});
    EXPECT_GT(test::countNot(two, kWhite, 115, 70, 125, 80), 0);
    EXPECT_GT(test::countNot(two, kWhite, 212, 140, 222, 152), 10);
}

TEST(DrawCurve, MarkerFollowsTheLastPieceWhenTheChainEndsInEqualPoints) {
    // A finished two-point curved line: chain P0, P1, P1, P1.
    const QImage right = paintLines({makeLine(0, {{100, 100}, {200, 100}}, true)});
    EXPECT_TRUE(red(right, 196, 98)); // arrowhead (200, 100), (194, 103), (194, 97)
    EXPECT_FALSE(red(right, 204, 98));
    // Kind 3 on a vertical one: the bar lies across the line, not along it.
    const QImage bar = paintLines({makeLine(3, {{100, 100}, {100, 200}}, true)});
    EXPECT_TRUE(red(bar, 95, 200));
    EXPECT_TRUE(red(bar, 105, 200));
    // Kind 4: the second stroke stays 2 above to its end, and carries the marker.
    const QImage dbl = paintLines({makeLine(4, {{100, 100}, {200, 100}}, true)});
    EXPECT_TRUE(red(dbl, 190, 98));
    EXPECT_TRUE(red(dbl, 202, 99)); // tip (203, 99)
    // In progress with three points: the marker at the pointer along the
    // straight piece from the last point.
    const QImage current =
        paintLines({makeLine(0, {{20, 50}, {60, 20}, {100, 50}}, true)}, 0, Point{100, 150});
    EXPECT_TRUE(red(current, 98, 146)); // pointing down at (100, 150)
    EXPECT_FALSE(red(current, 98, 153));
}

TEST(DrawCurve, SinglePointFinishedLeavesThePenAlone) {
    PainterRig rig;
    rig.plainField();
    rig.canvas.setDrawWidth(4);
    rig.canvas.setForeColor(rgb(9, 9, 9));
    rig.canvas.setDrawStyle(PenStyle::Dash);
    rig.scene.lines = {makeLine(0, {{50, 50}}, true)};
    rig.painter.drawCurve(0, 0, 0, false);
    EXPECT_EQ(painted(rig.canvas.image()), 0);
    EXPECT_EQ(rig.canvas.drawWidth(), 4);
    EXPECT_EQ(rig.canvas.foreColor(), rgb(9, 9, 9));
    EXPECT_EQ(rig.canvas.drawStyle(), PenStyle::Dash);
}

} // namespace
} // namespace tf

namespace tf {
namespace {

TEST(DrawLines, DamagedCoordinatesNeitherCrashNorHang) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<Point>> shapes = {
        {{1e30f, 5}, {-1e30f, 7}},
        {{10, 10}, {3e9f, 4e9f}, {20, 20}},
        {{nan, 5}, {50, nan}, {60, 60}},
        {{inf, 0}, {0, -inf}},
    };
    for (bool curved : {false, true}) {
        for (int kind = 0; kind <= 5; ++kind) {
            for (const auto& pts : shapes) {
                PainterRig rig;
                rig.plainField();
                rig.drawing.lineWidth = 2;
                rig.scene.lines = {makeLine(kind, pts, curved)};
                rig.painter.drawLines(0, 0);
                rig.editing.lineCurr = 0;
                rig.painter.drawLines(nan, 1e20f);
                EXPECT_EQ(rig.canvas.drawWidth(), 1);
            }
        }
    }
}

} // namespace
} // namespace tf
