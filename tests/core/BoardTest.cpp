// The plain board the simulator plays on: its gravity lands every block where the mapdict's
// sweeps do, in the order the scene's landings leave them; rows come and go as the board's do.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/Board.h"
#include "core/Gravity.h"

namespace qf::coretest {
namespace {

using core::Block;
using core::Board;
using core::BoardRow;

BoardRow RowOf(std::initializer_list<std::pair<int, int>> blocks) {
  BoardRow r;
  for (auto [x, len] : blocks) r.Append(Block{static_cast<std::int8_t>(x), static_cast<std::int8_t>(len)});
  return r;
}

// PushBottom puts each row under those already there, so the list is pushed in reverse and its
// first entry ends up as row 0.
Board BoardOf(std::initializer_list<BoardRow> bottomUp) {
  Board b;
  std::vector<BoardRow> rows(bottomUp);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) b.PushBottom(*it);
  return b;
}

// The board as the scene's rebuild would file it, solved by the mapdict's own sweeps.
std::vector<std::vector<int>> TargetsBySweeps(const Board& b) {
  core::GravityBoard g;
  // Rows go in from the top down, and TargetRows answers in the order the records were added. The
  // loop that fills out must walk the board the same way, or the targets would go to the wrong
  // blocks.
  for (int y = b.rows() - 1; y >= 0; --y) {
    const int row = g.AddRow(std::to_string(y));
    for (int i = 0; i < b.row(y).count; ++i) {
      const Block& k = b.row(y).blocks[static_cast<std::size_t>(i)];
      // Blocks of one row start at different columns, so row and column make the name unique, and
      // the lookup of a target by name can't hit another block.
      const std::string name = std::to_string(y) + "_" + std::to_string(k.x) + "_" + std::to_string(y);
      g.AddRecord(row, Blockinfo{y, k.x, y, k.len, "Green", name, false});
    }
  }
  g.BlockReferer();
  const std::vector<int> t = g.TargetRows();
  std::vector<std::vector<int>> out(static_cast<std::size_t>(b.rows()));
  std::size_t k = 0;
  for (int y = b.rows() - 1; y >= 0; --y)
    for (int i = 0; i < b.row(y).count; ++i) out[static_cast<std::size_t>(y)].push_back(t[k++]);
  return out;
}

TEST(CoreBoard, FallLandsEveryBlockWhereTheSweepsOfTheMapdictDo) {
  std::mt19937 rng(11);
  for (int trial = 0; trial < 3000; ++trial) {
    Board b;
    const int rows = std::uniform_int_distribution<int>(1, 10)(rng);
    for (int y = 0; y < rows; ++y) {
      BoardRow r;
      // x moves on by len whether or not the block is kept, so blocks never overlap and skipped
      // ones leave gaps. A length that would pass column 8 ends the row, which may stay empty.
      for (int x = 0; x < 8;) {
        const int len = std::uniform_int_distribution<int>(1, 4)(rng);
        if (x + len > 8) break;
        if (std::uniform_int_distribution<int>(0, 99)(rng) < 55) r.Append(Block{static_cast<std::int8_t>(x), static_cast<std::int8_t>(len)});
        x += len;
      }
      b.PushBottom(r);
    }
    const auto targets = TargetsBySweeps(b);
    // Where each block should end: row by the sweeps, identified by its cells and origin.
    std::vector<std::vector<std::pair<int, int>>> expected(static_cast<std::size_t>(rows));
    int falling = 0;
    for (int y = 0; y < rows; ++y)
      for (int i = 0; i < b.row(y).count; ++i) {
        const int t = targets[static_cast<std::size_t>(y)][static_cast<std::size_t>(i)];
        expected[static_cast<std::size_t>(t)].push_back({b.row(y).blocks[static_cast<std::size_t>(i)].x, b.row(y).blocks[static_cast<std::size_t>(i)].len});
        // A block counts once however many rows it drops, and Fall has to return the same count.
        if (t != y) ++falling;
      }
    Board fallen = b;
    ASSERT_EQ(fallen.Fall(), falling) << "trial " << trial;
    for (int y = 0; y < rows; ++y) {
      std::vector<std::pair<int, int>> got;
      for (int i = 0; i < fallen.row(y).count; ++i) got.push_back({fallen.row(y).blocks[static_cast<std::size_t>(i)].x, fallen.row(y).blocks[static_cast<std::size_t>(i)].len});
      auto want = expected[static_cast<std::size_t>(y)];
      // Both lists are sorted because only the landing row matters here; the order inside a row is
      // pinned by the next test.
      std::sort(got.begin(), got.end());
      std::sort(want.begin(), want.end());
      ASSERT_EQ(got, want) << "trial " << trial << ", row " << y;
    }
    EXPECT_EQ(fallen.Fall(), 0) << "a settled board stays put";
  }
}

TEST(CoreBoard, LandedBlocksFollowTheRowsOwnInTheOrderTheirFallsBegan) {
  // Row 0 has gaps at 0-1 and 6-7; a block from row 2 (walked first, top down) and one from
  // row 1 both land there.
  Board b = BoardOf({RowOf({{2, 4}}), RowOf({{6, 2}}), RowOf({{0, 2}})});
  EXPECT_EQ(b.Fall(), 2);
  // Fall moves blocks but keeps the emptied rows, so the height stays 3.
  ASSERT_EQ(b.rows(), 3);
  ASSERT_EQ(b.row(0).count, 3);
  EXPECT_EQ(b.row(0).blocks[0].x, 2) << "the row's own block first";
  // Sweeps from the bottom would append the block at 6 first, as it needs only one step. The board
  // goes by starting row from the top, so 0 comes before 6.
  EXPECT_EQ(b.row(0).blocks[1].x, 0) << "then the block from the higher row";
  EXPECT_EQ(b.row(0).blocks[2].x, 6);
  EXPECT_EQ(b.row(1).count, 0);
  EXPECT_EQ(b.row(2).count, 0);
}

TEST(CoreBoard, RemovedRowsLetTheRowsAboveDropAndNewRowsEnterAtTheBottom) {
  Board b = BoardOf({RowOf({{0, 1}}), RowOf({{1, 1}}), RowOf({{2, 1}}), RowOf({{3, 1}})});
  // Bit y of the mask stands for row y: 0b0101 takes rows 0 and 2, and the old rows 1 and 3 close
  // up as rows 0 and 1.
  b.RemoveRows(0b0101);
  ASSERT_EQ(b.rows(), 2);
  EXPECT_EQ(b.row(0).blocks[0].x, 1);
  EXPECT_EQ(b.row(1).blocks[0].x, 3);
  ASSERT_TRUE(b.PushBottom(RowOf({{7, 1}})));
  EXPECT_EQ(b.row(0).blocks[0].x, 7);
  EXPECT_EQ(b.row(2).blocks[0].x, 3);
  for (int i = b.rows(); i < Board::kCapacity; ++i) ASSERT_TRUE(b.PushBottom(BoardRow{}));
  EXPECT_FALSE(b.PushBottom(BoardRow{})) << "a full board takes no more rows and says so";
}

TEST(CoreBoard, DescriptorsLayOutTheirBlocksAfterTheirGaps) {
  // A 0 is a gap of one cell and any other number a block of that length: gap at 0, block at 1-2,
  // block at 3, gap at 4, block at 5-7, eight cells in all.
  const BoardRow r = core::RowOfDescriptor({0, 2, 1, 0, 3});
  ASSERT_EQ(r.count, 3);
  EXPECT_EQ(r.blocks[0], (Block{1, 2}));
  EXPECT_EQ(r.blocks[1], (Block{3, 1}));
  EXPECT_EQ(r.blocks[2], (Block{5, 3}));
  EXPECT_EQ(r.cells(), 6);
  // Bit x is column x, so only bits 0 and 4, the two gaps, are clear.
  EXPECT_EQ(r.mask(), 0b11101110u);
}

}  // namespace
}  // namespace qf::coretest
