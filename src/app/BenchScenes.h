#pragma once
// The scenes the paint figures are measured on, shared by `quillfall --bench frame` and the
// Google Benchmark program bench/bench_paint: a full Classic board, and the two popups a
// round may show at once over it.
#include <string>

namespace qf {

class Engine;

// The driver's start command for a round on a full ten-row board (some gifts, a Flash block
// here and there, a best score stored).
std::string FullBoardStart();
// Puts up the resurrection card (with its dark backdrop) and the level-up banner, kept up
// until hidden; returns their names, or an empty string when the scene has no popups.
std::string ShowTwoPopups(Engine& engine);

}  // namespace qf
