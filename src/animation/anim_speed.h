#pragma once
// The speed box's texts "1" (slowest) to "9" (fastest) and the clock interval
// each stands for.

#include <QString>

#include <optional>

namespace tf {

// The interval in milliseconds for the exact texts "1" to "9"; 0 (no ticks)
// for any other text.
int speedInterval(const QString& text);

// The speed a text stands for: its numeric value rounded to a whole number
// (half to even) when that lies in 1 to 9; none for any other text (empty,
// not a number, out of range).
std::optional<int> speedValue(const QString& text);

// The numeric value of a text as the speed buttons read it: the leading
// number, 0 when there is none.
double speedNumber(const QString& text);

} // namespace tf
