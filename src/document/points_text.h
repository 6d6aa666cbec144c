#pragma once
// The text of a list of points as the file stores it: "x,y," for each point,
// each coordinate as formatFloat writes it.
//
// A save writes every path again even when it did not change, and formatting
// its coordinates is most of a save's work. PointsTexts remembers the text of
// each path of one list together with the points it was made from, and gives
// it again while the points are the same bits (0 and -0, for example, are
// different texts), so the bytes are always those of a fresh formatting.

#include "document/records.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tf {

// Appends the text of pts to out.
void appendPoints(std::string& out, const std::vector<Point>& pts);

class PointsTexts {
public:
    // Appends the text of pts, the path at position index of its list, to out.
    void append(std::string& out, std::size_t index, const std::vector<Point>& pts);
    // Forgets the paths from position count on (the list has become shorter).
    void keepFirst(std::size_t count);

private:
    struct Entry {
        std::vector<Point> pts;
        std::string text;
    };
    std::vector<Entry> m_entries;
};

} // namespace tf
