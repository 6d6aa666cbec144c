#pragma once
// The eraser: finds the first ball, triangle, shadow, text or line under a
// canvas point and removes it from the shown sequence and from the drawing
// file. Players are never erased.
//
// Kinds are tried in that order, and within a kind from index 0 upward,
// including a list's reset entry (there is no has-test): a click in the top
// left corner of a sequence without balls "erases" the reset ball, which
// changes nothing but saves the sequence. Every box is tested on whole pixels
// (positions rounded half to even) with its edges included.

#include "document/element_lists.h"
#include "document/element_removal.h"

#include <QString>

#include <functional>
#include <optional>

namespace tf {

class PictureSurface;
class SequenceStore;
struct DrawingState;

// The extent of a text's string in the font the texts are measured in. The
// height (the font's line height times the number of lines) is cheap and is
// asked first; the width only when the point lies within the text's height.
struct TextMeasure {
    std::function<double(const TextRecord& text)> height;
    std::function<double(const TextRecord& text)> width;
};

// The element the eraser takes at (x, y), or none. Texts are measured with
// `measure` (the canvas's current font, not the text's own).
std::optional<ElementRef> findErasable(const SceneLists& scene, float x, float y,
                                       const TextMeasure& measure);

// A measure in the canvas's current font (as the last repaint left it); the
// text is shown in the drawing's character set.
TextMeasure canvasTextMeasure(const PictureSurface& canvas, int charset);

// eraseObjectAt: the element under (x, y) is removed from its list and its
// keys, and the sequence is saved, all in one write of the file. Returns
// true when the canvas must be repainted: something was erased and the file
// holds it. A miss changes and writes nothing; a failed save leaves the file
// and the lists as they were and has told the user.
bool eraseObjectAt(SequenceStore& store, const DrawingState& state, SceneLists& scene,
                   const TextMeasure& measure, float x, float y);

} // namespace tf
