#include "animation/animation.h"

#include "platform/raster_ops.h"
#include "platform/rounding.h"

namespace tf {

namespace {

// The ball's point lies 7 pixels below the centre of its disc, as on the
// editing canvas: the 26 x 26 cell starts 13 left of and 20 above it.
constexpr int kBallCellDX = 13;
constexpr int kBallCellDY = 20;
constexpr double kBallMaskCentre = 13;
constexpr double kBallMaskRadius = 7;

} // namespace

void Animation::drawAnimFrame(float /*mouseX*/, float /*mouseY*/) {
    // drawCourt starts from a cleared canvas of the court's size.
    m_painter.drawCourt();
    m_painter.drawTriangles(m_lists.animTriangles);

    m_painter.drawSide(m_lists.animOffCur, "animOffdY", m_drawing.colorOff, m_drawing.colorOffFont);
    m_painter.drawSide(m_lists.animDefCur, "animDefdY", m_drawing.colorDef, m_drawing.colorDefFont);
    drawAnimBalls();
    if (m_hooks.refresh) {
        m_hooks.refresh();
    }
}

void Animation::drawAnimBalls() {
    PictureSurface& mask = m_work.pMask;
    mask.setBackColor(kWhite);
    mask.setFillColor(kBlack);
    mask.circle(kBallMaskCentre, kBallMaskCentre, kBallMaskRadius);
    PictureSurface& canvas = m_painter.canvas();
    for (const PlayerRecord& b : m_lists.animBallCur) {
        const int x = roundHalfEven(b.x) - kBallCellDX;
        const int y = roundHalfEven(b.y) - kBallCellDY;
        BitBlt(canvas, x, y, kCellSize, kCellSize, mask, 0, 0, SRCAND);
        BitBlt(canvas, x, y, kCellSize, kCellSize, m_work.pBall, 0, 0, SRCPAINT);
    }
}

} // namespace tf
