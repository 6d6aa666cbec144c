#pragma once
// The canvas's mouse handlers: a press starts, extends or finishes a line,
// drops the pending object of the selected tool, places a shadow's corners,
// erases, or grabs the player and/or ball under the pointer; a move keeps the
// status line current, lets pending objects follow the pointer and drags what
// is grabbed, recording movement paths in curve mode; a release ends a grab
// (a release with Shift keeps it). Every change is made to the shown
// sequence's lists in memory; nothing here writes the drawing file.
//
// Arguments are the earlier program's: Button 1 left, 2 right, 4 middle (on a
// move the buttons held as a mask), Shift the modifier mask 1 Shift, 2 Ctrl,
// 4 Alt, compared exactly; X and Y canvas pixels.

#include "document/element_lists.h"

#include <QString>

#include <functional>
#include <string_view>

namespace tf {

class MainWindowModel;

class CanvasMouse {
public:
    // A path holds at most this many points (indexes 0 to 901).
    static constexpr int kMaxPathPoints = 902;

    static inline const QString kCurveRefusal =
        QStringLiteral("It not allowed to make curved movement in first sequence");
    static inline const QString kPathLimit =
        QStringLiteral("Max number of points in free hand movement is 1000!\n"
                       "Next time,increase speed of movement.");

    struct Hooks {
        // The canvas's pop-up menu at the pointer; it runs modally and takes
        // the release of the press that opened it.
        std::function<void()> showPopUp;
    };

    explicit CanvasMouse(MainWindowModel& model);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    void pic_MouseDown(int button, int shift, float x, float y);
    void pic_MouseMove(int button, int shift, float x, float y);
    void pic_MouseUp(int button, int shift, float x, float y);

    // Adds point p to the path of owner o in `paths`; false (after the
    // path-limit box) when that path is full.
    bool recordPathPoint(CurveList& paths, int owner, Point p);

    // Body-figure editing and the eraser (body_figure_editing.h, eraser.h):
    // 0 no hit, 1 the figure's core, 2 its hand.
    int hitTestBody(std::string_view side, int index, int mx, int my);
    // The reference angle of a hand press, kept in handAngle while the hand turns.
    int angleFromPlayer(std::string_view side, int index, int mx, int my);
    // A move while a hand is selected turns it in whole steps of 15 degrees.
    void turnHand(int button, int shift, float x, float y);
    // A right press on a body figure's core opens the body chooser for it,
    // its corner at the press position taken in the window's client area.
    void openBodyChooser(std::string_view side, int index, float x, float y);
    // The eraser's press: removes the element under the pointer and saves.
    void eraseObjectAt(float x, float y);

private:
    // The pending objects' steps of a press; false ends the press.
    bool dropPending(float x, float y);
    // The hit test of a press; false ends the press (the curve refusal).
    bool hitTest(int shift, float x, float y);
    bool curveRefused();
    void redrawPic(float x, float y);

    MainWindowModel& m_model;
    Hooks m_hooks;
};

} // namespace tf
