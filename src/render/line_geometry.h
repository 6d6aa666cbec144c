#pragma once
// The geometry of the line styles, apart from any surface: the 5-unit split of a
// straight segment, the half circle of one wave piece, the second stroke of a
// double line and the end marker of a line. The painters in line_painter.cpp and
// curve_painter.cpp draw what these return.
//
// The constants are the program's own approximations and are kept as they are
// (3.141 and 3.14 for pi): the drawings people made look the way these numbers
// paint them.

#include "document/records.h"

#include <QPoint>

#include <array>
#include <vector>

namespace tf {

constexpr int kSplitStep = 5;      // a dash, a gap, the diameter of a wave arc
constexpr double kArrowLength = 6; // tip to base; half length of the end bar
constexpr double kArrowHalfWidth = 3;
constexpr double kKind4TipShift = 3; // kind-4 arrowhead on an axis moves forward
constexpr double kWavePi = 3.141;
constexpr double kWaveTwoPi = 6.282;
constexpr double kWaveThreePi = 9.423;
constexpr double kMarkerPi = 3.14; // double-line offset and oblique markers

// Most pieces one split may produce; a longer segment (only from a damaged
// drawing) stops after this many so that a repaint stays bounded.
constexpr int kMaxSplitPieces = 32000;

// Cuts the segment from (x1, y1) to (x2, y2) into points kSplitStep apart,
// replacing `points`. Only mode 1 exists; any other mode leaves the list as it
// was. A segment too short to split gives the one point (0, 0), which callers
// take as "nothing to split" and never use.
void splitSegment(std::vector<Point>& points, float x1, float y1, float x2, float y2, int mode);

// One half circle of a wavy line: the piece from p to q is its diameter; the
// side flag chooses which side it bulges to. Angles in radians, counterclockwise
// as seen on the screen, 0 pointing right; the arc runs from start to end.
struct ArcSpec {
    double cx = 0;
    double cy = 0;
    double r = 0;
    double start = 0;
    double end = 0;
};
ArcSpec waveArc(const Point& p, const Point& q, bool side);

struct SegmentF {
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    bool operator==(const SegmentF&) const = default;
};

// The second stroke of a straight double line (kind 4), lineWidth + 1 away, on
// the side of larger y (to the right of a vertical line).
SegmentF doubleLineCopy(const Point& p1, const Point& p2, int lineWidth);

// The end marker of a line whose last segment runs from (x1, y1) to (x2, y2):
// a bar across the end for kind 3, otherwise a filled triangle (tip first) in
// device pixels.
struct LineEndShape {
    bool isBar = false;
    SegmentF bar;
    std::array<QPoint, 3> triangle{};
};
LineEndShape lineEndShape(float x1, float y1, float x2, float y2, int kind, int lineWidth);

} // namespace tf
