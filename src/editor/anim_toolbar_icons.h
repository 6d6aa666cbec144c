#pragma once
// The pictures of the animation toolbar's buttons, drawn once in the button
// text colour: first, previous, play, pause, stop, next, last, loop, and the
// small speed arrows.

#include <QColor>
#include <QIcon>

namespace tf {

enum class AnimIcon { First, Prev, Play, Pause, Stop, Next, Last, Loop, Up, Down };

// 16 x 16 for the buttons, 11 x 11 for the speed arrows.
QIcon animToolbarIcon(AnimIcon kind, const QColor& ink);

} // namespace tf
