#include "animation/anim_readers.h"
#include "animation/anim_speed.h"
#include "animation/anim_step.h"
#include "animation/animation.h"

#include "platform/rounding.h"

#include <algorithm>

namespace tf {

QString Animation::frameCaption() const {
    return QString::number(m_s.animCur) + QLatin1Char('/') + QString::number(m_s.animLast);
}

bool Animation::fullScreenActive() const {
    return m_view.fullScreenActive && m_view.fullScreenActive();
}

void Animation::showCaption(const QString& text) {
    if (m_view.frameCaption) {
        m_view.frameCaption(text);
    }
    if (fullScreenActive() && m_view.fullScreenCaption) {
        m_view.fullScreenCaption(text);
    }
}

void Animation::animCheckLoop_Click() {
    m_s.animLoop = !m_s.animLoop;
}

// A button that starts a segment clears the arrived flags first, so that a
// flag left from an interrupted segment cannot end the new one on its first
// tick.
void Animation::startSegmentAt(int cur) {
    m_s.animCur = cur;
    m_s.offArrived = false;
    m_s.defArrived = false;
    m_s.ballsArrived = false;
    initAnimSegment();
    if (m_s.animCur < m_s.animLast) {
        m_timer.setEnabled(true);
    }
}

void Animation::cmdAnimPlay_Click() {
    m_s.animLast = m_store.countSequences();
    m_s.animCur = 1;
    setAnimSpeed();
    // On before the set-up: a drawing of one sequence has the set-up switch
    // it off again.
    m_timer.setEnabled(true);
    m_s.offArrived = false;
    m_s.defArrived = false;
    m_s.ballsArrived = false;
    initAnimSegment();
}

void Animation::cmdAnimFirst_Click() {
    m_s.animLast = m_store.countSequences();
    startSegmentAt(1);
}

void Animation::cmdAnimPrev_Click() {
    const int cur = std::max(m_s.animCur - 1, 1);
    m_s.animLast = m_store.countSequences();
    startSegmentAt(cur);
}

void Animation::cmdAnimNext_Click() {
    int cur = m_s.animCur + 1;
    m_s.animLast = m_store.countSequences();
    if (cur >= m_s.animLast) {
        cur = m_s.animLast;
    }
    startSegmentAt(cur);
}

void Animation::cmdAnimLast_Click() {
    m_s.animLast = m_store.countSequences();
    startSegmentAt(std::max(m_s.animLast - 1, 1));
}

void Animation::cmdAnimPause_Click() {
    m_timer.setEnabled(!m_timer.enabled());
}

void Animation::cmdAnimStop_Click() {
    m_timer.setEnabled(false);
    m_s.animCur = 1;
    if (m_hooks.showSequenceOne) {
        m_hooks.showSequenceOne();
    }
}

void Animation::cmdAnimUp_Click() {
    const int v = std::min(roundHalfEven(speedNumber(m_txtAnimSpeed)) + 1, 9);
    setTxtAnimSpeed(QString::number(std::max(v, 1)));
    setAnimSpeed();
}

void Animation::cmdAnimDown_Click() {
    const int v = std::max(roundHalfEven(speedNumber(m_txtAnimSpeed)) - 1, 1);
    setTxtAnimSpeed(QString::number(std::min(v, 9)));
    setAnimSpeed();
}

void Animation::setTxtAnimSpeed(const QString& text) {
    m_txtAnimSpeed = text;
    if (m_view.speedText) {
        m_view.speedText(m_txtAnimSpeed);
    }
    txtAnimSpeed_Change();
}

void Animation::txtAnimSpeed_Change() {
    const std::optional<int> v = speedValue(m_txtAnimSpeed);
    if (!v) {
        setTxtAnimSpeed(QStringLiteral("3"));
    } else if (m_txtAnimSpeed != QString::number(*v)) {
        // "07", "2.6" or " 5": the whole number, so the speed table knows it.
        setTxtAnimSpeed(QString::number(*v));
    }
    setAnimSpeed();
}

void Animation::setAnimSpeed() {
    m_timer.setInterval(speedInterval(m_txtAnimSpeed));
}

void Animation::Timer1_Timer() {
    showCaption(frameCaption());
    if (m_s.animCur > m_s.animLast) {
        m_timer.setEnabled(false);
        m_s.animStep = 0;
        if (m_s.animLoop) {
            cmdAnimPlay_Click();
        }
        return;
    }
    ++m_s.animStep;
    if (m_s.animStep > kMaxAnimStep) {
        m_s.animStep = 1;
    }
    animPlayersStep(m_lists, m_s);
    drawAnimFrame(0, 0);
    if (fullScreenActive() && m_view.fullScreenFrame) {
        m_view.fullScreenFrame();
    }
    if (!(m_s.offArrived && m_s.defArrived && m_s.ballsArrived)) {
        return;
    }

    m_s.offArrived = false;
    m_s.defArrived = false;
    m_s.ballsArrived = false;
    ++m_s.animCur;
    m_s.animStep = 0;
    showCaption(frameCaption());

    if (m_s.animCur == m_s.animLast) {
        // The last sequence is reached: its own movement paths play as one
        // more segment, if it has any.
        const ProfileAccess file = m_store.file();
        AnimationLists& a = m_lists;
        clearCurves(a.animOffCurves);
        clearCurves(a.animDefCurves);
        clearCurves(a.animBallCurves);
        loadFrameCurves(file, m_s.animCur, Side::Off, a.animOffCurves);
        loadFrameCurves(file, m_s.animCur, Side::Def, a.animDefCurves);
        loadFrameBallCurves(file, m_s.animCur, "Ball", a.animBallCurves);
        if (hasCurves(a.animOffCurves) || hasCurves(a.animDefCurves) ||
            hasCurves(a.animBallCurves)) {
            initLastCurveSegment();
            return;
        }
    }
    if (m_s.animCur >= m_s.animLast) {
        showCaption(QString::number(m_s.animLast) + QLatin1Char('/') +
                    QString::number(m_s.animLast));
        m_timer.setEnabled(false);
        m_s.animStep = 0;
        if (m_s.animLoop) {
            cmdAnimPlay_Click();
            return;
        }
    }
    initAnimSegment();
}

} // namespace tf
