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
    m_painter.drawTriangles();

    // Entry 0 decides for the whole side: a side whose first entry is labelled
    // "0" (the reset entry) is painted as tokens.
    const auto paintSide = [this](const PlayerList& players, const char* key, Rgb fill,
                                  Rgb labelColour) {
        if (players.empty()) {
            return;
        }
        const bool figures = players[0].txt != "0" && m_drawing.bodyType == 1;
        for (std::size_t i = 0; i < players.size(); ++i) {
            if (figures) {
                m_painter.drawBody(key, static_cast<int>(i));
            } else {
                m_painter.drawPlayer(players[i].x, players[i].y, fill, players[i].txt, labelColour);
            }
        }
    };
    paintSide(m_lists.animOffCur, "animOffdY", m_drawing.colorOff, m_drawing.colorOffFont);
    paintSide(m_lists.animDefCur, "animDefdY", m_drawing.colorDef, m_drawing.colorDefFont);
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
