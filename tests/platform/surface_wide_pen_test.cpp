// Pens wider than one pixel: round ends and joins, drawn straight into the
// image. Checked against the geometry of a round pen and against what a
// QPainter with a round pen paints, which flattens round ends and curves into
// straight pieces and so may differ on the rim by a pixel now and then.

#include "platform/picture_surface.h"
#include "platform/raster_ops.h"

#include "surface_probe.h"

#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace tf {
namespace {

constexpr Rgb kInk = rgb(200, 0, 0);
constexpr Rgb kFill = rgb(0, 0, 200);

// The same drawing by a QPainter with a round pen of the width, aliased.
QImage painterReference(int side, int width, const std::function<void(QPainter&)>& draw) {
    QImage img(side, side, QImage::Format_RGB32);
    img.fill(toPixel(kWhite));
    QPainter painter(&img);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QBrush(toQColor(kInk)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(painter);
    return img;
}

// Pixels painted in one image and not in the other; `nearRim` is told the
// centre of each and says whether it lies on the stroke's rim.
int differences(const PictureSurface& s, const QImage& reference,
                const std::function<bool(QPointF)>& nearRim, int* offRim) {
    int n = 0;
    for (int y = 0; y < s.height(); ++y) {
        for (int x = 0; x < s.width(); ++x) {
            if ((s.image().pixel(x, y) == toPixel(kInk)) !=
                (reference.pixel(x, y) == toPixel(kInk))) {
                ++n;
                if (!nearRim(QPointF(x + 0.5, y + 0.5))) {
                    ++*offRim;
                }
            }
        }
    }
    return n;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, d) / len2, 0.0, 1.0);
    const QPointF q = a + t * d - p;
    return std::hypot(q.x(), q.y());
}

TEST(SurfaceWidePen, LinesHaveRoundEnds) {
    // Width 4 from (10, 20) to (30, 20): rows 18 to 21; the middle rows reach
    // 1.5 pixels beyond each end, the outer rows stop short of the end points.
    PictureSurface s(50, 40);
    s.setDrawWidth(4);
    s.line(10, 20, 30, 20, kInk);
    EXPECT_EQ(probe::bounds(s, kInk), QRect(8, 18, 24, 4));
    EXPECT_EQ(probe::count(s, kInk), 2 * 24 + 2 * 22);
    EXPECT_TRUE(probe::is(s, 8, 19, kInk));
    EXPECT_TRUE(probe::is(s, 8, 18, kWhite));
    EXPECT_TRUE(probe::is(s, 31, 21, kWhite));
    EXPECT_DOUBLE_EQ(s.currentX(), 30);
    EXPECT_DOUBLE_EQ(s.currentY(), 20);

    // A line of no length is a round dot: width 4 on the corner (10, 10).
    PictureSurface dot(20, 20);
    dot.setDrawWidth(4);
    dot.line(10, 10, 10, 10, kInk);
    EXPECT_EQ(probe::bounds(dot, kInk), QRect(8, 8, 4, 4));
    EXPECT_EQ(probe::count(dot, kInk), 12);
}

TEST(SurfaceWidePen, LinesCoverThePixelsOfARoundPen) {
    struct Case {
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {10, 10, 40, 10},       {10, 10, 10, 40},     {10, 10, 40, 40},        {40, 12, 12, 33},
        {20, 20, 23, 24},       {20.5, 20.5, 30, 21}, {12.3, 30.7, 35.2, 8.1}, {25, 25, 25, 25},
        {25.25, 25.75, 26, 25}, {5, 44, 44, 5},
    };
    for (int width : {2, 3, 4, 7}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "width " << width << " from (" << c.x1 << ", "
                                            << c.y1 << ") to (" << c.x2 << ", " << c.y2 << ")");
            PictureSurface s(50, 50);
            s.setDrawWidth(width);
            s.line(c.x1, c.y1, c.x2, c.y2, kInk);
            const QPointF a(c.x1, c.y1), b(c.x2, c.y2);
            const QImage reference = painterReference(
                50, width, [&](QPainter& p) { a == b ? p.drawPoint(a) : p.drawLine(a, b); });
            // Every pixel whose centre lies clearly inside is painted, every one
            // clearly outside is not; the painter's choice differs on the rim only
            // (a side whose pixel centres lie exactly half the width away, as on
            // a 3-4-5 slope, can go either way for a few pixels).
            int offRim = 0;
            const int n = differences(
                s, reference,
                [&](QPointF p) {
                    return std::abs(distanceToSegment(p, a, b) - width / 2.0) < 0.25;
                },
                &offRim);
            EXPECT_EQ(offRim, 0);
            EXPECT_LE(n, 12);
            for (int y = 0; y < 50; ++y) {
                for (int x = 0; x < 50; ++x) {
                    const double d = distanceToSegment(QPointF(x + 0.5, y + 0.5), a, b);
                    if (std::abs(d - width / 2.0) > 1e-3) {
                        ASSERT_EQ(probe::is(s, x, y, kInk), d < width / 2.0) << x << ", " << y;
                    }
                }
            }
        }
    }
}

