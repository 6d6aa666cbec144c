#include "editor/body_figure_editing.h"

#include "gx/body_orientation.h"
#include "platform/rounding.h"

#include <cmath>
#include <cstdlib>

namespace tf {

namespace {

constexpr int kCell = 50;
constexpr int kCentre = 25;
constexpr int kStepDegrees = 15;
constexpr int kLastPlayer = 11;
// The earlier program's value of pi, which its stored angles reflect.
constexpr double kPi = 3.14;

struct CoreRect {
    int left, right, top, bottom; // rx from left to right, ry from top to bottom
};

// By base quarter (0, 90, 180, 270) and step (15 to 90 degrees into the
// quarter): the body's rectangle in the figure's cell.
// clang-format off
constexpr CoreRect kCore[4][6] = {
    //  15                30                45                60                75                90
    {{15, 29, 19, 34}, {15, 30, 19, 34}, {14, 30, 22, 36}, {15, 31, 21, 37}, {15, 31, 20, 36}, {17, 32, 20, 35}},
    {{18, 33, 21, 36}, {17, 32, 20, 35}, {20, 34, 20, 35}, {18, 34, 20, 36}, {17, 33, 20, 36}, {18, 33, 18, 33}},
    {{20, 35, 18, 33}, {18, 33, 18, 33}, {18, 33, 18, 32}, {17, 33, 17, 33}, {15, 31, 16, 32}, {17, 32, 15, 30}},
    {{16, 32, 16, 31}, {16, 31, 17, 32}, {16, 29, 18, 33}, {14, 30, 18, 34}, {13, 29, 18, 34}, {15, 35, 19, 34}},
};
// clang-format on

const PlayerRecord* playerAt(const SceneLists& scene, std::string_view side, int i) {
    const PlayerList& players = playersOfSide(scene, side);
    if (i < 0 || static_cast<std::size_t>(i) >= players.size()) {
        return nullptr;
    }
    return &players[static_cast<std::size_t>(i)];
}

} // namespace

const PlayerList& playersOfSide(const SceneLists& scene, std::string_view side) {
    return side == "off" ? scene.offPlayers : scene.defPlayers;
}

PlayerList& playersOfSide(SceneLists& scene, std::string_view side) {
    return side == "off" ? scene.offPlayers : scene.defPlayers;
}

int hitTestBody(const PlayerRecord& player, int mx, int my) {
    const int x = roundHalfEven16(player.x);
    const int y = roundHalfEven16(player.y);
    if (mx < x || mx > x + kCell || my < y || my > y + kCell) {
        return kBodyOutside;
    }
    const int rx = mx - x;
    const int ry = my - y;
    const gx::BodyOrientation o = gx::bodyOrientation(player.angle);
    const CoreRect& core = kCore[o.base / 90][o.step];
    const bool onCore = rx >= core.left && rx <= core.right && ry >= core.top && ry <= core.bottom;
    return onCore ? kBodyCore : kBodyHand;
}

int hitTestBody(const SceneLists& scene, std::string_view side, int i, int mx, int my) {
    const PlayerRecord* player = playerAt(scene, side, i);
    return player ? hitTestBody(*player, mx, my) : kBodyOutside;
}

int angleFromPlayer(const PlayerRecord& player, int mx, int my) {
    const int cx = roundHalfEven16(player.x) + kCentre;
    const int cy = roundHalfEven16(player.y) + kCentre;
    const int dx = mx - cx;
    const int dy = my - cy; // grows downwards
    if (dx == 0) {
        return dy > 0 ? 270 : 90;
    }
    const double ratio = std::abs(static_cast<double>(dy) / static_cast<double>(dx));
    const int a = roundHalfEven(std::atan(ratio) * 180.0 / kPi);
    if (dx > 0 && dy < 0) {
        return a;
    }
    if (dx < 0 && dy <= 0) {
        return 180 - a;
    }
    if (dx < 0) {
        return 180 + a;
    }
    return 360 - a;
}

int angleFromPlayer(const SceneLists& scene, std::string_view side, int i, int mx, int my) {
    const PlayerRecord* player = playerAt(scene, side, i);
    return player ? angleFromPlayer(*player, mx, my) : 0;
}

PlayerRecord* turnedPlayer(EditingState& editing, SceneLists& scene) {
    const int hand = editing.rotateHand;
    std::string_view side;
    int i = 0;
    if (hand >= 100 && hand <= 199) {
        side = "off";
        i = hand - 100;
    } else if (hand >= 200 && hand <= 299) {
        side = "def";
        i = hand - 200;
    } else {
        editing.rotateHand = -1;
        return nullptr;
    }
    if (i > kLastPlayer) {
        i = 0;
    }
    PlayerList& players = playersOfSide(scene, side);
    if (static_cast<std::size_t>(i) >= players.size()) {
        return nullptr;
    }
    return &players[static_cast<std::size_t>(i)];
}

int turnedAngle(int angle, int steps) {
    if (angle >= 360 || angle < 0) {
        angle = 0;
    }
    angle += kStepDegrees * steps;
    if (angle >= 360 || angle <= -360) {
        return 0;
    }
    return angle < 0 ? angle + 360 : angle;
}

bool turnHand(EditingState& editing, SceneLists& scene, float x, float y) {
    PlayerRecord* player = turnedPlayer(editing, scene);
    if (player == nullptr) {
        return false;
    }
    const int a = angleFromPlayer(*player, roundHalfEven16(x), roundHalfEven16(y));
    const int reference = editing.handAngle;
    const int steps = roundHalfEven(static_cast<double>(a - reference) / kStepDegrees);
    if (steps == 0) {
        return false;
    }
    editing.handAngle = reference + kStepDegrees * steps;
    player->angle = static_cast<std::int16_t>(turnedAngle(player->angle, steps));
    return true;
}

} // namespace tf
