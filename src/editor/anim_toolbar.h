#pragma once
// The controls of an animation toolbar panel, as the main window and the
// full-screen window both carry them: seven playback buttons, the speed box
// with its Up and Down arrows, the loop box (a check box shown as a picture
// button) and the frame caption. Places are the panels' twips over 15.

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QObject;
class QToolButton;
class QWidget;

namespace tf {

class Animation;

struct AnimToolbar {
    // cmdAnimFirst, cmdAnimPrev, cmdAnimPlay, cmdAnimPause, cmdAnimStop,
    // cmdAnimNext, cmdAnimLast, in this order.
    std::array<QToolButton*, 7> buttons{};
    QLineEdit* txtAnimSpeed = nullptr;
    QToolButton* cmdAnimUp = nullptr;
    QToolButton* cmdAnimDown = nullptr;
    QToolButton* animCheckLoop = nullptr;
    QLabel* animlblFrameCurr = nullptr;
};

enum class AnimToolbarKind { MainWindow, FullScreen };

// Builds the controls on panel and sizes the panel.
AnimToolbar buildAnimToolbar(QWidget* panel, AnimToolbarKind kind);

// Connects the seven playback buttons and the loop box to the animation's
// handlers of the same names; the connections end with context. The speed
// box and its arrows are each window's own.
void connectPlaybackButtons(const AnimToolbar& toolbar, QObject* context, Animation& animation);

} // namespace tf
