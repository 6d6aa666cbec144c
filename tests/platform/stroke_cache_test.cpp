// The one-pixel pen's small shapes go through the surface's stroke cache: the
// image must get exactly the pixels the painter gives the same shape, the
// first time (drawn on the scratch image) and every time after (replayed).

#include "platform/picture_surface.h"
#include "platform/raster_ops.h"
#include "platform/round_pen_raster.h"
#include "platform/surface_pen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

namespace tf {
namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;

// A surface with something on it already: the shapes must not depend on it.
PictureSurface backdrop() {
    PictureSurface s(120, 90, rgb(200, 220, 240));
    for (int y = 0; y < 90; y += 7) {
        s.line(0, y, 119, 89 - y, rgb(10, 120, 30));
    }
    return s;
}

// The painter calls the surface made before it remembered shapes.
QImage painted(const PictureSurface& start, Rgb pen, Rgb fill, bool filled,
               const std::function<void(QPainter&)>& draw) {
    QImage image = start.image().copy();
    QPainter painter(&image);
    detail::setAliased(painter);
    painter.setPen(detail::surfacePen(start, pen));
    painter.setBrush(filled ? QBrush(toQColor(fill)) : QBrush(Qt::NoBrush));
    draw(painter);
    return image;
}

struct Shape {
    enum Kind { Line, Arc, Poly, Bezier, Oval } kind;
    std::vector<double> v;
    bool filled = false;
};

// The same shape through the surface (and so through its cache).
void drawOnSurface(PictureSurface& s, const Shape& shape, Rgb pen, Rgb fill) {
    s.setForeColor(pen);
    s.setFillColor(fill);
    s.setFillStyle(shape.filled ? FillStyle::Solid : FillStyle::Transparent);
    std::vector<QPoint> points;
    for (std::size_t i = 0; i + 1 < shape.v.size(); i += 2) {
        points.emplace_back(static_cast<int>(shape.v[i]), static_cast<int>(shape.v[i + 1]));
    }
    switch (shape.kind) {
    case Shape::Line:
        s.line(shape.v[0], shape.v[1], shape.v[2], shape.v[3], pen);
        break;
    case Shape::Arc:
        s.arc(shape.v[0], shape.v[1], shape.v[2], shape.v[3], shape.v[4], pen);
        break;
    case Shape::Poly:
        Polygon(s, points);
        break;
    case Shape::Bezier:
        PolyBezier(s, points);
        break;
    case Shape::Oval:
        Ellipse(s, points[0].x(), points[0].y(), points[1].x(), points[1].y());
        break;
    }
}

// The same shape straight through a painter, as the surface drew it before.
QImage drawDirectly(const PictureSurface& start, const Shape& shape, Rgb pen, Rgb fill) {
    return painted(start, pen, fill, shape.filled, [&](QPainter& p) {
        std::vector<QPoint> points;
        for (std::size_t i = 0; i + 1 < shape.v.size(); i += 2) {
            points.emplace_back(static_cast<int>(shape.v[i]), static_cast<int>(shape.v[i + 1]));
        }
        switch (shape.kind) {
        case Shape::Line: {
            const QPointF a(shape.v[0], shape.v[1]), b(shape.v[2], shape.v[3]);
            if (a == b) {
                p.drawPoint(a);
            } else {
                p.drawLine(a, b);
            }
            break;
        }
        case Shape::Arc: {
            const double r = std::abs(shape.v[2]);
            const QRectF rect(shape.v[0] - r, shape.v[1] - r, 2 * r, 2 * r);
            double span = std::fmod(shape.v[4] - shape.v[3], 2 * std::numbers::pi);
            if (span <= 0) {
                span += 2 * std::numbers::pi;
            }
            QPainterPath path;
            path.arcMoveTo(rect, shape.v[3] * kDegrees);
            path.arcTo(rect, shape.v[3] * kDegrees, span * kDegrees);
            p.drawPath(path);
            break;
        }
        case Shape::Poly:
            p.drawPolygon(QPolygon(QList<QPoint>(points.begin(), points.end())), Qt::OddEvenFill);
            break;
        case Shape::Bezier: {
            QPainterPath path(points[0]);
            for (std::size_t i = 1; i + 2 < points.size(); i += 3) {
                path.cubicTo(points[i], points[i + 1], points[i + 2]);
            }
            p.drawPath(path);
            break;
        }
        case Shape::Oval: {
            const double l = std::min(points[0].x(), points[1].x());
            const double r = std::max(points[0].x(), points[1].x());
            const double t = std::min(points[0].y(), points[1].y());
            const double b = std::max(points[0].y(), points[1].y());
            p.drawEllipse(QRectF(l, t, r - l - 1, b - t - 1));
            break;
        }
        }
    });
}

void expectSamePixels(const Shape& shape, const std::string& what) {
    const Rgb pen = rgb(255, 0, 0);
    const Rgb fill = rgb(0, 0, 255);
    PictureSurface surface = backdrop();
    const QImage expected = drawDirectly(surface, shape, pen, fill);
    drawOnSurface(surface, shape, pen, fill); // drawn and remembered
    EXPECT_EQ(surface.image(), expected) << what << " first";
    // Replayed, in other colours over another picture.
    PictureSurface again = backdrop();
    again.strokes() = surface.strokes(); // a copy starts empty ...
    drawOnSurface(surface, shape, rgb(0, 0, 0), rgb(9, 9, 9));
    drawOnSurface(again, shape, pen, fill);
    EXPECT_EQ(again.image(), expected) << what << " fresh cache";
    PictureSurface replay = backdrop();
    std::swap(replay.strokes(), surface.strokes()); // ... so move the filled one
    drawOnSurface(replay, shape, pen, fill);
    EXPECT_EQ(replay.image(), expected) << what << " replayed";
}

TEST(StrokeCache, ShapesGetThePaintersPixelsFirstAndReplayed) {
    const std::vector<std::pair<const char*, Shape>> shapes = {
        {"dash", {Shape::Line, {10, 10, 13, 14}}},
        {"dash at halves", {Shape::Line, {10.5, 20.5, 14.5, 17.5}}},
        {"dot", {Shape::Line, {30, 30, 30, 30}}},
        {"leaving the image", {Shape::Line, {115.3, 85.2, 125.7, 95.1}}},
        {"upper wave", {Shape::Arc, {22.5, 40, 2.5, 0, 3.141}}},
        {"lower wave", {Shape::Arc, {27.25, 40.75, 2.5, 3.141, 6.282}}},
        {"slanted wave", {Shape::Arc, {50.3, 60.1, 2.4, 0.7854 + 1.5705, 4.7115 + 0.7854}}},
        {"full circle", {Shape::Arc, {60, 30, 5, 1, 1}}},
        {"arc through 0", {Shape::Arc, {80, 20, 6, 5.5, 1.2}}},
        {"arrowhead", {Shape::Poly, {60, 60, 54, 63, 54, 57}, true}},
        {"outlined only", {Shape::Poly, {70, 10, 78, 18, 66, 20}, false}},
        {"corner arrowhead", {Shape::Poly, {0, 0, -6, 3, -6, -3}, true}},
        {"curve", {Shape::Bezier, {5, 80, 20, 60, 20, 60, 40, 85}}},
        {"shadow", {Shape::Oval, {90, 50, 110, 62}, true}},
        {"empty shadow", {Shape::Oval, {90, 70, 104, 80}, false}},
        // The painter's flat ellipses run along their rows past their boxes.
        {"flat shadow", {Shape::Oval, {17, 5, 55, 9}, true}},
        {"flat empty shadow", {Shape::Oval, {10, 30, 110, 33}, false}},
        {"flat shadow off the left", {Shape::Oval, {-90, 40, -4, 43}, true}},
    };
    for (const auto& [name, shape] : shapes) {
        expectSamePixels(shape, name);
    }
}

// A filled and an outlined ellipse of one box, pen and fill in one colour,
// drawn one after the other in either order on one surface: each shows as
// on a surface that remembers nothing.
TEST(StrokeCache, FilledAndOutlinedEllipsesOfOneBoxAreTwoShapes) {
    struct Box {
        const char* name;
        int left, top, right, bottom;
    };
    const Box boxes[] = {
        {"shadow", 90, 50, 110, 62},
        {"flat shadow", 17, 5, 55, 9},
        {"flat shadow off the left", -90, 40, -4, 43},
    };
    const Rgb colour = rgb(60, 60, 60);
    for (const Box& box : boxes) {
        for (bool filledFirst : {true, false}) {
            PictureSurface kept = backdrop();
            for (int round = 1; round <= 2; ++round) {
                for (bool filled : {filledFirst, !filledFirst}) {
                    const auto draw = [&](PictureSurface& s) {
                        s.setForeColor(colour);
                        s.setFillColor(colour);
                        s.setFillStyle(filled ? FillStyle::Solid : FillStyle::Transparent);
                        Ellipse(s, box.left, box.top, box.right, box.bottom);
                    };
                    kept.pixels() = backdrop().image().copy();
                    draw(kept);
                    PictureSurface fresh = backdrop();
                    fresh.setRemembers(false);
                    draw(fresh);
                    EXPECT_TRUE(kept.image() == fresh.image())
                        << box.name << (filled ? " filled" : " outlined") << ", "
                        << (filledFirst ? "filled" : "outlined") << " first, round " << round;
                }
            }
        }
    }
}

// A shape that paints a pixel one or two past the bounds it declares is not
// remembered: its caller draws it, and the image gets the painter's pixels,
// the first time and every time after. One that may spill along its rows is
// looked for along them whole.
TEST(StrokeCache, AShapeThatPaintsPastItsBoundsIsLeftToItsCaller) {
    using Spill = detail::StrokeCache::Spill;
    struct Case {
        const char* name;
        std::optional<QPoint> stray; // a pixel painted besides a dash inside
        Spill spill;
        bool raster; // painted straight into the image, not with a painter
    };
    // The bounds hold pixels 40 to 49 each way.
    const QRectF bounds(40, 40, 10, 10);
    const Case cases[] = {
        {"inside", std::nullopt, Spill::None, false},
        {"a pixel past the right", QPoint(50, 45), Spill::None, false},
        {"two pixels past the right", QPoint(51, 45), Spill::None, false},
        {"a pixel past the left", QPoint(39, 45), Spill::None, false},
        {"two pixels above", QPoint(45, 38), Spill::None, false},
        {"a pixel below", QPoint(45, 50), Spill::None, false},
        {"far along its rows", QPoint(100, 45), Spill::AlongRows, false},
        {"two rows below its rows", QPoint(45, 51), Spill::AlongRows, false},
        {"raster inside", std::nullopt, Spill::None, true},
        {"raster a pixel past the right", QPoint(50, 45), Spill::None, true},
        {"raster two pixels above", QPoint(45, 38), Spill::None, true},
    };
    const Rgb colour = rgb(255, 0, 0);
    const PictureSurface start = backdrop();
    const QPen pen = detail::surfacePen(start, colour);
    for (const Case& c : cases) {
        const auto draw = [&](QPainter& painter) {
            painter.drawLine(QPoint(42, 45), QPoint(47, 45));
            if (c.stray) {
                painter.drawPoint(*c.stray);
            }
        };
        const auto raster = [&](QImage& image, std::uint32_t ink, const QRect& clip) {
            std::vector<QPoint> pixels;
            for (int x = 42; x <= 47; ++x) {
                pixels.emplace_back(x, 45);
            }
            if (c.stray) {
                pixels.push_back(*c.stray);
            }
            for (const QPoint& p : pixels) {
                if (clip.isNull() || clip.contains(p)) {
                    image.setPixel(p, ink);
                }
            }
        };
        const QImage expected = painted(start, colour, colour, false, draw);
        detail::StrokeCache cache;
        for (int round = 1; round <= 2; ++round) {
            QImage image = start.image().copy();
            const detail::StrokeCache::Key key(8);
            const bool remembered =
                c.raster ? cache.paintRaster(image, key, bounds, toPixel(colour), raster)
                         : cache.paint(image, key, bounds, c.spill, pen, false, toPixel(colour), 0,
                                       draw);
            if (!remembered) {
                if (c.raster) {
                    raster(image, toPixel(colour), {});
                } else {
                    QPainter painter(&image);
                    detail::setAliased(painter);
                    painter.setPen(pen);
                    draw(painter);
                }
            }
            EXPECT_EQ(remembered, !c.stray) << c.name << ", round " << round;
            EXPECT_TRUE(image == expected) << c.name << ", round " << round;
        }
    }
}

TEST(StrokeCache, RandomDashesAndWavesMatchThePainter) {
    std::mt19937 random(20261213);
    std::uniform_real_distribution<float> place(-5.0f, 125.0f);
    std::uniform_real_distribution<float> step(-5.0f, 5.0f);
    std::uniform_real_distribution<double> angle(0, 6.282);
    for (int i = 0; i < 300; ++i) {
        const float x = place(random), y = place(random);
        if (i % 2 == 0) {
            expectSamePixels({Shape::Line, {x, y, x + step(random), y + step(random)}},
                             "line " + std::to_string(i));
        } else {
            const double a = angle(random);
            expectSamePixels({Shape::Arc, {x, y, 2.5 + step(random) / 20, a, a + 3.141}},
                             "arc " + std::to_string(i));
        }
    }
}

TEST(StrokeCache, LargeShapesAreDrawnNotRemembered) {
    PictureSurface s(300, 200);
    s.line(0, 0, 299, 199, kBlack);
    EXPECT_EQ(s.strokes().size(), 0u);
    s.line(0, 0, 4, 3, kBlack);
    EXPECT_EQ(s.strokes().size(), 1u);
    s.setDrawWidth(2);
    s.line(0, 0, 299, 199, kBlack);
    EXPECT_EQ(s.strokes().size(), 1u);
    s.line(10, 0, 14, 3, kBlack);
    EXPECT_EQ(s.strokes().size(), 2u);
    // A very large image gets no scratch copy of itself.
    PictureSurface page(3000, 2000);
    page.line(0, 0, 4, 3, kBlack);
    EXPECT_EQ(page.strokes().size(), 0u);
    // A new size forgets what was remembered for the old one.
    s.setDrawWidth(1);
    s.resize(100, 100);
    s.line(20, 0, 24, 3, kBlack);
    EXPECT_EQ(s.strokes().size(), 1u);
}

// Wide pens paint their strokes themselves (round_pen_raster.h); their small
// pieces and arcs are remembered as well and must give the raster's pixels,
// the first time and every time after, also where they leave the image.
TEST(StrokeCache, WidePenPiecesAndArcsMatchTheRaster) {
    std::mt19937 random(23);
    std::uniform_real_distribution<double> at(-6, 126);
    std::uniform_real_distribution<double> step(-9, 9);
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
    for (int width : {2, 3, 4}) {
        for (int i = 0; i < 300; ++i) {
            SCOPED_TRACE(testing::Message() << "width " << width << " shape " << i);
            const double x = at(random);
            const double y = at(random) * 0.7;
            const double x2 = x + step(random);
            const double y2 = y + step(random);
            const double start = angle(random);
            const double end = angle(random);
            PictureSurface s = backdrop();
            s.setDrawWidth(width);
            QImage expected = s.image().copy();
            const std::size_t before = s.strokes().size();
            if (i % 2 == 0) {
                detail::RoundPenRaster(expected, width).segment({x, y}, {x2, y2}, 0xFFC81E1Eu);
                s.line(x, y, x2, y2, rgb(200, 30, 30));
            } else {
                double span = std::fmod(end - start, 2 * std::numbers::pi);
                if (span <= 0) {
                    span += 2 * std::numbers::pi;
                }
                detail::RoundPenRaster(expected, width).arc({x, y}, 2.5, start, span, 0xFFC81E1Eu);
                s.arc(x, y, 2.5, start, end, rgb(200, 30, 30));
            }
            EXPECT_EQ(s.image(), expected);
            EXPECT_EQ(s.strokes().size(), before + 1);
            // Replayed over another picture.
            s.pixels() = backdrop().image().copy();
            if (i % 2 == 0) {
                s.line(x, y, x2, y2, rgb(200, 30, 30));
            } else {
                s.arc(x, y, 2.5, start, end, rgb(200, 30, 30));
            }
            EXPECT_EQ(s.image(), expected);
        }
    }
}

} // namespace
} // namespace tf
