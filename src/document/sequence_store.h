#pragma once
// The storage of the shown sequence in the drawing file: saving it into the
// section of the shown sequence, loading any sequence into the shown lists, and
// the scan of the sequence sections.
//
// A save collects all its writes into one batch and applies it to the file once;
// the file is the same as if the keys had been written one by one in order.
// When a save cannot be written, the user is told once (the file and the reason)
// and the lists in memory are kept.
//
// Another program may work on the same drawing. The store remembers what this
// window last read or wrote (SequenceView: the sequence count and the shown
// sequence's section), and each write of a sequence command is made only while
// the file, as it stands at that moment, still holds that. Otherwise nothing is
// written, the user is told that the shown sequence's unsaved changes were not
// written, and the window shows the sequence as the file now holds it.

#include "document/drawing_state.h"
#include "document/element_lists.h"
#include "document/guarded_texts.h"
#include "document/points_text.h"
#include "document/profile_access.h"
#include "document/sequence_view.h"
#include "platform/profile_batch.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace tf {

class Services;

// The command whose write of the shown sequence is made, for the messages that
// say what was not done.
enum class SequenceCommand {
    Save,        // the Save button, and the first sequence of a new drawing
    New,         // New's save of the shown sequence
    NewSequence, // New's write of the new sequence
    Delete,
    Eraser,
};

class SequenceStore {
public:
    SequenceStore(DrawingState& state, SceneLists& scene, Services& services);

    // Writes the shown sequence into the section of seqCurr (n is not used):
    // the note of seqCurr, "frame", the players, balls, paths and triangles,
    // and unless positionsOnly the lines, shadows and texts. Never deletes a
    // key. The note written is the one the file stores at the moment of the
    // write (the default note where there is none), also when another program
    // wrote it just before. Returns false when the file could not be written;
    // the user has then been told, in the words of `command`.
    bool saveFrame(int n, bool positionsOnly, SequenceCommand command = SequenceCommand::Save);
    // The same after the writes already in batch (the eraser's deletions, for
    // example), all applied to the file at once. The batch must be for the
    // drawing file.
    bool saveFrameWith(ProfileBatch& batch, bool positionsOnly,
                       SequenceCommand command = SequenceCommand::Save);
    // New's write of the new sequence seqCurr, made from sequence `madeFrom`
    // (saved just before): as saveFrame with positions only, made only while
    // the file holds no section of that name, in any letter case and with or
    // without keys, so that a new sequence never merges into one that is
    // there. Otherwise nothing is written and the user is told which section
    // is in the way, or, after a refusal as stale, that New made nothing
    // (seqCurr is then madeFrom again); the caller shows the drawing.
    bool saveNewSequence(int madeFrom);
    // Writes the note of seqCurr ("Config" "Notes" seqCurr), the bytes as
    // given, only while the file still holds the sequence count and the shown
    // sequence's section as this window last read or wrote them (a deletion
    // in another program gives the notes other numbers) and stores the note
    // as `read` found it when the notes dialog opened. Otherwise nothing is
    // written and the user is told which note was not written; where the
    // sequence changed, the window then shows the drawing as the file holds
    // it. False when it was not written (the user has been told).
    bool saveNote(const std::string& note, const TextRead& read);

    // Hooks for a write of a sequence command: the write is refused when the
    // file no longer holds what this window last read or wrote (`stale` is
    // then set), and what the file holds after the write becomes that.
    profile::EditHooks guardedWrite(bool& stale);
    // After a write of `command` refused as stale: one message saying what
    // was not done, then the window shows the shown sequence's number again,
    // or the last sequence where that number no longer exists, as the file
    // now holds it (through staleShown).
    void reportStale(SequenceCommand command);
    // Whether the last write of a sequence command was refused as stale.
    bool refusedAsStale() const { return m_refusedAsStale; }
    // Shows sequence seqCurr as the file holds it (load, repaint, counter).
    std::function<void()> staleShown;

    // The writers add their keys for sequence n to batch.
    void savePlayer(ProfileBatch& batch, int n, const std::string& key, int x, int y, int angle,
                    int body) const;
    void saveBalls(ProfileBatch& batch, int n) const;
    void saveCurves(ProfileBatch& batch, int n) const;
    void saveTriangles(ProfileBatch& batch, int n) const;
    void saveLines(ProfileBatch& batch, int n) const;
    void saveShadows(ProfileBatch& batch, int n) const;
    void saveTexts(ProfileBatch& batch, int n) const;

    // The length of the unbroken run "Frame1", "Frame2", ... of sections with
    // a "frame" key (at most 32767); 0 when there is none (or no file).
    int countSequences() const;
    // True when section "Frame" n has a "frame" key.
    bool frameExists(int n) const;

    // Replaces the shown lists by sequence n; seqCurr is not changed. A side
    // without any player keeps its list. The file's count and section n become
    // what this window last read.
    void loadFrame(int n);
    void loadTriangles(int n);
    void loadBalls(int n);
    void loadLines(int n);
    void loadShadows(int n);
    void loadTexts(int n);
    void loadPlayers(int n);
    void loadCurves(int n);

    // The drawing file with the drawing's character set, for single reads.
    ProfileAccess file() const;

private:
    enum class SaveOutcome { Written, Stale, Refused, Failed };
    // The save and its guards; `extra` may refuse the write as the file then
    // stands. Nothing is reported; a failure's reason is kept in m_lastFailure.
    SaveOutcome trySave(ProfileBatch& batch, bool positionsOnly,
                        const std::function<std::string(const profile::ProfileText*)>& extra);
    void addSaveWrites(ProfileBatch& batch, bool positionsOnly, const std::string& note) const;
    void loadCurvesFrom(const ProfileAccess& access, int n);
    void reportFailure(const ProfileBatch& batch, const ProfileResult& result);
    void staleMessage(SequenceCommand command);
    // After a write refused as stale: the window shows seqCurr, or the last
    // sequence, as the file holds it.
    void showAsFileHolds();

    DrawingState& m_state;
    SceneLists& m_scene;
    Services& m_services;
    // What this window last read or wrote; none before its first read.
    std::optional<SequenceView> m_view;
    bool m_refusedAsStale = false;
    ProfileResult m_lastFailure;
    // The texts of the paths (offense, defense, ball) and lines last saved.
    mutable std::array<PointsTexts, 3> m_curveTexts;
    mutable PointsTexts m_lineTexts;
};

} // namespace tf
