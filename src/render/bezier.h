#pragma once
// Curved lines as chains of cubic Bezier pieces. A chain holds 3k + 1 device
// points (k >= 1): piece j runs from point 3j - 3 through the controls 3j - 2 and
// 3j - 1 to point 3j, and each piece starts where the previous one ended (the
// layout PolyBezier takes). Both controls of a piece are always one point.

#include "document/records.h"

#include <QPoint>

#include <utility>
#include <vector>

namespace tf {

using BezierChain = std::vector<QPoint>;

constexpr double kSampleStep = 5;           // target distance between samples
constexpr double kSampleTolerance = 0.2;    // accepted: 4.8 <= distance < 5.2
constexpr double kSampleFirstDt = 0.1;      // first parameter step of each search
constexpr double kSampleMaxT = 1.2;         // t of a piece never reaches this
constexpr std::size_t kSampleLimit = 32000; // sampling stops past this upper bound
// Below this parameter step a search stops refining and takes the point it has;
// reached only on curves far outside the canvas, where float positions are too
// coarse for the tolerance.
constexpr double kSampleMinDt = 1e-7;

// The cubic Bezier point at t (Bernstein form, double precision, stored as
// float). t above 1 extends the cubic beyond p3.
Point bezierPoint(const Point& p0, const Point& p1, const Point& p2, const Point& p3, double t);

// The chain of a curved line through `pts`: the even points are passed through,
// each odd point pulls the piece between its neighbours. `isCurrent` closes the
// chain through the pointer (mouseX, mouseY). Empty when there is nothing to
// paint (a finished line of one point, or no points at all).
BezierChain buildCurveChain(const std::vector<Point>& pts, bool isCurrent, float mouseX,
                            float mouseY);

// Resamples the chain into points about kSampleStep apart (piece ends are taken
// as soon as they lie within 5.2 of the last sample).
std::vector<Point> sampleBezier(const BezierChain& chain);

// The second stroke of a curved double line: every point moved lineWidth + 1
// per axis, towards the top of the canvas (to the left of a vertical leg). A
// leg of length 0 (a point clicked twice, or the three equal points that close
// a chain) counts as vertical: its point moves left.
BezierChain offsetBezier(const BezierChain& chain, int lineWidth);

// Where the end marker's direction comes from: the second-to-last point of the
// chain, or, when that coincides with the last point (a chain closed by three
// equal points), the nearest earlier point that differs, so that the marker
// follows the line's last piece. The last point when all points are one.
QPoint markerStart(const BezierChain& chain);

// The end marker of a curved double line, whose chain has had `second` (its
// offsetBezier) painted as the second stroke: the marker goes from the first
// to the second point returned. It sits at the second stroke's end. When the
// chain ends in a leg of length 0, that leg's point has moved left and gives
// the end no direction of its own; the marker then follows the chain's last
// piece and stands at its end moved by that piece's offset, where the second
// stroke ran before its last point.
std::pair<QPoint, QPoint> doubleCurveMarker(const BezierChain& chain, const BezierChain& second,
                                            int lineWidth);

} // namespace tf
