#pragma once
// The blast of a Flash block (and of the FengHuoLun prop): the blocks it takes with it.
#include <vector>

#include "core/Cells.h"

namespace qf::core {

// One row of the board as the blast sees it: its rounded y and its blocks in child order.
struct BlastRow {
  int y = 0;
  std::vector<BlockSpan> blocks;
};

// A block taken by the blast: the index of its row in the board's rows, or kOwnRow for the
// blasting block's own row, and its index among that row's blocks.
struct BlastTarget {
  static constexpr int kOwnRow = -1;
  int row = kOwnRow;
  int block = 0;
  friend bool operator==(const BlastTarget&, const BlastTarget&) = default;
};

// BlastPattern: first, for every row of `rows` (the board, top row first) standing just below
// or just above the own row, unless it is full (its lengths sum to `width`; it clears by
// itself), the blocks overlapping the blasting block's columns; then the blocks of the own row
// touching either end of it; last the blasting block itself.
std::vector<BlastTarget> BlastPattern(const std::vector<BlastRow>& rows, const BlastRow& ownRow, int blockIndex,
                                      int width = kBoardWidth);

}  // namespace qf::core
