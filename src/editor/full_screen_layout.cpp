#include "editor/full_screen_layout.h"

#include "platform/rounding.h"

namespace tf {

namespace {

constexpr int kHigherWindow = 610;
constexpr int kWideWindow = 810;
constexpr int kWideCanvas = 500;
constexpr double kBrandStartPoints = 20;
constexpr double kBrandStepPoints = 2;
constexpr double kBrandMinPoints = 8;

} // namespace

int exitHintTop(int innerHeight, double hintHeight) {
    return roundHalfEven(innerHeight - 3 * hintHeight);
}

QPoint toolbarPlace(int innerWidth, int innerHeight, int exitHintY, QSize toolbar) {
    const int left = roundHalfEven((innerWidth - toolbar.width()) / 2.0);
    const int heights = innerHeight > kHigherWindow ? 3 : 2;
    return {left, exitHintY - heights * toolbar.height()};
}

BrandPlacement placeBrandWord(int innerWidth, QPoint toolbarAt, QSize toolbar,
                              const std::function<QSizeF(double points)>& measure) {
    BrandPlacement b;
    const int margin = toolbarAt.x();
    double points = kBrandStartPoints;
    QSizeF size = measure(points);
    while (size.width() > margin) {
        points -= kBrandStepPoints;
        if (points < kBrandMinPoints) {
            return b;
        }
        size = measure(points);
    }
    b.shown = true;
    b.points = points;
    b.leftX = roundHalfEven((margin - size.width()) / 2.0);
    b.rightX = roundHalfEven((toolbar.width() + innerWidth) / 2.0) + b.leftX;
    b.y = roundHalfEven(toolbarAt.y() + toolbar.height() / 2.0 - size.height() / 2.0);
    return b;
}

RenderSurface fitRenderSurface(int innerWidth, int toolbarTop, QSize canvas) {
    RenderSurface r;
    // In tenths, so that 1.4 lowered thirteen times is exactly 0.1.
    int tenths = innerWidth >= kWideWindow && canvas.width() < kWideCanvas ? 14 : 10;
    r.oneToOne = tenths == 10;
    int top = 0;
    for (;;) {
        r.scale = tenths / 10.0;
        top = roundHalfEven((toolbarTop - canvas.height() * r.scale) / 2.0);
        if (top >= 0) {
            break;
        }
        if (tenths <= 1) {
            r.fits = false;
            return r;
        }
        --tenths;
        r.oneToOne = false;
    }
    r.fits = true;
    const int left = roundHalfEven((innerWidth - canvas.width() * r.scale) / 2.0);
    r.rect = QRect(left, top, roundHalfEven(canvas.width() * r.scale),
                   roundHalfEven(canvas.height() * r.scale));
    return r;
}

QImage stretchFrame(const QImage& frame, QSize size) {
    if (frame.isNull() || size.isEmpty()) {
        return {};
    }
    return frame.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace tf
