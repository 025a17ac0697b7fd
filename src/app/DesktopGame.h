#pragma once
// `quillfall` in a window: the real clock, the SQLite store in the user's data folder, the
// pointer from mouse or touch, and the draw list painted at the display's rate.
#include "app/Options.h"

namespace qf {

// Returns the process exit code.
int RunDesktop(const Options& options);

}  // namespace qf
