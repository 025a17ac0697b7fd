/*
 * Works out the columns of a drag. The follow and the release both add the block's own column to
 * the targets and clamp to the extremes, so they share the same bounds.
 */
#include "core/FreeSpan.h"

#include <algorithm>

#include "core/Rounding.h"

namespace qf::core {

namespace {
bool Taken(const RowCells& cells, int c) { return c < 0 || c >= kBoardWidth || cells[static_cast<std::size_t>(c)] != 0; }
}  // namespace

std::vector<int> GetAvailableXs(const std::vector<BlockSpan>& row, int x, int len) {
  RowCells cells{};
  for (const BlockSpan& b : row) MarkCells(cells, b.x, b.len);
  std::vector<int> result;
  for (int i = x - 1; i >= 0 && !Taken(cells, i); --i) result.push_back(i);
  for (int k = 1;; ++k) {
    // For a block at 2 of length 2, k = 1 tests cell 4 and k = 2 cell 5; the board's edge counts
    // as taken, which ends the loop.
    if (Taken(cells, x + len + k - 1)) break;
    result.push_back(x + k);
  }
  return result;
}

std::vector<int> GetTargetXsExtend(const std::vector<int>& targetXs, float originPosX) {
  std::vector<int> ext = targetXs;
  ext.push_back(static_cast<int>(originPosX));
  return ext;
}

float DragFollowX(float pointerX, float offsetX, const std::vector<int>& targetXs, float originPosX) {
  const std::vector<int> ext = GetTargetXsExtend(targetXs, originPosX);
  // The list holds at least the own column, so both iterators can be dereferenced.
  const auto [lo, hi] = std::minmax_element(ext.begin(), ext.end());
  return std::clamp(pointerX - offsetX, static_cast<float>(*lo), static_cast<float>(*hi));
}

Release ReleaseColumn(float pointerX, float offsetX, const std::vector<int>& targetXs, float originPosX) {
  const int origin = static_cast<int>(originPosX);
  int t = RoundHalfEven(pointerX - offsetX);
  if (std::find(targetXs.begin(), targetXs.end(), t) != targetXs.end()) return {t, true};
  const std::vector<int> ext = GetTargetXsExtend(targetXs, originPosX);
  const auto [lo, hi] = std::minmax_element(ext.begin(), ext.end());
  // With targets 3 and 4 and origin 2, t = 6 becomes 4, a move; t = 1 becomes 2, no move.
  t = std::clamp(t, *lo, *hi);
  return {t, t != origin};
}

}  // namespace qf::core
