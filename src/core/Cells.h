#pragma once
// A block as the rules see it on a row: the column of its first cell and its length.
#include <algorithm>
#include <array>
#include <cstdint>

namespace qf::core {

inline constexpr int kBoardWidth = 8;

struct BlockSpan {
  int x = 0;
  int len = 1;
  friend bool operator==(const BlockSpan&, const BlockSpan&) = default;
};

// 1 for each occupied cell of an 8-cell row, 0 otherwise.
using RowCells = std::array<int, kBoardWidth>;

// Marks the cells x ... x + len - 1 of one block; cells outside the row are not recorded.
inline void MarkCells(RowCells& cells, int x, int len) {
  const std::int64_t to = std::min<std::int64_t>(static_cast<std::int64_t>(x) + len, kBoardWidth);
  for (std::int64_t c = std::max(x, 0); c < to; ++c) cells[static_cast<std::size_t>(c)] = 1;
}

}  // namespace qf::core
