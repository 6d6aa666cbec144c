#include "figures.h"

#include "image_util.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Figure geometry in the units of the 50-pixel cell, in the figure's own frame:
// `side` to the player's right, `along` in the facing direction, both measured
// from the middle of the shoulders, which sits 2.5 units behind the cell's
// centre so that the reaching hands keep inside the cell.
constexpr double kBodyBack = 2.5;
constexpr double kShoulderHalf = 12.0;
constexpr double kChestHalf = 6.5;
constexpr double kHeadAlong = 5.5;
constexpr double kHeadRadius = 4.5;
constexpr double kArmHalfWidth = 1.75;
constexpr double kHandRadius = 2.6;
constexpr double kBallAlong = 15.0;
constexpr double kBallRadius = 4.8;
constexpr double kBallRing = 1.4;

struct P {
    double side;
    double along;
};

struct Arm {
    P shoulder, elbow, hand;
};

double segmentDistance(P p, P a, P b) {
    double vx = b.side - a.side, vy = b.along - a.along;
    double wx = p.side - a.side, wy = p.along - a.along;
    double len2 = vx * vx + vy * vy;
    double t = len2 > 0 ? std::clamp((wx * vx + wy * vy) / len2, 0.0, 1.0) : 0.0;
    double dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

double distance(P p, P c) {
    return std::hypot(p.side - c.side, p.along - c.along);
}

std::vector<Arm> armsOf(int bodyType) {
    const P right{10.5, 0.5};
    const P left{-10.5, 0.5};
    switch (bodyType) {
    case 1: // both hands forward, the defensive stance
        return {{right, {10.0, 8.0}, {7.5, 15.5}}, {left, {-10.0, 8.0}, {-7.5, 15.5}}};
    case 2: // arms spread to the sides
        return {{right, {16.0, 2.0}, {20.5, 4.5}}, {left, {-16.0, 2.0}, {-20.5, 4.5}}};
    case 3: // both hands on the ball
        return {{right, {9.0, 8.5}, {5.2, 13.0}}, {left, {-9.0, 8.5}, {-5.2, 13.0}}};
    default: // one hand reaching forward, the other down by the side
        return {{right, {10.5, 8.5}, {6.0, 16.0}}, {left, {-12.0, -0.5}, {-13.0, -1.5}}};
    }
}

FigurePixel classify(int bodyType, const std::vector<Arm>& arms, P p) {
    for (const Arm& arm : arms) {
        if (segmentDistance(p, arm.shoulder, arm.elbow) <= kArmHalfWidth ||
            segmentDistance(p, arm.elbow, arm.hand) <= kArmHalfWidth ||
            distance(p, arm.hand) <= kHandRadius) {
            return FigurePixel::Skin;
        }
    }
    double head = distance(p, {0.0, kHeadAlong});
    if (head <= kHeadRadius) {
        return FigurePixel::Skin;
    }
    double torso = (p.side / kShoulderHalf) * (p.side / kShoulderHalf) +
                   (p.along / kChestHalf) * (p.along / kChestHalf);
    if (torso <= 1.0) {
        // A thin gap around the head keeps it apart from the shoulders.
        return head <= kHeadRadius + 1.0 ? FigurePixel::Outline : FigurePixel::Shirt;
    }
    if (bodyType == 3) {
        double b = distance(p, {0.0, kBallAlong});
        if (b <= kBallRadius) {
            bool ring = b >= kBallRadius - kBallRing;
            bool seam = std::abs(p.side) <= 0.5 || std::abs(p.along - kBallAlong) <= 0.5;
            return ring || seam ? FigurePixel::Outline : FigurePixel::Ball;
        }
    }
    return FigurePixel::Outside;
}

} // namespace

