#pragma once
// Where a dragged block may go: the free columns beside it in its own row, the bounds of the
// slide, and the column a release lands on.
#include <vector>

#include "core/Cells.h"

namespace qf::core {

// GetAvailableXs: the columns the block at `x` of length `len` can be moved to, given every
// block of its row (itself included). Leftward first, from x - 1 down to the first taken cell,
// then rightward x + 1, x + 2 ... while the cell the shifted block would newly cover is free.
// Cells outside the board count as taken, so a block standing off the board gets no column
// beyond its edge.
std::vector<int> GetAvailableXs(const std::vector<BlockSpan>& row, int x, int len);

// GetTargetXsExtend: the targets followed by the block's own column, the integer part of its x
// at the press (truncated toward zero).
std::vector<int> GetTargetXsExtend(const std::vector<int>& targetXs, float originPosX);

// The x of a held block following the pointer: pointer minus the grip offset, clamped to the
// smallest and largest column of the extended targets. The slide is continuous.
float DragFollowX(float pointerX, float offsetX, const std::vector<int>& targetXs, float originPosX);

struct Release {
  int column = 0;     // where the block is put down
  bool move = false;  // true when the drop is a move (a turn starts); false puts it back
};

// The column of a release: pointer minus the grip offset, halves to even. A column among the
// targets is a move; any other is clamped into the extended targets, and a clamped column equal
// to the block's own is no move.
Release ReleaseColumn(float pointerX, float offsetX, const std::vector<int>& targetXs, float originPosX);

}  // namespace qf::core
