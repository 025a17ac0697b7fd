#pragma once
// Points and levels: a clear of full rows, the closing stretch of the timed and counted modes,
// the blasts, and the level each score reaches.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/Cells.h"
#include "core/LevelCalc.h"
#include "core/Mode.h"

namespace qf::core {

// Scores are 32-bit and saturate: a clear at the top leaves the score at the top, never
// negative, so the round stays one that can be stored and resumed.
int AddPoints(int totalscore, std::int64_t points);

// How calrowscore sees a row by the sum of its block lengths.
enum class RowFill { Partial, Full, Empty };
RowFill RowFillOf(int cellSum, int lineblockwidth = kBoardWidth);
RowFill RowFillOf(const std::vector<BlockSpan>& blocks, int lineblockwidth = kBoardWidth);

// The closing stretch doubles every clear: Rush with 15 whole seconds or fewer left, Move with 5
// moves or fewer left. A mode whose counter is absent has no closing stretch.
bool IsClosingStretch(Mode mode, std::optional<int> timeLeft, std::optional<int> leftMoves);

struct ClearScore {
  int points = 0;  // basescore x rows x cancelLine x level, doubled in the closing stretch; at most INT_MAX
  int weight = 0;  // the multiplier shown: level, doubled in the closing stretch
  friend bool operator==(const ClearScore&, const ClearScore&) = default;
};
// The points of one calrowscore pass that cleared `rows` full rows.
ClearScore ClearPoints(int basescore, int rows, int cancelLine, int level, bool closingStretch);

// The points of a blast (a Flash block, the FengHuoLun prop) or of the gauge's clearing: every
// cell taken counts `level`.
std::int64_t BlastPoints(int cells, int level);

struct LevelStep {
  int level = 1;
  bool levelUp = false;
  friend bool operator==(const LevelStep&, const LevelStep&) = default;
};
// UpdateScoreAndLevel's rule: a score at or past the next threshold gains one level, at most
// one per call; a score past two thresholds gains the second at the next scoring.
LevelStep UpdateScoreAndLevel(int totalscore, int level);

// The progress within the current level, 0 at its threshold and 1 at the next, as the level
// indicator shows it (divided as real numbers).
float LevelProgress(int totalscore, int level);

}  // namespace qf::core
