#pragma once
// The body chooser (pBodyTool): a small panel of four buttons, one per body
// type, opened by a right press on a body figure's core. Like the earlier
// program's controls it keeps its target in tag texts: the panel's tag holds
// the side ("off" or "def"), the first button's tag the player's index as
// decimal text; both are empty while the chooser is closed. This object is the
// chooser's state and logic; BodyChooserPanel only shows it.

#include "document/element_lists.h"

#include <QPoint>

#include <functional>
#include <string>
#include <string_view>

namespace tf {

class BodyChooser {
public:
    // The panel's size and its buttons' places inside it, in pixels.
    static constexpr int kWidth = 105;
    static constexpr int kHeight = 33;
    static constexpr int kButtonSize = 20;
    static constexpr int kButtonTop = 4;
    static int buttonLeft(int button) { return 4 + 24 * (button - 1); } // button 1 to 4

    // Told whenever the chooser opens, moves or closes.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

    // Opens (or moves and re-targets) the chooser for player `index` of `side`
    // with its top-left corner at `at` in the main window's client area.
    void open(std::string_view side, int index, QPoint at);

    // A click on member `index`: 0 the panel itself (nothing happens), 1 to 4
    // the button of body type index - 1, which gives the chosen player that
    // body and closes the chooser. Returns true when the canvas needs a repaint
    // (every button click).
    bool pBodyTool_Click(int index, SceneLists& scene);

    bool visible() const { return m_visible; }
    QPoint position() const { return m_position; }
    const std::string& sideTag() const { return m_sideTag; }
    const std::string& indexTag() const { return m_indexTag; }

private:
    void close();
    void notify() const {
        if (m_changed) {
            m_changed();
        }
    }

    bool m_visible = false;
    QPoint m_position;
    std::string m_sideTag;
    std::string m_indexTag;
    std::function<void()> m_changed;
};

} // namespace tf
