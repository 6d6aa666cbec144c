#pragma once
// The geometry of the print-out's pages, all in points: how many sequences go
// in a row, how many rows a page holds, the margins and the size of a
// picture cell, for big or small pictures on a normal or a wide court.

namespace tf {

// The wide views of a full court (3, 6, 9) print in wide cells.
bool isWideCourt(int court);

struct PageGeometry {
    int sequences = 0;
    bool wide = false;
    int perRow = 2;      // pictures in a row
    int rowsPerPage = 4; // picture rows and notes rows alike
    int pictureRows = 0;
    int totalRows = 0; // picture row, notes row, picture row, ...
    int pages = 0;
    int lm = 0;    // left margin and the gap between columns
    double tm = 0; // top margin, where the title starts
    int cellW = 0; // picture width
    int cellH = 0; // picture height
    double pageW = 0;
    double pageH = 0;

    // Left edge of column c (from 1).
    int columnX(int c) const { return c == 1 ? lm : (cellW + lm) * (c - 1) + lm; }
};

// The geometry of a print-out of `sequences` sequences on a printable page of
// pageW x pageH points. Every rounding goes to the nearest integer, ties to
// even.
PageGeometry pageGeometry(int sequences, int court, bool smallPictures, double pageW, double pageH);

// The number of pages (0 without sequences).
int pageCount(int sequences, int court, bool smallPictures);

// The rows of the page grid start here on every page, with or without the header.
inline constexpr double kGridTop = 170;

} // namespace tf
