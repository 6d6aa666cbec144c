#include "editor/canvas_mouse.h"

#include "editor/body_figure_editing.h"
#include "editor/eraser.h"
#include "editor/hit_box.h"
#include "editor/main_window_model.h"
#include "platform/rounding.h"

namespace tf {

namespace {

constexpr int kTokenSize = 26;

template <class List> bool validIndex(const List& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size());
}

float rounded(double v) {
    return static_cast<float>(roundHalfEven16(v));
}

} // namespace

CanvasMouse::CanvasMouse(MainWindowModel& model) : m_model(model) {}

void CanvasMouse::redrawPic(float x, float y) {
    m_model.redrawPic(x, y);
}

bool CanvasMouse::curveRefused() {
    if (m_model.state().seqCurr == 1 && m_model.editing().checkCurve) {
        showMessage(m_model.services(), kCurveRefusal, MsgIcon::Information, MsgButtons::Ok,
                    kProgramTitle);
        return true;
    }
    return false;
}

int CanvasMouse::hitTestBody(std::string_view side, int index, int mx, int my) {
    return tf::hitTestBody(m_model.scene(), side, index, mx, my);
}

int CanvasMouse::angleFromPlayer(std::string_view side, int index, int mx, int my) {
    return tf::angleFromPlayer(m_model.scene(), side, index, mx, my);
}

void CanvasMouse::turnHand(int, int, float x, float y) {
    if (tf::turnHand(m_model.editing(), m_model.scene(), x, y)) {
        redrawPic(0, 0);
    }
}

void CanvasMouse::openBodyChooser(std::string_view side, int index, float x, float y) {
    m_model.bodyChooser().open(side, index, QPoint(roundHalfEven16(x), roundHalfEven16(y)));
}

void CanvasMouse::eraseObjectAt(float x, float y) {
    const TextMeasure measure = canvasTextMeasure(m_model.canvas(), m_model.state().fontCharset);
    if (tf::eraseObjectAt(m_model.store(), m_model.state(), m_model.scene(), measure, x, y)) {
        redrawPic(0, 0);
    }
}

// ---- press ----------------------------------------------------------------

void CanvasMouse::pic_MouseDown(int button, int shift, float x, float y) {
    m_model.stopTimer();
    EditingState& editing = m_model.editing();
    LineInput& lineInput = m_model.lineInput();
    editing.toolCurr = m_model.toolbox().pressedTool();

    if (editing.lineDrawing && (button == 2 || shift == 4)) {
        lineInput.finishLine();
        return;
    }
    if (!editing.lineDrawing && editing.toolCurr >= 0 && editing.toolCurr <= 4) {
        editing.lineDrawing = true;
        editing.lineKind = editing.toolCurr;
        editing.lineCurved = editing.checkCurve;
        lineInput.addLinePoint(x, y, true);
        return;
    }
    if (editing.lineDrawing) {
        if (lineInput.curveModeMatches() && editing.toolCurr == editing.lineKind) {
            lineInput.addLinePoint(x, y, false);
            redrawPic(x, y);
        } else {
            lineInput.finishLine();
        }
        return;
    }
    if (!dropPending(x, y)) {
        return;
    }
    if (editing.toolCurr == 9) {
        eraseObjectAt(x, y);
        return;
    }
    if (!hitTest(shift, x, y)) {
        return;
    }

    const int bodyType = m_model.state().bodyType;
    if (editing.dragOff != -1) {
        if (button == 2 && bodyType == 1) {
            openBodyChooser("off", editing.dragOff, x, y);
        }
        return;
    }
    if (editing.dragDef != -1) {
        if (button == 2 && bodyType == 1) {
            openBodyChooser("def", editing.dragDef, x, y);
        }
        return;
    }
    m_model.toolbox().showStatus(-1, true, x, y);
    if (button == 2 && m_hooks.showPopUp) {
        m_hooks.showPopUp();
        // The menu takes the button's release, whether an item was chosen or
        // the menu was dismissed: end the press here as that release would,
        // so a ball grabbed by this press does not stay grabbed unseen.
        pic_MouseUp(button, 0, x, y);
    }
}

