#include "court_geometry.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// Trapezoid: the lane of the older international rules (6 m at the baseline,
// 3.6 m at the free-throw line) with the 6.25 m three-point arc.
// Narrow: the 3.66 m (12 ft) college lane with its 6.32 m arc.
// Wide: the 4.9 m lane of the current international rules with the 6.75 m
// line that runs straight along the sidelines near the corners.
const CourtRules kRules[3] = {
    {6.0, 3.6, 5.8, 1.8, 6.25, 1.25, 1.575, 1.2, 1.8, 0.225, 1.25, 1.8},
    {3.66, 3.66, 5.79, 1.83, 6.32, 1.18, 1.6, 1.22, 1.83, 0.225, 1.22, 1.83},
    {4.9, 4.9, 5.8, 1.8, 6.75, 0.9, 1.575, 1.2, 1.8, 0.225, 1.25, 1.8},
};

constexpr double kCentre = kCourtWidth / 2.0;
constexpr double kHalfLength = kCourtLength / 2.0;

// Points of an arc around c, angles in radians counterclockwise with v up,
// about one point per 0.05 m so that the pixels join up at any scale used.
std::vector<QPointF> arc(QPointF c, double r, double from, double to) {
    int n = std::max(8, static_cast<int>(std::ceil(std::abs(to - from) * r / 0.05)));
    std::vector<QPointF> pts;
    pts.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        double t = from + (to - from) * i / n;
        pts.emplace_back(c.x() + r * std::cos(t), c.y() + r * std::sin(t));
    }
    return pts;
}

void addDashedArc(std::vector<Stroke>& out, QPointF c, double r, double from, double to,
                  int dashes) {
    double piece = (to - from) / (2 * dashes - 1);
    for (int i = 0; i < dashes; ++i) {
        double a = from + 2 * i * piece;
        out.push_back({arc(c, r, a, a + piece), false});
    }
}

// u of a lane side at v (the trapezoid's sides slant).
double laneSide(const CourtRules& r, double v, double sign) {
    double t = std::clamp(v / r.freeThrowDistance, 0.0, 1.0);
    double half = (r.laneAtBaseline + (r.laneAtFreeThrow - r.laneAtBaseline) * t) / 2.0;
    return kCentre + sign * half;
}

void addLaneMarks(std::vector<Stroke>& out, const CourtRules& r) {
    // The marks along the lane where players line up for a free throw: a
    // block at 1.75 m, then single marks 0.85 m apart.
    const double length = 0.3;
    for (double sign : {-1.0, 1.0}) {
        double a = laneSide(r, 1.75, sign);
        double b = laneSide(r, 2.15, sign);
        out.push_back({{QPointF(a, 1.75), QPointF(a + sign * length, 1.75),
                        QPointF(b + sign * length, 2.15), QPointF(b, 2.15)},
                       false});
        for (double v : {3.0, 3.85, 4.7}) {
            double u = laneSide(r, v, sign);
            out.push_back({{QPointF(u, v), QPointF(u + sign * length, v)}, false});
        }
    }
}

} // namespace

const CourtRules& courtRules(LaneStyle style) {
    return kRules[static_cast<int>(style)];
}

