#include "editor/toolbox.h"

#include "document/element_lists.h"
#include "editor/main_window_model.h"
#include "resources/art.h"

namespace tf {

namespace {
const QString kPressed = QStringLiteral("1");
const QString kReleased = QStringLiteral("0");

// The tools that create their object when they are pressed.
constexpr int kBallTool = 5;
constexpr int kTriangleTool = 6;
constexpr int kTextTool = 7;
constexpr int kShadowTool = 8;
constexpr int kEraserTool = 9;
constexpr int kColorTool = 10;
} // namespace

Toolbox::Toolbox(MainWindowModel& model) : m_model(model) {}

int Toolbox::toolIconY(std::uint8_t n, std::uint8_t state) {
    return (2 * int{n} - 2) * kIconSize + (state == 1 ? kIconSize : 0);
}

QImage Toolbox::toolIcon(int index, bool pressed) {
    static const QImage strip = art::image(QStringLiteral("pToolBox1"));
    const int y = toolIconY(static_cast<std::uint8_t>(index + 1), pressed ? 1 : 0);
    return strip.copy(0, y, kIconSize, kIconSize);
}

void Toolbox::paint(int index) {
    if (m_hooks.paintButton) {
        m_hooks.paintButton(index, toolIcon(index, isPressed(index)));
    }
}

void Toolbox::loadToolIcons() {
    for (int i = 0; i < kButtons; ++i) {
        paint(i);
    }
}

int Toolbox::pressedTool() const {
    for (int i = 0; i < kButtons; ++i) {
        if (isPressed(i)) {
            return i;
        }
    }
    return -1;
}

void Toolbox::releaseTool(int index) {
    m_model.editing().toolCurr = -1;
    setTag(index, kPressed);
    Picture1_Click(index);
}

void Toolbox::releaseObjectTools() {
    EditingState& editing = m_model.editing();
    for (int i = kBallTool; i <= kShadowTool; ++i) {
        if (!isPressed(i)) {
            continue;
        }
        setTag(i, kReleased);
        paint(i);
        if (editing.toolCurr == i) {
            editing.toolCurr = -1;
        }
    }
}

void Toolbox::Picture1_Click(int index) {
    if (index < 0 || index >= kButtons) {
        return;
    }
    EditingState& editing = m_model.editing();
    for (int i = 0; i < kButtons; ++i) {
        if (i != index && isPressed(i)) {
            setTag(i, kReleased);
            paint(i);
        }
    }
    if (!isPressed(index)) {
        setTag(index, kPressed);
        editing.toolCurr = index;
    } else {
        setTag(index, kReleased);
        editing.toolCurr = -1;
    }
    paint(index);

    const bool pressed = isPressed(index);
    if (index == kColorTool) {
        // Pressing and releasing both ask; a cancelled dialog reports the
        // colour it opened with, and that colour is taken.
        const ColorAnswer answer = m_model.services().chooseColor(ColorRequest{m_dialogColor});
        m_dialogColor = answer.cancelled ? m_dialogColor : answer.color;
        m_model.state().colorLine = m_dialogColor;
    }
    if (index == kTextTool && pressed) {
        if (!addText()) {
            releaseTool(kTextTool);
        } else {
            editing.toolCurr = kTextTool;
        }
    }
    if (index == kBallTool && pressed) {
        addBall();
        editing.toolCurr = kBallTool;
    }
    if (index == kTriangleTool && pressed) {
        addTriangle();
        editing.toolCurr = kTriangleTool;
    }
    if (index == kShadowTool && pressed) {
        if (!addShadow()) {
            releaseTool(kShadowTool);
        } else {
            // The new shadow waits for its own first corner, whatever an
            // earlier, half-made one had reached.
            editing.shadowStarted = false;
            editing.toolCurr = kShadowTool;
        }
    }
    if (index == kEraserTool && pressed) {
        editing.toolCurr = kEraserTool;
    }
    if (isPressed(index)) {
        showStatus(index, false, 0, 0);
    }
}

} // namespace tf
