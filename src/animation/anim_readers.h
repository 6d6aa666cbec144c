#pragma once
// The animation's own readers of one sequence of the drawing file. They follow
// the read rules of the shown sequence's loader (sequence_readers.h) and differ
// only where playback needs it: balls are read into PlayerRecords whose label
// is the ball's key index, and the ball reader and the ball path reader do not
// reset their lists (their callers do).

#include "document/element_lists.h"
#include "document/profile_access.h"
#include "document/sequence_readers.h"

#include <string_view>

namespace tf {

// The side's players of sequence n. The first player found replaces the
// list's contents, the others are appended; a side without players leaves the
// list exactly as passed.
void loadFramePlayers(const ProfileAccess& file, int n, Side side, PlayerList& list);

// Resets list, then reads the side's movement paths of sequence n (owners 0 to
// 11).
void loadFrameCurves(const ProfileAccess& file, int n, Side side, CurveList& list);

// The balls of sequence n as x and y with the label "0", "1", ... Not reset:
// a record read from key 0 replaces the list's contents, one from a later key
// is appended. Reading ends at the first missing key.
void loadFrameBalls(const ProfileAccess& file, int n, PlayerList& list);

// When kind is exactly "Ball": the ball movement paths of sequence n (owners 0
// to 100), added to the list without resetting it. Any other kind reads
// nothing.
void loadFrameBallCurves(const ProfileAccess& file, int n, std::string_view kind, CurveList& list);

} // namespace tf
