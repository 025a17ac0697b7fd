/*
 * Finds the blocks a blast takes by comparing column spans; it only reads the rows, and the caller
 * gets indices into them.
 */
#include "core/Blast.h"

namespace qf::core {

std::vector<BlastTarget> BlastPattern(const std::vector<BlastRow>& rows, const BlastRow& ownRow, int blockIndex,
                                      int width) {
  std::vector<BlastTarget> taken;
  // A bad index gives an empty list, without even the block itself.
  if (blockIndex < 0 || blockIndex >= static_cast<int>(ownRow.blocks.size())) return taken;
  const BlockSpan self = ownRow.blocks[static_cast<std::size_t>(blockIndex)];
  const int g = ownRow.y;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const BlastRow& row = rows[r];
    if (row.y != g - 1 && row.y != g + 1) continue;
    int sum = 0;
    for (const BlockSpan& b : row.blocks) sum += b.len;
    if (sum == width) continue;
    for (std::size_t i = 0; i < row.blocks.size(); ++i) {
      const BlockSpan& b = row.blocks[i];
      // The ends are exclusive: a blast at 2 of length 2 hits a block starting at 3, not one
      // starting at 4.
      if (b.x < self.x + self.len && b.x + b.len > self.x) taken.push_back({static_cast<int>(r), static_cast<int>(i)});
    }
  }
  for (std::size_t i = 0; i < ownRow.blocks.size(); ++i) {
    if (static_cast<int>(i) == blockIndex) continue;
    const BlockSpan& b = ownRow.blocks[i];
    // Touching means no gap: beside columns 2 and 3, a block starting at 4 or ending with column
    // 1.
    if (b.x == self.x + self.len || b.x + b.len == self.x) taken.push_back({BlastTarget::kOwnRow, static_cast<int>(i)});
  }
  taken.push_back({BlastTarget::kOwnRow, blockIndex});
  return taken;
}

}  // namespace qf::core