std::vector<Stroke> halfCourtStrokes(LaneStyle style) {
    const CourtRules& r = courtRules(style);
    std::vector<Stroke> s;

    // Boundary of the half: baseline, sidelines and centre line.
    s.push_back({{QPointF(0, 0), QPointF(kCourtWidth, 0), QPointF(kCourtWidth, kHalfLength),
                  QPointF(0, kHalfLength)},
                 true});

    // Lane.
    s.push_back({{QPointF(kCentre - r.laneAtBaseline / 2, 0),
                  QPointF(kCentre - r.laneAtFreeThrow / 2, r.freeThrowDistance),
                  QPointF(kCentre + r.laneAtFreeThrow / 2, r.freeThrowDistance),
                  QPointF(kCentre + r.laneAtBaseline / 2, 0)},
                 false});
    addLaneMarks(s, r);

    // Free-throw circle: solid outside the lane, dashed inside it.
    const QPointF ft(kCentre, r.freeThrowDistance);
    s.push_back({arc(ft, r.freeThrowRadius, 0, kPi), false});
    addDashedArc(s, ft, r.freeThrowRadius, kPi, 2 * kPi, 6);

    // Three-point line: straight along the sidelines, then the arc.
    const QPointF basket(kCentre, r.basketDistance);
    double side = kCentre - r.threePointSideDistance;
    double meet = r.basketDistance +
                  std::sqrt(std::max(0.0, r.threePointRadius * r.threePointRadius - side * side));
    double t0 = std::atan2(meet - r.basketDistance, side);
    Stroke three;
    three.points.emplace_back(kCentre + side, 0);
    for (const QPointF& p : arc(basket, r.threePointRadius, t0, kPi - t0)) {
        three.points.push_back(p);
    }
    three.points.emplace_back(kCentre - side, 0);
    s.push_back(std::move(three));

    // Restricted area: short lines from the backboard, then the half circle.
    Stroke restricted;
    restricted.points.emplace_back(kCentre + r.restrictedRadius, r.boardDistance);
    for (const QPointF& p : arc(basket, r.restrictedRadius, 0, kPi)) {
        restricted.points.push_back(p);
    }
    restricted.points.emplace_back(kCentre - r.restrictedRadius, r.boardDistance);
    s.push_back(std::move(restricted));

    // Backboard, the rim's bracket and the rim.
    s.push_back({{QPointF(kCentre - r.boardWidth / 2, r.boardDistance),
                  QPointF(kCentre + r.boardWidth / 2, r.boardDistance)},
                 false});
    s.push_back(
        {{QPointF(kCentre, r.boardDistance), QPointF(kCentre, r.basketDistance - r.rimRadius)},
         false});
    s.push_back({arc(basket, r.rimRadius, 0, 2 * kPi), true});

    // This side's half of the centre circle.
    s.push_back({arc(QPointF(kCentre, kHalfLength), r.centreRadius, kPi, 2 * kPi), false});
    return s;
}

QPointF ViewMapping::map(QPointF p) const {
    switch (view) {
    case CourtView::HalfBasketBottom:
        return {origin.x() + p.x() * scale, origin.y() - p.y() * scale};
    case CourtView::HalfBasketTop:
        return {origin.x() + p.x() * scale, origin.y() + p.y() * scale};
    case CourtView::Full:
        break;
    }
    return {origin.x() + p.y() * scale, origin.y() + p.x() * scale};
}

ViewMapping cellMapping(CourtView view, double factor) {
    // Half courts: 22 px a metre in a 360 x 330 cell, 15 px beside the
    // sidelines for the benches, the baseline 14 px from the cell's edge.
    // Full court: 18 px a metre in a 530 x 290 cell, centred.
    switch (view) {
    case CourtView::HalfBasketBottom:
        return {view, 22.0 * factor, QPointF(15.0, 316.0) * factor};
    case CourtView::HalfBasketTop:
        return {view, 22.0 * factor, QPointF(15.0, 14.0) * factor};
    case CourtView::Full:
        break;
    }
    return {view, 18.0 * factor, QPointF(13.0, 10.0) * factor};
}

void paintCourt(QPainter& painter, LaneStyle style, const ViewMapping& mapping) {
    painter.save();
    painter.setBrush(Qt::NoBrush);
    const std::vector<Stroke> strokes = halfCourtStrokes(style);
    auto draw = [&](bool mirrored) {
        for (const Stroke& stroke : strokes) {
            QPolygonF poly;
            for (QPointF p : stroke.points) {
                if (mirrored) {
                    p.setY(kCourtLength - p.y());
                }
                poly << mapping.map(p);
            }
            if (stroke.closed) {
                painter.drawPolygon(poly);
            } else {
                painter.drawPolyline(poly);
            }
        }
    };
    draw(false);
    if (mapping.view == CourtView::Full) {
        draw(true);
    }
    painter.restore();
}

} // namespace artgen
