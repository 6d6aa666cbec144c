#pragma once
// One tick of movement within a segment. Every item goes from its start
// (From) toward its end (To), which pair by list index: without a movement
// path it stands on the straight line from start to end at the distance
// animStepLength x animStep from its start, and stops exactly on its end; with
// a path (recorded in the start sequence) it stands on the path's point
// animStep, and on its end once the path is used up. A kind's arrived flag is
// set when every item of the kind stands exactly on its end; nothing here
// clears a flag.
//
// Positions are computed in double precision and stored into the records'
// floats; the arrival test compares those floats exactly. The result depends
// only on the lists and on animStep, never on earlier ticks.
//
// An item whose partner is missing from the To list (a hand-edited file) has
// its start as its end: it stands still and counts as arrived.

#include "animation/anim_state.h"
#include "document/element_lists.h"

namespace tf {

// The straight step of one item at the distance d from its start a toward its
// end b, written into the x and y of c.
void straightStep(const PlayerRecord& a, const PlayerRecord& b, PlayerRecord& c, double d);

// Balls, then offense, then defense.
void animPlayersStep(AnimationLists& lists, AnimationState& state);
void animBallsStep(AnimationLists& lists, AnimationState& state);

} // namespace tf
