#include "output/render_sequence.h"

#include "output_rig.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(RenderSequence, ShowsTheSequenceAndKeepsItsPicture) {
    QTemporaryDir dir;
    test::DrawingSpec spec;
    spec.sequences = 3;
    test::OutputRig rig(test::writeDrawing(dir, spec));

    const QImage first = renderSequence(rig.sequenceCanvas(), 1);
    EXPECT_EQ(rig.state.seqCurr, 1);
    EXPECT_EQ(rig.scene.balls[0].x, 21);
    EXPECT_EQ(first, rig.canvas.image());
    EXPECT_EQ(first.size(), QSize(rig.canvas.width(), rig.canvas.height()));

    const QImage third = renderSequence(rig.sequenceCanvas(), 3);
    EXPECT_EQ(rig.state.seqCurr, 3);
    EXPECT_EQ(rig.scene.balls[0].x, 23);
    EXPECT_EQ(third, rig.canvas.image());
    // The first picture was not changed by the later repaint.
    EXPECT_NE(first, third);
    rig.state.seqCurr = 1;
    rig.store->loadFrame(1);
    rig.painter->redrawPic(0, 0);
    EXPECT_EQ(first, rig.canvas.image());
}

} // namespace
} // namespace tf
