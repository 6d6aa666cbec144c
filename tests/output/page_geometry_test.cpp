#include "output/page_geometry.h"

#include <gtest/gtest.h>

namespace tf {
namespace {

TEST(PageGeometry, PageCounts) {
    const struct {
        int sequences, court;
        bool small;
        int perRow, pictureRows, totalRows, pages;
    } cases[] = {
        {5, 1, false, 2, 3, 6, 2},                                  // big, normal
        {7, 1, true, 3, 3, 6, 1},                                   // small, normal
        {3, 3, false, 1, 3, 6, 2},                                  // big, wide
        {0, 1, false, 2, 0, 0, 0},                                  // no sequences
        {0, 9, true, 2, 0, 0, 0},                                   //
        {4, 2, false, 2, 2, 4, 1},                                  // exactly one page
        {9, 4, true, 3, 3, 6, 1},                                   //
        {10, 4, true, 3, 4, 8, 2},                                  //
        {6, 6, true, 2, 3, 6, 1},                                   // small, wide
        {100, 1, false, 2, 50, 100, 25}, {1, 0, false, 2, 1, 2, 1}, // no court type: a normal court
        {2, 10, true, 3, 1, 2, 1},                                  //
    };
    for (const auto& c : cases) {
        const PageGeometry g = pageGeometry(c.sequences, c.court, c.small, 575, 822);
        EXPECT_EQ(g.perRow, c.perRow) << c.sequences << " " << c.court;
        EXPECT_EQ(g.pictureRows, c.pictureRows) << c.sequences << " " << c.court;
        EXPECT_EQ(g.totalRows, c.totalRows) << c.sequences << " " << c.court;
        EXPECT_EQ(g.pages, c.pages) << c.sequences << " " << c.court;
        EXPECT_EQ(pageCount(c.sequences, c.court, c.small), c.pages);
        EXPECT_EQ(g.rowsPerPage, c.small ? 6 : 4);
    }
}

TEST(PageGeometry, CellsAndMarginsRoundToEven) {
    const struct {
        double w, h;
        int court;
        bool small;
        int lm;
        double tm;
        int cellW, cellH;
        int x2, x3;
    } cases[] = {
        // A4 printable area: lm 34.5 -> 34; (575 - 102) / 2 = 236.5 -> 236.
        {575, 822, 1, false, 34, 41.1, 236, 216, 304, 574},
        {575, 822, 1, true, 34, 41.1, 118, 108, 186, 338}, // a quarter, not a third
        {575, 822, 3, false, 34, 41.1, 473, 259, 541, 1048},
        {575, 822, 3, true, 34, 41.1, 236, 129, 304, 574},
        // Letter printable area: lm 35.52 -> 36; (592 - 108) / 2 = 242; 242 x 0.916 = 221.67.
        {592, 772, 2, false, 36, 38.6, 242, 222, 314, 592},
        {592, 772, 9, false, 36, 38.6, 484, 265, 556, 1076},
    };
    for (const auto& c : cases) {
        const PageGeometry g = pageGeometry(5, c.court, c.small, c.w, c.h);
        EXPECT_EQ(g.lm, c.lm) << c.w << " " << c.court << " " << c.small;
        EXPECT_DOUBLE_EQ(g.tm, c.tm);
        EXPECT_EQ(g.cellW, c.cellW) << c.w << " " << c.court << " " << c.small;
        EXPECT_EQ(g.cellH, c.cellH) << c.w << " " << c.court << " " << c.small;
        EXPECT_EQ(g.columnX(1), c.lm);
        EXPECT_EQ(g.columnX(2), c.x2);
        EXPECT_EQ(g.columnX(3), c.x3);
    }
}

} // namespace
} // namespace tf
