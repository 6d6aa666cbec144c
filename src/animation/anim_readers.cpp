#include "animation/anim_readers.h"

#include "document/list_tokens.h"

#include <optional>
#include <string>

namespace tf {

void loadFramePlayers(const ProfileAccess& file, int n, Side side, PlayerList& list) {
    readPlayers(file, n, side, list);
}

void loadFrameCurves(const ProfileAccess& file, int n, Side side, CurveList& list) {
    clearCurves(list);
    readPaths(file, n, sidePrefix(side), kMaxPlayers - 1, list);
}

void loadFrameBalls(const ProfileAccess& file, int n, PlayerList& list) {
    const std::vector<std::string> values = readObjectValues(file, n, "Ball");
    for (std::size_t i = 0; i < values.size(); ++i) {
        PlayerRecord ball;
        ball.txt = std::to_string(i);
        int field = 0;
        for (std::string_view token : listTokens(values[i])) {
            std::optional<double> v = numericToken(token);
            if (!v) {
                continue;
            }
            ++field;
            if (field == 1) {
                ball.x = toCoordinate(*v);
            } else if (field == 2) {
                ball.y = toCoordinate(*v);
            } else {
                break;
            }
        }
        if (field == 0) {
            continue; // a value without a number gives no ball
        }
        // A ball with only an x stands at y 0, where the editor shows it.
        if (field == 1) {
            ball.y = 0;
        }
        if (i == 0) {
            list.assign(1, ball);
        } else {
            list.push_back(ball);
        }
    }
}

void loadFrameBallCurves(const ProfileAccess& file, int n, std::string_view kind, CurveList& list) {
    if (kind != "Ball") {
        return;
    }
    readPaths(file, n, "ball", kMaxBallOwner, list);
}

} // namespace tf
