#include <gtest/gtest.h>

#include "scenes/look/LookFixture.h"

namespace qf::test {
namespace {

// A board filled to the top, every row a different cut of its eight cells.
TEST_F(LookFixture, FullBoardDrawsEveryBlockOnItsCellsCheaply) {
  Enter(Mode::Rush);
  const std::vector<std::vector<int>> cuts = {{1, 2, 3, 2}, {4, 4}, {2, 2, 2, 2}, {3, 1, 4}, {1, 1, 1, 1, 4},
                                              {2, 3, 3},    {4, 1, 3}, {1, 3, 1, 3}, {2, 4, 2}, {1, 1, 2, 2, 1, 1}};
  const DrawList before = Draw();
  struct Placed {
    int col, row, len;
  };
  std::vector<Placed> placed;
  int k = 0;
  for (int row = 0; row < 10; ++row) {
    int col = 0;
    for (int len : cuts[static_cast<std::size_t>(row)]) {
      const ShapeColor c = static_cast<ShapeColor>(k++ % 6);
      ASSERT_NE(PlaceBlock(k % 3, c, len, static_cast<float>(col), static_cast<float>(row)), nullptr);
      placed.push_back({col, row, len});
      col += len;
    }
    ASSERT_EQ(col, 8);
  }
  Seconds(1.2);  // every block idle, blinking at its own moments
  const DrawList after = Draw();
  const Inserted run = InsertedRun(before, after);

  // Each block's silhouette (an unstroked rounded rect) lies on its own cells within the gap.
  const float gap = kBlockGap * kRefCell;
  for (const Placed& p : placed) {
    const Box cells = RefCells(static_cast<float>(p.col), static_cast<float>(p.row), static_cast<float>(p.len));
    int found = 0;
    for (const DrawCmd& d : run.cmds)
      if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke == 0 && d.x >= cells.x - 0.5f &&
          d.x <= cells.x + gap && std::fabs(d.x + d.w - (cells.right() - (d.x - cells.x))) < 0.5f &&
          d.y >= cells.y - 0.5f && d.y <= cells.y + gap && d.y + d.h <= cells.bottom() + 0.5f &&
          d.y + d.h >= cells.bottom() - gap)
        ++found;
    EXPECT_EQ(found, 1) << "block at " << p.col << "," << p.row;
  }
  // The whole board stays a small list: a block is a handful of shapes, not a per-pixel job.
  EXPECT_LE(run.cmds.size(), placed.size() * 16);
}

}  // namespace
}  // namespace qf::test
