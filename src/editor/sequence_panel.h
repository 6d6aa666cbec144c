#pragma once
// The Sequence panel of the main window: the note of the shown sequence, Save,
// New (appended after the last sequence), Delete with renumbering of the later
// sequences, Previous and Next, and the counter text "3 of 5". None of these
// commands asks before discarding unsaved changes of the shown sequence.

#include "document/drawing_state.h"
#include "document/element_lists.h"
#include "document/sequence_store.h"
#include "platform/services.h"

#include <QString>

#include <functional>

namespace tf {

class SequencePanel {
public:
    // What the panel needs of the rest of the window.
    struct Hooks {
        std::function<void()> redraw;                       // redrawPic(0, 0)
        std::function<bool()> clockRunning;                 // the animation clock is on
        std::function<void()> stopClock;                    // switches the animation clock off
        std::function<void()> animStop;                     // the animation's Stop command
        std::function<void()> showNotesDialog;              // the notes dialog, modal
        std::function<void(const QString&)> counterChanged; // txtSeq was set
        // Ends the tools' hold on the shown lists: called before another
        // sequence is loaded into them and after New saved the shown one.
        std::function<void()> leaveSequence;
    };

    SequencePanel(DrawingState& state, SceneLists& scene, SequenceStore& store, Services& services,
                  Hooks hooks);

    const QString& txtSeq() const { return m_txtSeq; }
    void setTxtSeq(const QString& text);

    void seqNotes_Click();
    void seqSave_Click();
    void seqNew_Click();
    void seqDel_Click();
    void cmdSeqNoDown_Click();
    void cmdSeqNoUp_Click();

    void moveToCurveEnds();
    void updateSeqCounter(int cur);
    // Loads sequence seqCurr from the file, repaints and sets the counter: the
    // window after a write refused because another program changed the file.
    void showSequenceAsFileHolds();

private:
    void stopClock();
    void redraw();
    // Loads sequence n into the shown lists, the tools' hold on the lists
    // shown so far ended first.
    void loadShown(int n);
    void leaveSequence();
    void showCounter(int cur, int count);
    // Step 1 of New and Delete: a running animation stops and the last
    // sequence is shown.
    void stopAnimationAtLast();

    DrawingState& m_state;
    SceneLists& m_scene;
    SequenceStore& m_store;
    Services& m_services;
    Hooks m_hooks;
    QString m_txtSeq = QStringLiteral("1 of 1");
};

} // namespace tf
