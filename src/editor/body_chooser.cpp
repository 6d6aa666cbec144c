#include "editor/body_chooser.h"

#include <charconv>

namespace tf {

namespace {

constexpr int kLastPlayer = 11;

// The number a tag text starts with, as the earlier program's Val read it for
// the tags it wrote itself (plain decimal); -1 for a tag holding no number.
int tagNumber(const std::string& tag) {
    int value = -1;
    const auto [end, error] = std::from_chars(tag.data(), tag.data() + tag.size(), value);
    (void)end;
    return error == std::errc() ? value : -1;
}

} // namespace

void BodyChooser::open(std::string_view side, int index, QPoint at) {
    m_position = at;
    m_sideTag = std::string(side);
    m_indexTag = std::to_string(index);
    m_visible = true;
    notify();
}

bool BodyChooser::pBodyTool_Click(int index, SceneLists& scene) {
    if (index < 1 || index > 4) {
        return false;
    }
    const int player = tagNumber(m_indexTag);
    if (player >= 0 && player <= kLastPlayer && (m_sideTag == "off" || m_sideTag == "def")) {
        PlayerList& players = m_sideTag == "off" ? scene.offPlayers : scene.defPlayers;
        // A player that left the list since the chooser opened (another
        // sequence was shown) is not brought back.
        if (static_cast<std::size_t>(player) < players.size()) {
            players[static_cast<std::size_t>(player)].body = static_cast<std::int16_t>(index - 1);
        }
    }
    close();
    return true;
}

void BodyChooser::close() {
    m_visible = false;
    m_sideTag.clear();
    m_indexTag.clear();
    notify();
}

} // namespace tf
