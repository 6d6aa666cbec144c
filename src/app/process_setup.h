#pragma once
// What the process sets up before its first window.

namespace tf {

// A write beyond the file-size limit (ulimit -f) raises SIGXFSZ, which ends
// the program on the spot by default. Ignored, the write fails with "File too
// large" instead, and the failure is reported as a full disk is.
void ignoreFileSizeSignal();

} // namespace tf
