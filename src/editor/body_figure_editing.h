#pragma once
// Editing of body figures on the canvas: which zone of a figure's 50 x 50
// cell the pointer is in, the pointer's direction seen from the figure's
// centre, and the turning of a figure by its hand in 15-degree steps.
//
// A figure has two zones: a small core rectangle around the body, which grabs
// and drags the player like a token, and the rest of the cell, the hand zone,
// which turns it. The core rectangle follows the figure's orientation (the
// same split of the angle into a base quarter and a step as the painter's).

#include "document/editing_state.h"
#include "document/element_lists.h"

#include <string_view>

namespace tf {

// The results of hitTestBody.
inline constexpr int kBodyOutside = 0;
inline constexpr int kBodyCore = 1;
inline constexpr int kBodyHand = 2;

// The players of a side: "off" selects the offense, any other text the defense.
const PlayerList& playersOfSide(const SceneLists& scene, std::string_view side);
PlayerList& playersOfSide(SceneLists& scene, std::string_view side);

// kBodyOutside when (mx, my) is outside the figure's cell (x to x + 50 and
// y to y + 50, the corner rounded, edges included), kBodyCore on the core
// rectangle of its orientation, else kBodyHand.
int hitTestBody(const PlayerRecord& player, int mx, int my);
// The same for player i of a side; a player that does not exist is never hit.
int hitTestBody(const SceneLists& scene, std::string_view side, int i, int mx, int my);

// The direction of (mx, my) from the centre of the figure's cell, in whole
// degrees counterclockwise on the screen: right 360, up 90, left 180, down 270.
// Pi is taken as 3.14 and the degrees are rounded half to even, so the result
// matches the files and habits of the earlier program (a pointer far to the
// right and one pixel above gives 0, not 360).
int angleFromPlayer(const PlayerRecord& player, int mx, int my);
// The same for player i of a side; 0 for a player that does not exist.
int angleFromPlayer(const SceneLists& scene, std::string_view side, int i, int mx, int my);

// The player whose hand is being turned (editing.rotateHand: 100 + i offense,
// 200 + i defense); nullptr when rotateHand names no player (it is then set
// to -1) or the player does not exist.
PlayerRecord* turnedPlayer(EditingState& editing, SceneLists& scene);

// The figure's angle after turning by `steps` steps of 15 degrees: an angle
// outside 0 to 359 counts as 0 first, and the result is kept in 0 to 359 the
// earlier program's way (345 + 2 steps gives 0, not 15).
int turnedAngle(int angle, int steps);

// One pointer move while a hand is turned: the pointer's angle from the
// figure's centre against the reference angle editing.handAngle, in whole steps
// of 15 degrees (rounded half to even); the figure and the reference turn by
// those steps. Returns true when the figure turned (the canvas needs a
// repaint), false when nothing changed.
bool turnHand(EditingState& editing, SceneLists& scene, float x, float y);

} // namespace tf
