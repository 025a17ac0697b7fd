// The bots: the moves they may choose among are exactly the board's, and each picks as it says.
#include <gtest/gtest.h>

#include <random>

#include "balance/Bots.h"
#include "core/FreeSpan.h"

namespace qf::balancetest {
namespace {

using balance::Move;
using core::Block;
using core::Board;
using core::BoardRow;

// Builds zero to nine rows by walking x from left to right. Each step draws a length of 1 to 4 and
// places a block there 60 times in 100, otherwise leaving a gap of that length. Since x moves on
// either way, blocks never overlap and stand in ascending x.
Board RandomBoard(std::mt19937& rng) {
  Board b;
  const int rows = std::uniform_int_distribution<int>(0, 9)(rng);
  for (int y = 0; y < rows; ++y) {
    BoardRow r;
    for (int x = 0; x < 8;) {
      const int len = std::uniform_int_distribution<int>(1, 4)(rng);
      // A length that would pass the eighth cell ends the row: at x 6 a draw of 3 leaves cells 6
      // and 7 empty.
      if (x + len > 8) break;
      if (std::uniform_int_distribution<int>(0, 99)(rng) < 60) r.Append(Block{static_cast<std::int8_t>(x), static_cast<std::int8_t>(len)});
      x += len;
    }
    b.PushBottom(r);
  }
  return b;
}

TEST(Bots, LegalMovesAreTheFreeSpansOfEveryBlock) {
  std::mt19937 rng(5);
  // Shared by all trials, so LegalMoves has to replace what the vector held, not add to it.
  std::vector<Move> moves;
  for (int trial = 0; trial < 2000; ++trial) {
    const Board b = RandomBoard(rng);
    std::vector<Move> want;
    for (int y = 0; y < b.rows(); ++y) {
      std::vector<core::BlockSpan> spans;
      for (int i = 0; i < b.row(y).count; ++i) spans.push_back({b.row(y).blocks[static_cast<std::size_t>(i)].x, b.row(y).blocks[static_cast<std::size_t>(i)].len});
      for (int i = 0; i < b.row(y).count; ++i)
        for (int x : core::GetAvailableXs(spans, spans[static_cast<std::size_t>(i)].x, spans[static_cast<std::size_t>(i)].len)) want.push_back({y, i, x});
    }
    balance::LegalMoves(b, moves);
    // Vector equality also fixes the order: by row, then block index, then the order
    // GetAvailableXs gives.
    ASSERT_EQ(moves, want) << "trial " << trial;
  }
}

Board TwoWays() {
  // Row 0 misses its cell 4. The 1-block of row 1 can drop into it and clear row 0; the 2-block
  // of row 2 can only slide.
  Board b;
  BoardRow top, mid, bottom;
  top.Append(Block{0, 2});
  mid.Append(Block{3, 1});
  bottom.Append(Block{0, 4});
  bottom.Append(Block{5, 3});
  // Each push goes beneath the rows already there, so the row pushed last becomes row 0.
  b.PushBottom(top);
  b.PushBottom(mid);
  b.PushBottom(bottom);
  return b;
}

TEST(Bots, GreedyAndLookaheadTakeTheClearingMoveAndRandomStaysLegal) {
  const Board b = TwoWays();
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    balance::SimRng rng(seed);
    const auto greedy = balance::ChooseMove(balance::BotKind::Greedy, b, {1, 0, 1, 0, 1, 0, 1, 0}, rng);
    ASSERT_TRUE(greedy);
    // Row 1, block 0, to x 4: the block falls into the gap between the 4-block and the 3-block,
    // and 4 + 1 + 3 fills all eight cells.
    EXPECT_EQ(*greedy, (Move{1, 0, 4}));
    const auto look = balance::ChooseMove(balance::BotKind::Lookahead, b, {1, 0, 1, 0, 1, 0, 1, 0}, rng);
    ASSERT_TRUE(look);
    EXPECT_EQ(*look, (Move{1, 0, 4}));
    const auto random = balance::ChooseMove(balance::BotKind::Random, b, {}, rng);
    ASSERT_TRUE(random);
    std::vector<Move> legal;
    balance::LegalMoves(b, legal);
    EXPECT_NE(std::find(legal.begin(), legal.end(), *random), legal.end());
  }
  // Dereferencing the temporary pointer gives an lvalue generator that lives until the full
  // expression ends.
  EXPECT_FALSE(balance::ChooseMove(balance::BotKind::Greedy, Board{}, {}, *std::make_unique<balance::SimRng>(1)))
      << "an empty board has no move";
}

}  // namespace
}  // namespace qf::balancetest
