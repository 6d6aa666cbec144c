#pragma once
// The wooden floor behind the courts: maple boards laid along the court's
// length, in strips of staggered boards.

#include <QImage>

#include <cstdint>

namespace artgen {

// boardWidth is the strip width in pixels; boards run top to bottom when
// vertical, else left to right.
QImage parquet(int width, int height, bool vertical, int boardWidth, std::uint64_t seed);

} // namespace artgen
