#include "animation/anim_readers.h"
#include "animation/animation.h"
#include "document/sequence_readers.h"

#include <algorithm>

namespace tf {

namespace {

// The clock's interval until a speed is chosen.
constexpr int kDesignInterval = 10;

} // namespace

Animation::Animation(DrawingState& drawing, AnimationLists& lists, SequenceStore& store,
                     CanvasPainter& painter, WorkBitmaps& work, ClockTimer& timer)
    : m_drawing(drawing), m_lists(lists), m_store(store), m_painter(painter), m_work(work),
      m_timer(timer) {
    m_timer.setInterval(kDesignInterval);
    m_timer.setHandler([this] { Timer1_Timer(); });
}

void Animation::initAnimSegment() {
    if (m_s.animCur >= m_s.animLast) {
        m_timer.setEnabled(false);
        return;
    }
    readTriangles(m_store.file(), m_s.animCur, m_lists.animTriangles);
    setUpSegment(m_s.animCur, m_s.animCur + 1);
}

void Animation::initLastCurveSegment() {
    setUpSegment(m_s.animCur, m_s.animCur);
}

// Reads the start sequence `from` and the end sequence `to` in one look at
// the file and fills the From, To, Cur and path lists of the segment.
void Animation::setUpSegment(int from, int to) {
    const ProfileAccess file = m_store.file();
    AnimationLists& a = m_lists;
    file.readSession({frameSection(from), frameSection(to), "Config"}, [&](const ProfileAccess& f) {
        clearPlayers(a.animOffFrom);
        clearPlayers(a.animOffTo);
        clearPlayers(a.animDefFrom);
        clearPlayers(a.animDefTo);
        clearCurves(a.animOffCurves);
        clearCurves(a.animDefCurves);

        loadFramePlayers(f, from, Side::Off, a.animOffFrom);
        loadFramePlayers(f, to, Side::Off, a.animOffTo);
        loadFrameCurves(f, from, Side::Off, a.animOffCurves);
        loadFramePlayers(f, from, Side::Def, a.animDefFrom);
        loadFramePlayers(f, to, Side::Def, a.animDefTo);
        loadFrameCurves(f, from, Side::Def, a.animDefCurves);

        a.animOffCur = a.animOffFrom;
        a.animDefCur = a.animDefFrom;

        clearPlayers(a.animBallFrom);
        clearPlayers(a.animBallTo);
        loadFrameBalls(f, from, a.animBallFrom);
        loadFrameBalls(f, to, a.animBallTo);

        // Balls pair by index: a ball without a partner in the other sequence
        // takes no part in the segment.
        const std::size_t ballsBefore = a.animBallFrom.size();
        const std::size_t paired = std::min(a.animBallFrom.size(), a.animBallTo.size());
        a.animBallFrom.resize(paired);
        a.animBallTo.resize(paired);
        a.animBallCur = a.animBallFrom;

        clearCurves(a.animBallCurves);
        loadFrameBallCurves(f, from, "Ball", a.animBallCurves);
        // At most one ball path per ball of the start sequence (counted before
        // the cut): the paths of the lowest owners stay.
        if (a.animBallCurves.size() > ballsBefore) {
            a.animBallCurves.resize(ballsBefore);
        }
    });

    if (!hasPlayers(a.animBallFrom)) {
        m_s.ballsArrived = true;
    }
    m_s.animStep = 0;
    m_s.animStepLength = 3;
}

} // namespace tf
