// The moves and the release of the canvas mouse: pending objects following
// the pointer, dragging of grabbed players and balls, the recording of their
// movement paths in curve mode, and the end of a grab.

#include "editor/canvas_mouse.h"

#include "editor/main_window_model.h"
#include "platform/rounding.h"

namespace tf {

namespace {

template <class List> bool validIndex(const List& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

} // namespace

bool CanvasMouse::recordPathPoint(CurveList& paths, int owner, Point p) {
    const auto o = static_cast<std::uint8_t>(owner);
    if (!hasCurves(paths)) {
        paths.assign(1, CurvePath{});
        paths[0].owner = o;
        paths[0].pts.assign(1, p);
        return true;
    }
    for (CurvePath& path : paths) {
        if (path.owner != o) {
            continue;
        }
        if (static_cast<int>(path.pts.size()) >= kMaxPathPoints) {
            showMessage(m_model.services(), kPathLimit, MsgIcon::Information, MsgButtons::Ok,
                        kProgramTitle);
            return false;
        }
        path.pts.push_back(p);
        return true;
    }
    CurvePath path;
    path.owner = o;
    path.pts.assign(1, p);
    paths.push_back(std::move(path));
    return true;
}

void CanvasMouse::pic_MouseMove(int button, int shift, float x, float y) {
    const PictureSurface& canvas = m_model.canvas();
    if (x < 0 || y < 0 || x >= static_cast<float>(canvas.width()) ||
        y >= static_cast<float>(canvas.height())) {
        return;
    }
    EditingState& e = m_model.editing();
    SceneLists& scene = m_model.scene();
    m_model.toolbox().showStatus(e.toolCurr, true, x, y);

    if (m_model.state().bodyType == 1 && e.rotateHand != -1) {
        turnHand(button, shift, x, y);
        return;
    }
    if (button != 1 && e.dragBall != -1 && (e.linkOff != -1 || e.linkDef != -1)) {
        pic_MouseUp(0, 0, 0, 0);
    }
    if (e.lineDrawing) {
        redrawPic(x, y); // the rubber band to the pointer
        return;
    }

    if (e.toolCurr == 5 && hasBalls(scene.balls)) {
        scene.balls.back() = Point{x, y};
        redrawPic(x, y);
        return;
    }
    if (e.toolCurr == 6 && hasTriangles(scene.triangles)) {
        scene.triangles.back() = TriangleRecord{x, y, m_model.state().colorLine};
        redrawPic(x, y);
        return;
    }
    if (e.toolCurr == 7 && hasTexts(scene.texts)) {
        scene.texts.back().x = x;
        scene.texts.back().y = y;
        redrawPic(x, y);
        return;
    }
    if (e.toolCurr == 8 && e.shadowStarted && hasShadows(scene.shadows)) {
        scene.shadows.back().x2 = roundHalfEven16(x);
        scene.shadows.back().y2 = roundHalfEven16(y);
        redrawPic(x, y);
        return;
    }

    if (button != 1) {
        return;
    }
    if (validIndex(scene.balls, e.dragBall)) {
        Point& ball = scene.balls[static_cast<std::size_t>(e.dragBall)];
        ball = Point{e.ballDX + x, e.ballDY + y};
        if (e.checkCurve && !recordPathPoint(scene.ballCurves, e.dragBall, ball)) {
            return;
        }
        redrawPic(x, y);
    }
    bool moved = false;
    const auto drag = [&](PlayerList& players, CurveList& paths, int index) {
        if (!validIndex(players, index)) {
            return true;
        }
        PlayerRecord& p = players[static_cast<std::size_t>(index)];
        p.x = e.dragDX + x;
        p.y = e.dragDY + y;
        moved = true;
        return !e.checkCurve || recordPathPoint(paths, index, Point{p.x, p.y});
    };
    if (!drag(scene.offPlayers, scene.offCurves, e.dragOff) ||
        !drag(scene.defPlayers, scene.defCurves, e.dragDef)) {
        return;
    }
    if (moved) {
        redrawPic(x, y);
    }
}

void CanvasMouse::pic_MouseUp(int /*button*/, int shift, float /*x*/, float /*y*/) {
    m_model.stopTimer();
    EditingState& e = m_model.editing();
    e.rotateHand = -1;
    if (e.lineDrawing) {
        return;
    }
    SceneLists& scene = m_model.scene();
    if (shift != 1) {
        // In curve mode a drag only records the path: the player goes back.
        if (e.checkCurve) {
            if (validIndex(scene.offPlayers, e.dragOff)) {
                scene.offPlayers[static_cast<std::size_t>(e.dragOff)].x = e.dragStartX;
                scene.offPlayers[static_cast<std::size_t>(e.dragOff)].y = e.dragStartY;
            }
            if (validIndex(scene.defPlayers, e.dragDef)) {
                scene.defPlayers[static_cast<std::size_t>(e.dragDef)].x = e.dragStartX;
                scene.defPlayers[static_cast<std::size_t>(e.dragDef)].y = e.dragStartY;
            }
        }
        e.dragOff = -1;
        e.dragDef = -1;
        e.dragDX = e.dragDY = e.dragStartX = e.dragStartY = 0;

        if (e.checkCurve && validIndex(scene.balls, e.dragBall)) {
            scene.balls[static_cast<std::size_t>(e.dragBall)] = Point{e.ballStartX, e.ballStartY};
        }
        e.dragBall = -1;
        e.linkOff = -1;
        e.linkDef = -1;
        e.ballDX = e.ballDY = e.ballStartX = e.ballStartY = 0;
    }
    redrawPic(0, 0);
}

} // namespace tf
