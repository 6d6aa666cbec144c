#pragma once
// Qt's pixel routines (fills, QPainter lines and shapes) run AVX code on
// machines that have it and return with the upper halves of the vector
// registers still in use. Until something clears them, every SSE instruction
// of ours waits on that state: our vectorised pixel loops then run at half
// speed or worse. settleVectorState() clears it (vzeroupper) where the CPU
// has AVX and does nothing elsewhere; the pixel loops call it before they
// start. It changes no value: vzeroupper touches only register halves that
// code built for plain x86-64 never reads.

namespace tf {

void settleVectorState();

// True where the CPU has AVX2 and the system enabled it: pixel loops built
// for it as well (integer work only, so every pixel is the same) take that
// road there and the plain x86-64 one elsewhere.
bool cpuHasAvx2();

} // namespace tf