std::vector<FigurePixel> figurePixels(int bodyType, double facing, int size, double zoom,
                                      int supersample) {
    const int n = size * supersample;
    const double rad = facing * std::numbers::pi / 180.0;
    const double fx = std::cos(rad), fy = -std::sin(rad); // facing, screen y down
    const double rx = -fy, ry = fx;                       // the player's right hand
    const std::vector<Arm> arms = armsOf(bodyType);

    std::vector<FigurePixel> px(static_cast<std::size_t>(n * n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double qx = ((x + 0.5) / supersample - size / 2.0) / zoom + kBodyBack * fx;
            double qy = ((y + 0.5) / supersample - size / 2.0) / zoom + kBodyBack * fy;
            P p{qx * rx + qy * ry, qx * fx + qy * fy};
            px[static_cast<std::size_t>(y * n + x)] = classify(bodyType, arms, p);
        }
    }
    // The outline: every empty pixel next to skin or shirt (one final pixel).
    std::vector<FigurePixel> out = px;
    const int reach = supersample;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            FigurePixel& o = out[static_cast<std::size_t>(y * n + x)];
            if (o != FigurePixel::Outside && o != FigurePixel::Ball) {
                continue;
            }
            bool near = false;
            for (int dy = -reach; dy <= reach && !near; ++dy) {
                for (int dx = -reach; dx <= reach && !near; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= n || yy >= n) {
                        continue;
                    }
                    FigurePixel c = px[static_cast<std::size_t>(yy * n + xx)];
                    near = c == FigurePixel::Skin || c == FigurePixel::Shirt;
                }
            }
            if (near) {
                o = FigurePixel::Outline;
            }
        }
    }
    return out;
}

Stencils bodyStencils(int bodyType, int step) {
    const int size = 50;
    const std::vector<FigurePixel> px = figurePixels(bodyType, 15.0 * (step + 1), size, 1.0);
    QImage skin(size, size, QImage::Format_RGB32);
    QImage shirt(size, size, QImage::Format_RGB32);
    QImage mask(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            FigurePixel c = px[static_cast<std::size_t>(y * size + x)];
            bool inFigure = c != FigurePixel::Outside && c != FigurePixel::Ball;
            skin.setPixel(x, y, c == FigurePixel::Skin ? 0xFFFFFFFF : 0xFF000000);
            shirt.setPixel(x, y, c == FigurePixel::Shirt ? 0xFFFFFFFF : 0xFF000000);
            mask.setPixel(x, y, inFigure ? 0xFF000000 : 0xFFFFFFFF);
        }
    }
    return {toMono(skin, isLight), toMono(shirt, isLight), toMono(mask, isLight)};
}

QImage plistConfigImage(int n) {
    const int size = 26;
    const std::vector<FigurePixel> px = figurePixels(0, 90.0, size, 0.56);
    QImage img(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            FigurePixel c = px[static_cast<std::size_t>(y * size + x)];
            bool black = false;
            switch (n) {
            case 1:
                black = c == FigurePixel::Outline;
                break;
            case 2:
                black = c == FigurePixel::Skin;
                break;
            case 3:
                black = c != FigurePixel::Skin;
                break;
            case 4:
                black = c == FigurePixel::Shirt;
                break;
            default:
                black = c != FigurePixel::Shirt;
                break;
            }
            img.setPixel(x, y, black ? 0xFF000000 : 0xFFFFFFFF);
        }
    }
    return toMono(img, isLight);
}

QImage colourFigure(int bodyType, double facing, int size, double zoom, QColor skin, QColor shirt,
                    QColor background) {
    const int ss = 4;
    const std::vector<FigurePixel> px = figurePixels(bodyType, facing, size, zoom, ss);
    const QColor outline(28, 28, 32);
    const QColor ball(226, 112, 28);
    QImage img(size, size, QImage::Format_RGB32);
    const int n = size * ss;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = 0; sy < ss; ++sy) {
                for (int sx = 0; sx < ss; ++sx) {
                    QColor c = background;
                    switch (px[static_cast<std::size_t>((y * ss + sy) * n + x * ss + sx)]) {
                    case FigurePixel::Outline:
                        c = outline;
                        break;
                    case FigurePixel::Skin:
                        c = skin;
                        break;
                    case FigurePixel::Shirt:
                        c = shirt;
                        break;
                    case FigurePixel::Ball:
                        c = ball;
                        break;
                    case FigurePixel::Outside:
                        break;
                    }
                    r += c.red();
                    g += c.green();
                    b += c.blue();
                }
            }
            const int k = ss * ss;
            img.setPixel(x, y, qRgb((r + k / 2) / k, (g + k / 2) / k, (b + k / 2) / k));
        }
    }
    return img;
}

} // namespace artgen
