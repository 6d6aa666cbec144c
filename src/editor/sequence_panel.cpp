#include "editor/sequence_panel.h"

#include "document/notes.h"
#include "document/renumber.h"
#include "document/sequence_readers.h"

#include <algorithm>

namespace tf {

SequencePanel::SequencePanel(DrawingState& state, SceneLists& scene, SequenceStore& store,
                             Services& services, Hooks hooks)
    : m_state(state), m_scene(scene), m_store(store), m_services(services),
      m_hooks(std::move(hooks)) {}

void SequencePanel::setTxtSeq(const QString& text) {
    m_txtSeq = text;
    if (m_hooks.counterChanged) {
        m_hooks.counterChanged(text);
    }
}

void SequencePanel::stopClock() {
    if (m_hooks.stopClock) {
        m_hooks.stopClock();
    }
}

void SequencePanel::redraw() {
    if (m_hooks.redraw) {
        m_hooks.redraw();
    }
}

void SequencePanel::leaveSequence() {
    if (m_hooks.leaveSequence) {
        m_hooks.leaveSequence();
    }
}

void SequencePanel::loadShown(int n) {
    leaveSequence();
    m_store.loadFrame(n);
}

void SequencePanel::showCounter(int cur, int count) {
    setTxtSeq(QStringLiteral("%1 of %2").arg(cur).arg(count));
}

void SequencePanel::updateSeqCounter(int cur) {
    showCounter(cur, m_store.countSequences());
}

void SequencePanel::seqNotes_Click() {
    stopClock();
    if (m_hooks.showNotesDialog) {
        m_hooks.showNotesDialog();
    }
    redraw();
}

void SequencePanel::seqSave_Click() {
    stopClock();
    m_store.saveFrame(m_state.seqCurr, false);
}

void SequencePanel::stopAnimationAtLast() {
    if (m_hooks.clockRunning && m_hooks.clockRunning()) {
        stopClock();
        if (m_hooks.animStop) {
            m_hooks.animStop();
        }
        m_state.seqCurr = m_store.countSequences() - 1;
        cmdSeqNoUp_Click();
    }
}

void SequencePanel::seqNew_Click() {
    stopAnimationAtLast();
    const int count = m_store.countSequences();
    if (!m_store.saveFrame(m_state.seqCurr, false, SequenceCommand::New)) {
        // The shown sequence could not be written (the user was told): making
        // a new sequence from it would only lose it.
        return;
    }
    // The shown sequence is saved as it stands, a line in progress included;
    // the tools must not go on editing it as the new one.
    leaveSequence();
    const int shown = m_state.seqCurr;
    m_state.seqCurr = count + 1;
    moveToCurveEnds();
    clearCurves(m_scene.offCurves);
    clearCurves(m_scene.defCurves);
    clearCurves(m_scene.ballCurves);
    if (!m_store.saveNewSequence(shown)) {
        // No new sequence was made (the user was told). The window goes back
        // to the sequence it showed, as the save above left it in the file;
        // the last one when another program has taken that number away.
        m_state.seqCurr = std::clamp(shown, 1, std::max(1, m_store.countSequences()));
        showSequenceAsFileHolds();
        return;
    }
    clearTexts(m_scene.texts);
    clearShadows(m_scene.shadows);
    clearLines(m_scene.lines);
    updateSeqCounter(m_state.seqCurr);
    redraw();
}

namespace {

// Moves each owner to the last point of its path. A path whose owner lies
// beyond the target list (only in a hand-edited file) is passed over.
template <typename Target, typename Move>
void moveOwners(const CurveList& curves, Target& targets, Move move) {
    if (!hasCurves(curves)) {
        return;
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        if (i > targets.size() - 1) {
            break;
        }
        const CurvePath& path = curves[i];
        if (path.owner >= targets.size() || path.pts.empty()) {
            continue;
        }
        move(targets[path.owner], path.pts.back());
    }
}

} // namespace

void SequencePanel::moveToCurveEnds() {
    auto movePlayer = [](PlayerRecord& p, const Point& end) {
        p.x = end.x;
        p.y = end.y;
    };
    moveOwners(m_scene.offCurves, m_scene.offPlayers, movePlayer);
    moveOwners(m_scene.defCurves, m_scene.defPlayers, movePlayer);
    moveOwners(m_scene.ballCurves, m_scene.balls, [](Point& b, const Point& end) { b = end; });
}

void SequencePanel::seqDel_Click() {
    stopAnimationAtLast();
    int count = m_store.countSequences();
    if (count == 1) {
        return;
    }
    if (m_state.seqCurr == 1) {
        showMessage(m_services, QStringLiteral("Frirst frame can't be deleted"),
                    MsgIcon::Information, MsgButtons::Ok, kProgramTitle);
        return;
    }
    const int deleted = m_state.seqCurr;
    // The section, the note and the renumbering of the later sequences go to
    // the file in one replacement.
    bool stale = false;
    const RenumberResult removed =
        deleteSequence(m_state.drawingFile, deleted, deleted != count, m_store.guardedWrite(stale));
    if (stale) {
        m_store.reportStale(SequenceCommand::Delete);
        return;
    }
    if (!removed.ok) {
        showMessage(m_services,
                    QStringLiteral("The sequence could not be deleted from %1.\n%2")
                        .arg(QString::fromLocal8Bit(m_state.drawingFile.c_str()),
                             QString::fromStdString(removed.error)),
                    MsgIcon::Critical, MsgButtons::Ok, kProgramTitle);
        return;
    }
    if (deleted == count) {
        m_state.seqCurr = m_store.countSequences();
        loadShown(m_state.seqCurr);
        redraw();
        updateSeqCounter(m_state.seqCurr);
        return;
    }
    count = m_store.countSequences();
    loadShown(m_state.seqCurr);
    redraw();
    showCounter(m_state.seqCurr, count);
}

void SequencePanel::showSequenceAsFileHolds() {
    loadShown(m_state.seqCurr);
    redraw();
    updateSeqCounter(m_state.seqCurr);
}

void SequencePanel::cmdSeqNoDown_Click() {
    stopClock();
    const int count = m_store.countSequences();
    while (m_state.seqCurr > 1) {
        --m_state.seqCurr;
        if (m_store.frameExists(m_state.seqCurr)) {
            loadShown(m_state.seqCurr);
            redraw();
            break;
        }
        if (m_state.seqCurr < 2) {
            showMessage(m_services, QStringLiteral("Error:Sequence-frame No.1 not exist!"),
                        MsgIcon::Critical, MsgButtons::Ok, kProgramTitle);
            return;
        }
    }
    showCounter(m_state.seqCurr, count);
}

void SequencePanel::cmdSeqNoUp_Click() {
    stopClock();
    const int count = m_store.countSequences();
    while (m_state.seqCurr < count) {
        ++m_state.seqCurr;
        if (m_store.frameExists(m_state.seqCurr)) {
            loadShown(m_state.seqCurr);
            redraw();
            break;
        }
        if (m_state.seqCurr >= count) {
            showMessage(m_services,
                        QStringLiteral("Error:Sequence-frame No.%1 not exist!").arg(count),
                        MsgIcon::Critical, MsgButtons::Ok, kProgramTitle);
            m_state.seqCurr = count;
            loadShown(count);
            redraw();
            showCounter(count, count);
            return;
        }
    }
    showCounter(m_state.seqCurr, count);
}

} // namespace tf
