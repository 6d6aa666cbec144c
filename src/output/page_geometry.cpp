#include "output/page_geometry.h"

#include "platform/rounding.h"

#include <algorithm>

namespace tf {

namespace {

// The quotient rounded up: the truncated quotient, plus one when a remainder
// is left.
int ceilDiv(int a, int b) {
    return a / b + (a % b != 0 ? 1 : 0);
}

} // namespace

bool isWideCourt(int court) {
    return court == 3 || court == 6 || court == 9;
}

PageGeometry pageGeometry(int sequences, int court, bool smallPictures, double pageW,
                          double pageH) {
    PageGeometry g;
    g.sequences = std::max(0, sequences);
    g.wide = isWideCourt(court);
    g.perRow = smallPictures ? (g.wide ? 2 : 3) : (g.wide ? 1 : 2);
    g.rowsPerPage = smallPictures ? 6 : 4;
    g.pictureRows = ceilDiv(g.sequences, g.perRow);
    g.totalRows = 2 * g.pictureRows;
    g.pages = ceilDiv(g.totalRows, g.rowsPerPage);
    g.pageW = pageW;
    g.pageH = pageH;
    g.lm = roundHalfEven(pageW / 100 * 6);
    g.tm = pageH / 100 * 5;
    const double free = pageW - 3.0 * g.lm;
    double w = free;
    if (!g.wide) {
        w = smallPictures ? free / 4 : free / 2;
    } else if (smallPictures) {
        w = free / 2;
    }
    g.cellW = roundHalfEven(w);
    g.cellH = roundHalfEven(g.cellW * (g.wide ? 0.547 : 0.916));
    return g;
}

int pageCount(int sequences, int court, bool smallPictures) {
    return pageGeometry(sequences, court, smallPictures, 0, 0).pages;
}

} // namespace tf
