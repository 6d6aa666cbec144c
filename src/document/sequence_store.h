#pragma once
// The storage of the shown sequence in the drawing file: saving it into the
// section of the shown sequence, loading any sequence into the shown lists, and
// the scan of the sequence sections.
//
// A save collects all its writes into one batch and applies it to the file once;
// the file is the same as if the keys had been written one by one in order.
// When a save cannot be written, the user is told once (the file and the reason)
// and the lists in memory are kept.

#include "document/drawing_state.h"
#include "document/element_lists.h"
#include "document/profile_access.h"
#include "platform/profile_batch.h"

#include <string>

namespace tf {

class Services;

class SequenceStore {
public:
    SequenceStore(DrawingState& state, SceneLists& scene, Services& services);

    // Writes the shown sequence into the section of seqCurr (n is not used):
    // the note of seqCurr, "frame", the players, balls, paths and triangles,
    // and unless positionsOnly the lines, shadows and texts. Never deletes a
    // key. Returns false when the file could not be written; the user has then
    // been told.
    bool saveFrame(int n, bool positionsOnly);
    // The same after the writes already in batch (the eraser's deletions, for
    // example), all applied to the file at once. The batch must be for the
    // drawing file.
    bool saveFrameWith(ProfileBatch& batch, bool positionsOnly);

    // The writers add their keys for sequence n to batch.
    void savePlayer(ProfileBatch& batch, int n, const std::string& key, int x, int y, int angle,
                    int body) const;
    void saveBalls(ProfileBatch& batch, int n) const;
    void saveCurves(ProfileBatch& batch, int n) const;
    void saveTriangles(ProfileBatch& batch, int n) const;
    void saveLines(ProfileBatch& batch, int n) const;
    void saveShadows(ProfileBatch& batch, int n) const;
    void saveTexts(ProfileBatch& batch, int n) const;

    // The "frame" value of the last section of the unbroken run "Frame1",
    // "Frame2", ...; 0 when there is none (or no file). Kept within 0 to 32767,
    // the range of the program's sequence numbers.
    int countSequences() const;
    // True when section "Frame" n has a "frame" key.
    bool frameExists(int n) const;

    // Replaces the shown lists by sequence n; seqCurr is not changed. A side
    // without any player keeps its list.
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
    void addSaveWrites(ProfileBatch& batch, bool positionsOnly) const;
    void loadCurvesFrom(const ProfileAccess& access, int n);
    bool applyAndReport(ProfileBatch& batch);

    DrawingState& m_state;
    SceneLists& m_scene;
    Services& m_services;
};

} // namespace tf