// Distance from p to the arc of the circle (angles with y up, counterclockwise
// from start through sweep).
double distanceToArc(QPointF p, QPointF c, double r, double start, double sweep) {
    const double dx = p.x() - c.x();
    const double dy = c.y() - p.y();
    double rel = std::fmod(std::atan2(dy, dx) - start, 2 * std::numbers::pi);
    if (rel < 0) {
        rel += 2 * std::numbers::pi;
    }
    if (rel <= sweep) {
        return std::abs(std::hypot(dx, dy) - r);
    }
    const auto at = [&](double angle) {
        return QPointF(c.x() + r * std::cos(angle), c.y() - r * std::sin(angle));
    };
    const QPointF s = at(start) - p;
    const QPointF e = at(start + sweep) - p;
    return std::min(std::hypot(s.x(), s.y()), std::hypot(e.x(), e.y()));
}

TEST(SurfaceWidePen, ArcsCoverThePixelsOfARoundPen) {
    struct Case {
        double cx, cy, r, start, end;
    };
    constexpr double kPi = 3.141;
    const Case cases[] = {
        {20, 20, 2.5, 0, kPi},
        {20, 20, 2.5, kPi, 0},
        {20.5, 17.5, 2.5, 9.423 / 2, kPi / 2},
        {22.3, 19.1, 2.5, kPi - 0.6, 6.282 - 0.6},
        {25, 25, 12, 0.3, 2.5},
        {25, 25, 12, 2.5, 0.3}, // three quarters and more
        {25, 25, 15, 1, 1},
        {24.2, 26.9, 8.5, -2, 4},
        {25, 25, 0.7, 0, kPi},
    };
    for (int width : {2, 3, 5}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "width " << width << " centre (" << c.cx << ", " << c.cy << ") r "
                         << c.r << " from " << c.start << " to " << c.end);
            PictureSurface s(50, 50);
            s.setDrawWidth(width);
            s.arc(c.cx, c.cy, c.r, c.start, c.end, kInk);
            double sweep = std::fmod(c.end - c.start, 2 * std::numbers::pi);
            if (sweep <= 0) {
                sweep += 2 * std::numbers::pi;
            }
            const QImage reference = painterReference(50, width, [&](QPainter& p) {
                const QRectF box(c.cx - c.r, c.cy - c.r, 2 * c.r, 2 * c.r);
                const double degrees = 180 / std::numbers::pi;
                QPainterPath path;
                path.arcMoveTo(box, c.start * degrees);
                path.arcTo(box, c.start * degrees, sweep * degrees);
                p.drawPath(path);
            });
            const QPointF centre(c.cx, c.cy);
            int offRim = 0;
            differences(
                s, reference,
                [&](QPointF p) {
                    return std::abs(distanceToArc(p, centre, c.r, c.start, sweep) - width / 2.0) <
                           0.3;
                },
                &offRim);
            EXPECT_EQ(offRim, 0);
            EXPECT_GT(probe::count(s, kInk), 0);
        }
    }
}

TEST(SurfaceWidePen, PolygonsAreFilledThenOutlined) {
    // The arrowhead of a line from (10, 10) to (40, 10) at line width 2: the
    // same pixels a painter gives it.
    PictureSurface arrow(50, 30);
    arrow.setDrawWidth(2);
    arrow.setForeColor(kInk);
    arrow.setFillColor(kInk);
    const std::vector<QPoint> head = {{40, 10}, {34, 13}, {34, 7}};
    ASSERT_TRUE(Polygon(arrow, head));
    const QImage reference = painterReference(50, 2, [&](QPainter& p) {
        p.setBrush(toQColor(kInk));
        p.drawPolygon(QPolygon(QList<QPoint>(head.begin(), head.end())), Qt::OddEvenFill);
    });
    EXPECT_EQ(arrow.image(), reference.copy(0, 0, 50, 30));

    // Outline in the foreground colour over the fill colour; a transparent fill
    // leaves the inside alone.
    for (FillStyle style : {FillStyle::Solid, FillStyle::Transparent}) {
        PictureSurface s(60, 60);
        s.setDrawWidth(3);
        s.setForeColor(kInk);
        s.setFillColor(kFill);
        s.setFillStyle(style);
        ASSERT_TRUE(Polygon(s, {{50, 30}, {10, 50}, {10, 10}}));
        EXPECT_TRUE(probe::is(s, 25, 30, style == FillStyle::Solid ? kFill : kWhite));
        for (QPoint onOutline : {QPoint(50, 30), QPoint(10, 30), QPoint(30, 20), QPoint(9, 30)}) {
            EXPECT_TRUE(probe::is(s, onOutline.x(), onOutline.y(), kInk)) << onOutline.x();
        }
        EXPECT_TRUE(probe::is(s, 7, 30, kWhite));
        EXPECT_EQ(s.drawWidth(), 3);
    }
}

