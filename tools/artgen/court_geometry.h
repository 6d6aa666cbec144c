#pragma once
// The basketball court drawn to scale, in one place for every court picture:
// the canvas strips, the masks, the playfield page's preview sheets and the
// splash. Lengths are metres on a 28 x 15 court; a point is (u, v) with u
// across the court from the left sideline (0 to 15) and v along it from the
// baseline of the near basket (0 to 28).

#include <QPainter>
#include <QPointF>
#include <QRectF>

#include <vector>

namespace artgen {

// The line art of the three court groups.
enum class LaneStyle { Trapezoid = 0, NarrowRectangle = 1, WideRectangle = 2 };

// The part of the court a picture shows.
enum class CourtView { HalfBasketBottom = 0, HalfBasketTop = 1, Full = 2 };

struct CourtRules {
    double laneAtBaseline;    // lane width at the baseline
    double laneAtFreeThrow;   // lane width at the free-throw line
    double freeThrowDistance; // baseline to the free-throw line
    double freeThrowRadius;
    double threePointRadius;       // from the centre of the rim
    double threePointSideDistance; // straight part of the line from the sideline
    double basketDistance;         // baseline to the centre of the rim
    double boardDistance;          // baseline to the backboard
    double boardWidth;
    double rimRadius;
    double restrictedRadius;
    double centreRadius;
};

const CourtRules& courtRules(LaneStyle style);

constexpr double kCourtLength = 28.0;
constexpr double kCourtWidth = 15.0;

// One stroke of the line art: an open or closed polyline in court metres.
struct Stroke {
    std::vector<QPointF> points;
    bool closed = false;
};

// Every stroke of one half (the half of the basket at v 0), the centre line
// and the half of the centre circle on this side included.
std::vector<Stroke> halfCourtStrokes(LaneStyle style);

// Maps court metres to pixels for a view: the scale (pixels a metre) and the
// pixel position of the court's corner u 0, v 0 (for the full court the
// corner of the left basket's half; v runs to the right there).
struct ViewMapping {
    CourtView view = CourtView::HalfBasketBottom;
    double scale = 1.0;
    QPointF origin;

    QPointF map(QPointF courtPoint) const;
};

// The mapping that places a view in a cell of the given size, as the canvas
// strips do (360 x 330 half courts, 530 x 290 full courts) scaled by factor.
ViewMapping cellMapping(CourtView view, double factor = 1.0);

// Paints the line art of a court view with the painter's current pen (the
// caller chooses colour and width; antialiasing as the painter has it).
void paintCourt(QPainter& painter, LaneStyle style, const ViewMapping& mapping);

} // namespace artgen
