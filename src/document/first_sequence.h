#pragma once
// Sequence 1 when the editor opens a drawing: a saved drawing shows it as it
// is stored; a drawing just made by the start-up pages gets every player a
// default place on the court and is saved as sequence 1.

#include "document/drawing_state.h"
#include "document/element_lists.h"
#include "document/sequence_readers.h"

#include <functional>
#include <optional>
#include <string>

namespace tf {

class SequenceStore;

// What the first sequence needs of the canvas. Empty functions are skipped.
struct FirstFrameCanvas {
    // Paints one disc-shaped token with its label at the cell's top-left corner.
    std::function<void(float x, float y, Rgb color, const std::string& txt, Rgb textColor)>
        drawPlayer;
    // The full repaint of the shown sequence.
    std::function<void()> redrawPic;
    // Shows what was painted so far.
    std::function<void()> refresh;
};

// True for the full-court views 3, 6 and 9; the other six are half courts.
constexpr bool isWideCourt(int court) {
    return court == 3 || court == 6 || court == 9;
}

// Gives the players of one side of a new drawing their default places, in list
// order, and calls paint after placing each one. A list holding only its reset
// entry is left alone, and so is every list when court is outside 1 to 9.
void placeDefaultPlayers(int bodyType, int court, Side side, PlayerList& players,
                         const std::function<void(const PlayerRecord&)>& paint = {});

// The default place of player k of a side when the side has at least k + 1
// players; nothing for a court outside 1 to 9.
std::optional<Point> defaultPlace(int bodyType, int court, Side side, int k);

// Shows or builds sequence 1 (state.newDrawing tells which). A new drawing is
// saved as sequence 1 in full, its note included; returns false when that save
// failed (the user has been told). A saved drawing is read again and repainted.
bool initFirstFrame(DrawingState& state, SceneLists& scene, SequenceStore& store,
                    const FirstFrameCanvas& canvas);

} // namespace tf
