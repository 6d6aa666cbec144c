/*
 * Gives a new drawing's players default places and builds or reloads sequence 1.
 * placeDefaultPlayers picks one of four layouts from the body type and the court width, and hands
 * each placed record to an optional painter. defaultPlace runs that layout on a scratch list to
 * find one index. initFirstFrame reloads a saved drawing, or places, paints and saves a new one.
 */
#include "document/first_sequence.h"

#include "document/sequence_store.h"

namespace tf {

namespace {

// Body figures on a half court stand in two columns of six, 50 pixels apart;
// the second column starts after the sixth player.
struct TwoColumns {
    float first;
    float second;
};

TwoColumns bodyColumns(Side side) {
    // Off columns stand at x 10 and 65, Def columns at x 300 and 245.
    return side == Side::Off ? TwoColumns{10, 10 + 50 + 5} : TwoColumns{300, 300 - 50 - 5};
}

bool validCourt(int court) {
    return court >= 1 && court <= 9;
}

} // namespace

void placeDefaultPlayers(int bodyType, int court, Side side, PlayerList& players,
                         const std::function<void(const PlayerRecord&)>& paint) {
    if (!validCourt(court)) {
        return;
    }
    const bool wide = isWideCourt(court);
    const bool bodies = bodyType == 1;
    const TwoColumns columns = bodyColumns(side);
    float x = columns.first;
    float y = 2;
    for (std::size_t k = 0; k < players.size(); ++k) {
        // A list holding only its reset entry returns here, before that entry is placed or
        // painted.
        if (!hasPlayers(players)) {
            return;
        }
        PlayerRecord& p = players[k];
        const float fk = static_cast<float>(k);
        if (bodies && !wide) {
            p.x = x;
            p.y = y;
            y += 50;
            // y runs 2, 52, ..., 252. After k = 5 the column switches and y wraps from 302 to 2,
            // so player 6 starts the second column at y 2.
            if (k >= 5) {
                x = columns.second;
            }
            if (y >= 300) {
                y = 2;
            }
        } else if (bodies) {
            p.x = 44 * fk;
            p.y = side == Side::Off ? 5 : 230;
        } else if (!wide) {
            p.x = side == Side::Off ? 10 : 324;
            p.y = 2 + 27 * fk;
        } else {
            p.x = 10 + 31 * fk;
            p.y = side == Side::Off ? 10 : 254;
        }
        if (paint) {
            paint(p);
        }
    }
}

std::optional<Point> defaultPlace(int bodyType, int court, Side side, int k) {
    if (!validCourt(court) || k < 0) {
        return std::nullopt;
    }
    PlayerRecord real;
    real.y = 0; // any record that counts as a player
    real.txt = "1";
    // The body layout carries x and y from one player to the next, so the list runs through
    // indices 0 to k and the last record holds player k's place.
    PlayerList players(static_cast<std::size_t>(k) + 1, real);
    placeDefaultPlayers(bodyType, court, side, players);
    return Point{players.back().x, players.back().y};
}

bool initFirstFrame(DrawingState& state, SceneLists& scene, SequenceStore& store,
                    const FirstFrameCanvas& canvas) {
    if (!state.newDrawing) {
        store.loadFrame(1);
        if (canvas.redrawPic) {
            canvas.redrawPic();
        }
        return true;
    }
    const auto painter = [&canvas](Rgb color, Rgb textColor) {
        return [&canvas, color, textColor](const PlayerRecord& p) {
            if (canvas.drawPlayer) {
                canvas.drawPlayer(p.x, p.y, color, p.txt, textColor);
            }
        };
    };
    placeDefaultPlayers(state.bodyType, state.court, Side::Off, scene.offPlayers,
                        painter(state.colorOff, state.colorOffFont));
    placeDefaultPlayers(state.bodyType, state.court, Side::Def, scene.defPlayers,
                        painter(state.colorDef, state.colorDefFont));
    // Saved once both sides are placed; the canvas is refreshed whether or not the save succeeded.
    const bool saved = store.saveFrame(1, false);
    if (canvas.refresh) {
        canvas.refresh();
    }
    return saved;
}

} // namespace tf