TEST(SurfaceWidePen, BezierChainsCoverThePixelsOfARoundPen) {
    const std::vector<std::vector<QPoint>> chains = {
        {{5, 50}, {30, 0}, {30, 0}, {55, 50}, {55, 55}, {55, 55}, {5, 55}},
        {{10, 10}, {50, 10}, {10, 50}, {50, 50}},
        {{5, 30}, {60, 5}, {0, 5}, {55, 30}}, // a loop
    };
    for (int width : {2, 3, 6}) {
        for (std::size_t n = 0; n < chains.size(); ++n) {
            SCOPED_TRACE(testing::Message() << "width " << width << " chain " << n);
            const std::vector<QPoint>& chain = chains[n];
            PictureSurface s(60, 60);
            s.setDrawWidth(width);
            s.setForeColor(kInk);
            s.setFillColor(kFill);
            ASSERT_TRUE(PolyBezier(s, chain));
            EXPECT_EQ(probe::count(s, kFill), 0);
            QPainterPath path(chain[0]);
            for (std::size_t i = 1; i + 2 < chain.size(); i += 3) {
                path.cubicTo(chain[i], chain[i + 1], chain[i + 2]);
            }
            const QImage reference =
                painterReference(60, width, [&](QPainter& p) { p.drawPath(path); });
            // The curve itself, finely: far finer than the pixels.
            std::vector<QPointF> fine;
            for (std::size_t i = 0; i + 3 < chain.size(); i += 3) {
                for (int k = 0; k <= 1000; ++k) {
                    const double t = k / 1000.0;
                    const double u = 1 - t;
                    fine.push_back(
                        u * u * u * QPointF(chain[i]) + 3 * u * u * t * QPointF(chain[i + 1]) +
                        3 * u * t * t * QPointF(chain[i + 2]) + t * t * t * QPointF(chain[i + 3]));
                }
            }
            const auto distance = [&](QPointF p) {
                double d = std::numeric_limits<double>::infinity();
                for (std::size_t k = 0; k + 1 < fine.size(); ++k) {
                    d = std::min(d, distanceToSegment(p, fine[k], fine[k + 1]));
                }
                return d;
            };
            int offRim = 0;
            differences(
                s, reference, [&](QPointF p) { return std::abs(distance(p) - width / 2.0) < 0.3; },
                &offRim);
            EXPECT_EQ(offRim, 0);
            EXPECT_TRUE(probe::is(s, chain[0].x(), chain[0].y(), kInk));
        }
    }
}

TEST(SurfaceWidePen, BezierChainOfNoLengthPaintsNothing) {
    for (int width : {1, 2, 5}) {
        PictureSurface s(60, 60);
        s.setDrawWidth(width);
        ASSERT_TRUE(PolyBezier(s, {{30, 30}, {30, 30}, {30, 30}, {30, 30}}));
        EXPECT_EQ(probe::count(s, kWhite), 60 * 60) << width;
    }
}

TEST(SurfaceWidePen, DrawsOnlyWhatFallsOnTheSurface) {
    const auto surface = [] {
        PictureSurface s(30, 20);
        s.setDrawWidth(3);
        return s;
    };
    PictureSurface across = surface();
    across.line(-10, 10, 40, 10, kInk);
    EXPECT_EQ(probe::bounds(across, kInk), QRect(0, 9, 30, 3));

    PictureSurface tall = surface();
    tall.line(15, -1e9, 15, 1e9, kInk);
    EXPECT_EQ(probe::bounds(tall, kInk), QRect(14, 0, 3, 20));
    EXPECT_EQ(probe::count(tall, kInk), 3 * 20);

    PictureSurface huge = surface();
    huge.line(-1e300, 5, 1e300, 5, kInk);
    EXPECT_EQ(probe::bounds(huge, kInk), QRect(0, 4, 30, 3));

    // A circle far larger than the surface passes round it.
    PictureSurface far = surface();
    far.arc(15, 10, 1e7, 0, 1, kInk);
    far.arc(15, 10, 1e7, 0, 0, kInk);
    far.line(0, 0, std::numeric_limits<double>::infinity(), 0, kInk);
    EXPECT_EQ(probe::count(far, kInk), 0);
    EXPECT_EQ(far.width(), 30);
}

} // namespace
} // namespace tf
