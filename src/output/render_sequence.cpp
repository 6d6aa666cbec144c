#include "output/render_sequence.h"

namespace tf {

QImage renderSequence(const SequenceCanvas& canvas, int n) {
    canvas.state.seqCurr = n;
    canvas.store.loadFrame(n);
    canvas.painter.redrawPic(0, 0);
    // Shared until the canvas is painted again, which then copies it.
    return canvas.painter.canvas().image();
}

} // namespace tf
