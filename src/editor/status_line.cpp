// The status line under the canvas: the pointer's position and a hint for the
// selected tool or for what the mouse is doing.

#include "editor/toolbox.h"

#include "editor/main_window_model.h"

#include <charconv>

namespace tf {

namespace {

// The shortest decimal text that reads back as the same value; whole values
// without a decimal point.
QString shortest(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return QString::fromLatin1(buffer, static_cast<int>(result.ptr - buffer));
}

} // namespace

QString Toolbox::statusLine(int tool, bool withXY, float x, float y) const {
    QString text;
    if (withXY) {
        text = QStringLiteral(" (") + shortest(x) + QLatin1Char(',') + shortest(y) +
               QStringLiteral(") -");
    }
    const UiLanguage& language = m_model.language();
    const EditingState& editing = m_model.editing();
    if (tool >= 0 && tool <= 4) {
        text += language.text(editing.checkCurve ? 24 : 23);
    } else if (tool >= 5 && tool <= 10) {
        text += language.text(25 + tool - 5);
    } else if (editing.checkCurve) {
        text += language.text(32);
    } else if (editing.dragBall != -1) {
        text += QStringLiteral("Click and hold on the ball to move it. ");
    } else if (editing.dragOff != -1 || editing.dragDef != -1) {
        text += QStringLiteral("Click and hold on the player's icon to move it. ");
    } else if (m_model.state().bodyType == 1 && editing.rotateHand != -1) {
        text += QStringLiteral("Click and hold on the player's hand to rotate it. ");
    } else {
        text += language.text(31);
    }
    return text;
}

void Toolbox::showStatus(int tool, bool withXY, float x, float y) {
    m_model.setStatusText(statusLine(tool, withXY, x, y));
}

} // namespace tf
