#include "figures.h"

#include "image_util.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// Figure geometry in the units of the 50-pixel cell, in the figure's own frame:
// `side` to the player's right, `along` in the facing direction, both measured
// from the middle of the shoulders, which sits 2.5 units behind the cell's
// centre so that the reaching hands keep inside the cell.
constexpr double kBodyBack = 2.5;
constexpr double kShoulderHalf = 13.0;
constexpr double kChestHalf = 7.5;
constexpr double kHeadAlong = 7.5;
constexpr double kHeadRadius = 4.2;
constexpr double kArmHalfWidth = 1.6;
constexpr double kHandRadius = 2.4;
constexpr double kBallAlong = 17.0;
constexpr double kBallRadius = 5.3;
constexpr double kBallRing = 1.3;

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
    const P right{11.0, 0.5};
    const P left{-11.0, 0.5};
    switch (bodyType) {
    case 1: // both hands forward, the defensive stance
        return {{right, {12.0, 8.0}, {9.5, 16.0}}, {left, {-12.0, 8.0}, {-9.5, 16.0}}};
    case 2: // arms spread to the sides
        return {{right, {16.0, 2.0}, {19.5, 4.5}}, {left, {-16.0, 2.0}, {-19.5, 4.5}}};
    case 3: // both hands on the ball
        return {{right, {10.0, 8.5}, {6.2, 14.5}}, {left, {-10.0, 8.5}, {-6.2, 14.5}}};
    default: // one hand reaching forward, the other down by the side
        return {{right, {11.5, 8.5}, {6.5, 16.5}}, {left, {-12.5, -0.5}, {-14.0, -2.0}}};
    }
}

FigurePixel classify(int bodyType, const std::vector<Arm>& arms, double armHalfWidth, P p) {
    for (const Arm& arm : arms) {
        if (segmentDistance(p, arm.shoulder, arm.elbow) <= armHalfWidth ||
            segmentDistance(p, arm.elbow, arm.hand) <= armHalfWidth ||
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

// Moves a small picture's figure so that its bounding box sits in the middle
// (the canvas stencils keep their place: the hit test relies on it).
void centre(std::vector<FigurePixel>& px, int n) {
    int minX = n, minY = n, maxX = -1, maxY = -1;
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            if (px[static_cast<std::size_t>(y * n + x)] != FigurePixel::Outside) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return;
    }
    const int dx = (n - 1 - maxX - minX) / 2;
    const int dy = (n - 1 - maxY - minY) / 2;
    std::vector<FigurePixel> moved(px.size(), FigurePixel::Outside);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            int sx = x - dx, sy = y - dy;
            if (sx >= 0 && sy >= 0 && sx < n && sy < n) {
                moved[static_cast<std::size_t>(y * n + x)] =
                    px[static_cast<std::size_t>(sy * n + sx)];
            }
        }
    }
    px = std::move(moved);
}

} // namespace

std::vector<FigurePixel> figurePixels(int bodyType, double facing, int size, double zoom,
                                      int supersample) {
    const int n = size * supersample;
    const double rad = facing * std::numbers::pi / 180.0;
    const double fx = std::cos(rad), fy = -std::sin(rad); // facing, screen y down
    const double rx = -fy, ry = fx;                       // the player's right hand
    const std::vector<Arm> arms = armsOf(bodyType);
    // In small pictures the arms keep about two pixels of width.
    const double armHalfWidth = std::max(kArmHalfWidth, 0.95 / zoom);

    std::vector<FigurePixel> px(static_cast<std::size_t>(n * n));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            double qx = ((x + 0.5) / supersample - size / 2.0) / zoom + kBodyBack * fx;
            double qy = ((y + 0.5) / supersample - size / 2.0) / zoom + kBodyBack * fy;
            P p{qx * rx + qy * ry, qx * fx + qy * fy};
            px[static_cast<std::size_t>(y * n + x)] = classify(bodyType, arms, armHalfWidth, p);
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
    // A little larger than the geometry's units: the widest figure (arms
    // spread) then just fits the cell at every angle.
    const std::vector<FigurePixel> px = figurePixels(bodyType, 15.0 * (step + 1), size, 1.12);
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
    std::vector<FigurePixel> px = figurePixels(0, 90.0, size, 0.6);
    centre(px, size);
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
    std::vector<FigurePixel> px = figurePixels(bodyType, facing, size, zoom, ss);
    centre(px, size * ss);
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
