#pragma once
// Where each court view lives in the line-art strips and how large the canvas
// is for it. Courts 3, 6 and 9 are the wide (full-court) views, 1, 2, 4, 5, 7
// and 8 the narrow ones; any other value is a court without line art.

#include <optional>

namespace tf {

// Drawing area inside the one-pixel frame of the canvas's outer size
// (363 x 332 narrow, 532 x 295 wide) when the background is a plain colour.
constexpr int kNarrowCanvasWidth = 361;
constexpr int kNarrowCanvasHeight = 330;
constexpr int kWideCanvasWidth = 530;
constexpr int kWideCanvasHeight = 293;

struct CourtCell {
    bool wide = false; // strip "picTbig" / "picTbigBlack", else "picT" / "picTblack"
    int sourceY = 0;
    int width = 0;
    int height = 0;
};

// The cell of a court view; none for a value outside 1 to 9.
constexpr std::optional<CourtCell> courtCellOf(int court) {
    switch (court) {
    case 1:
        return CourtCell{false, 0, 360, 330};
    case 2:
        return CourtCell{false, 330, 360, 330};
    case 4:
        return CourtCell{false, 660, 360, 330};
    case 5:
        return CourtCell{false, 990, 360, 330};
    case 7:
        return CourtCell{false, 1320, 360, 330};
    case 8:
        return CourtCell{false, 1650, 360, 330};
    case 3:
        return CourtCell{true, 0, 530, 290};
    case 6:
        return CourtCell{true, 290, 530, 290};
    case 9:
        return CourtCell{true, 580, 530, 290};
    default:
        return std::nullopt;
    }
}

} // namespace tf
