#pragma once
// Playback of a drawing from sequence to sequence, without its widgets: the
// segment set-up from the drawing file, the clock's tick, the painting of a
// frame, and the handlers of the animation toolbar (the seven buttons, the
// loop box, the speed box with Up and Down). It works on the lists the main
// window owns and on the clock timer it is given; the window shows the frame
// caption and the speed text through the hooks.
//
// Playback reads every segment anew from the drawing file, so edits that were
// not saved do not play, and it never writes the file. A frame shows the
// triangles of the segment's start sequence from a list of the animation's
// own: the shown sequence's lists are never changed by playback, so a save
// during or after it writes the sequence as the editor holds it.

#include "animation/anim_state.h"
#include "document/drawing_state.h"
#include "document/element_lists.h"
#include "document/sequence_store.h"
#include "platform/clock_timer.h"
#include "render/canvas_painter.h"
#include "render/work_bitmaps.h"

#include <QString>

#include <functional>

namespace tf {

class Animation {
public:
    // What the editor provides.
    struct Hooks {
        std::function<void()> refresh; // show the canvas image
        // The editor shows sequence 1 as saved (seqCurr 2, then one down).
        std::function<void()> showSequenceOne;
    };
    // What the windows show; every hook may be empty.
    struct ViewHooks {
        std::function<void(const QString&)> frameCaption; // animlblFrameCurr
        std::function<void(const QString&)> speedText;    // txtAnimSpeed set by code
        // The full-screen window, while it is open.
        std::function<bool()> fullScreenActive;
        std::function<void(const QString&)> fullScreenCaption; // updateFrameCurr
        std::function<void()> fullScreenFrame;                 // updatePic
    };

    Animation(DrawingState& drawing, AnimationLists& lists, SequenceStore& store,
              CanvasPainter& painter, WorkBitmaps& work, ClockTimer& timer);

    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }
    void setViewHooks(ViewHooks hooks) { m_view = std::move(hooks); }

    AnimationState& state() { return m_s; }
    const AnimationState& state() const { return m_s; }
    AnimationLists& lists() { return m_lists; }
    ClockTimer& Timer1() { return m_timer; }

    // Segment set-up (anim_segment.cpp). initAnimSegment prepares the segment
    // animCur -> animCur + 1, or switches the clock off and changes nothing
    // else when animCur >= animLast. initLastCurveSegment prepares the extra
    // segment of sequence animCur's own movement paths (start = end).
    void initAnimSegment();
    void initLastCurveSegment();

    // The toolbar (playback.cpp).
    void animCheckLoop_Click();
    void cmdAnimPlay_Click();
    void cmdAnimFirst_Click();
    void cmdAnimPrev_Click();
    void cmdAnimNext_Click();
    void cmdAnimLast_Click();
    void cmdAnimPause_Click();
    void cmdAnimStop_Click();
    void cmdAnimUp_Click();
    void cmdAnimDown_Click();

    // The speed box. Setting its text from code or by typing runs the check:
    // a text whose value, rounded to a whole number, is not 1 to 9 becomes
    // "3"; any other accepted text becomes its whole number ("07" -> "7").
    const QString& txtAnimSpeed() const { return m_txtAnimSpeed; }
    void setTxtAnimSpeed(const QString& text);
    void txtAnimSpeed_Change();
    void setAnimSpeed();

    // The clock's tick.
    void Timer1_Timer();

    // One frame on the canvas: court, triangles, players, balls (anim_frame.cpp).
    void drawAnimFrame(float mouseX = 0, float mouseY = 0);
    void drawAnimBalls();

    // The caption animCur "/" animLast.
    QString frameCaption() const;

private:
    void setUpSegment(int from, int to);
    void startSegmentAt(int cur);
    void showCaption(const QString& text);
    bool fullScreenActive() const;

    DrawingState& m_drawing;
    AnimationLists& m_lists;
    SequenceStore& m_store;
    CanvasPainter& m_painter;
    WorkBitmaps& m_work;
    ClockTimer& m_timer;
    Hooks m_hooks;
    ViewHooks m_view;

    AnimationState m_s;
    QString m_txtAnimSpeed = QStringLiteral("1");
};

} // namespace tf
