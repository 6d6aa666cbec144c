#pragma once
// The picture of one sequence, as the print-out, the preview and the exports
// place it: the sequence is shown on the editor's canvas and the canvas image
// is taken.

#include "document/drawing_state.h"
#include "document/sequence_store.h"
#include "render/canvas_painter.h"

#include <QImage>

namespace tf {

// What renderSequence needs of the main window: the drawing state (seqCurr),
// the storage the sequence is loaded from, and the canvas painter.
struct SequenceCanvas {
    DrawingState& state;
    SequenceStore& store;
    CanvasPainter& painter;
};

// Shows sequence n on the canvas (seqCurr = n, loadFrame(n), redrawPic(0, 0))
// and returns the canvas image as a picture of its own: later repaints of the
// canvas do not change it. The sequence stays on the canvas and in the shown
// lists; the caller shows the editor's sequence again when it is done.
QImage renderSequence(const SequenceCanvas& canvas, int n);

} // namespace tf
