#pragma once
// Removal of one element of the shown sequence together with its keys in the
// drawing file, as the eraser does it: the element leaves its list, the later
// elements move down one place, and the keys of the element and of every
// element that moved are deleted from the sequence's section, so that the save
// that follows writes the list again without a stale or duplicate key. A
// removed ball takes its movement path with it, and the paths of the balls
// after it follow their balls to their new numbers.

#include "document/drawing_state.h"
#include "document/element_lists.h"
#include "platform/profile_batch.h"

#include <string>

namespace tf {

class SequenceStore;

enum class ElementKind { Ball, Triangle, Shadow, Text, Line };

struct ElementRef {
    ElementKind kind = ElementKind::Ball;
    int index = 0;
    bool operator==(const ElementRef&) const = default;
};

// The key prefix of a kind: "Ball", "Triangle", "Shadow", "txtPic", "Line".
const char* elementKeyPrefix(ElementKind kind);

// Removes element `element` from its list in scene (the list's reset entry
// when it was the only one) and adds the deletions of its keys and of the keys
// of the elements that move down to batch, in the section `section`. An index
// outside its list changes nothing.
void removeElement(SceneLists& scene, ElementRef element, const std::string& section,
                   ProfileBatch& batch);

// The removal followed by the save of the whole shown sequence (saveFrame of
// seqCurr), written to the file at once through one replacement of the file.
// When the file cannot be written, the file stays exactly as it was, the lists
// are put back as they were before the removal and the user is told once;
// the result is then false. A save refused because another program changed
// the sequence leaves the lists as the file holds them (SequenceStore).
bool removeElementAndSave(SequenceStore& store, const DrawingState& state, SceneLists& scene,
                          ElementRef element);

} // namespace tf