bool CanvasMouse::dropPending(float x, float y) {
    EditingState& editing = m_model.editing();
    SceneLists& scene = m_model.scene();
    Toolbox& toolbox = m_model.toolbox();
    if (editing.toolCurr == 5 && hasBalls(scene.balls)) {
        toolbox.releaseTool(5);
        scene.balls.back() = Point{x, y};
        redrawPic(x, y);
    }
    if (editing.toolCurr == 6 && hasTriangles(scene.triangles)) {
        toolbox.releaseTool(6);
        scene.triangles.back() = TriangleRecord{x, y, m_model.state().colorLine};
        redrawPic(x, y);
    }
    if (editing.toolCurr == 7 && hasTexts(scene.texts)) {
        toolbox.releaseTool(7);
        scene.texts.back().x = x;
        scene.texts.back().y = y;
        redrawPic(x, y);
    }
    if (editing.toolCurr == 8) {
        ShadowRecord& shadow = scene.shadows.back();
        if (editing.shadowStarted) {
            editing.shadowStarted = false;
            shadow.x2 = roundHalfEven16(x);
            shadow.y2 = roundHalfEven16(y);
            toolbox.releaseTool(8);
            return false; // the release that follows repaints
        }
        editing.shadowStarted = true;
        shadow.x1 = x;
        shadow.y1 = y;
    }
    if (editing.toolCurr != 8 && editing.shadowStarted) {
        // Another tool was chosen after the shadow's first corner: the shadow
        // stays half-made and every tool is released.
        editing.shadowStarted = false;
        toolbox.releaseTool(8);
    }
    return true;
}

bool CanvasMouse::hitTest(int shift, float x, float y) {
    EditingState& e = m_model.editing();
    SceneLists& scene = m_model.scene();
    const bool bodies = m_model.state().bodyType == 1;
    const std::int16_t mx = roundHalfEven16(x);
    const std::int16_t my = roundHalfEven16(y);

    e.rotateHand = -1;
    // Players: the first hit of a side grabs it; with body figures a press on
    // a hand selects that hand and the search goes on.
    const auto players = [&](PlayerList& list, const char* side, int handBase, bool offense) {
        for (int i = 0; i < static_cast<int>(list.size()); ++i) {
            const PlayerRecord& p = list[static_cast<std::size_t>(i)];
            bool hit = false;
            if (bodies) {
                const int r = hitTestBody(side, i, mx, my);
                if (r == 2) {
                    e.rotateHand = handBase + i;
                    e.handAngle = angleFromPlayer(side, i, mx, my);
                    continue;
                }
                hit = r == 1;
            } else {
                hit = ptInRect(roundHalfEven16(p.x), roundHalfEven16(p.y), kTokenSize, kTokenSize,
                               mx, my);
            }
            if (!hit) {
                continue;
            }
            if (offense) {
                e.dragDef = -1;
            } else {
                e.dragOff = -1;
                e.rotateHand = -1;
            }
            if (curveRefused()) {
                return false;
            }
            (offense ? e.dragOff : e.dragDef) = i;
            e.dragStartX = rounded(p.x);
            e.dragStartY = rounded(p.y);
            e.dragDX = rounded(double{p.x} - x);
            e.dragDY = rounded(double{p.y} - y);
            break;
        }
        return true;
    };
    if (!players(scene.offPlayers, "off", 100, true) ||
        !players(scene.defPlayers, "def", 200, false)) {
        return false;
    }

    if (hasBalls(scene.balls)) {
        for (int i = 0; i < static_cast<int>(scene.balls.size()); ++i) {
            const Point& b = scene.balls[static_cast<std::size_t>(i)];
            if (!ptInRect(roundHalfEven16(double{b.x} - 13), roundHalfEven16(double{b.y} - 20),
                          kTokenSize, kTokenSize, mx, my)) {
                continue;
            }
            if (bodies) {
                e.rotateHand = -1;
            }
            e.dragBall = i;
            if (curveRefused()) {
                e.dragBall = -1;
                return false;
            }
            e.ballStartX = rounded(b.x);
            e.ballStartY = rounded(b.y);
            e.ballDX = rounded(double{b.x} - x);
            e.ballDY = rounded(double{b.y} - y);
        }
    }

    if (shift == 1) {
        // Re-anchor every grab, also one kept from a Shift release, to the
        // pointer, so a kept player moves on together with a ball.
        if (validIndex(scene.offPlayers, e.dragOff)) {
            const PlayerRecord& p = scene.offPlayers[static_cast<std::size_t>(e.dragOff)];
            e.linkOff = e.dragOff;
            e.dragDX = rounded(double{p.x} - x);
            e.dragDY = rounded(double{p.y} - y);
        }
        if (validIndex(scene.defPlayers, e.dragDef)) {
            const PlayerRecord& p = scene.defPlayers[static_cast<std::size_t>(e.dragDef)];
            e.linkDef = e.dragDef;
            e.dragDX = rounded(double{p.x} - x);
            e.dragDY = rounded(double{p.y} - y);
        }
        if (validIndex(scene.balls, e.dragBall)) {
            const Point& b = scene.balls[static_cast<std::size_t>(e.dragBall)];
            e.ballDX = rounded(double{b.x} - x);
            e.ballDY = rounded(double{b.y} - y);
        }
    }
    return true;
}

} // namespace tf
