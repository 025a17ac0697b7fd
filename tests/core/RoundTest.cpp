// A whole round as plain functions: the start, a turn's clears and its owed row, the closing
// stretches, the ends of the three modes, a resurrection, and the invariants of a board at rest
// over many rounds of random moves.
#include <gtest/gtest.h>

#include <vector>

#include "core/FreeSpan.h"
#include "core/LevelCalc.h"
#include "core/Round.h"
#include "core/Turn.h"
#include "core/Draws.h"

namespace qf::coretest {
namespace {

using core::Block;
using core::BoardRow;
using core::MoveResult;
using core::RoundRules;
using core::RoundState;

BoardRow RowOf(std::initializer_list<Block> blocks) {
  BoardRow r;
  for (const Block& b : blocks) r.Append(b);
  return r;
}

Block B(int x, int len, ShapeColor c = ShapeColor::Green) { return Block{static_cast<std::int8_t>(x), static_cast<std::int8_t>(len), c, false}; }

// A mid-round state on a board given bottom row first.
RoundState StateOf(std::initializer_list<BoardRow> bottomUp) {
  RoundState s;
  std::vector<BoardRow> rows(bottomUp);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) s.board.PushBottom(*it);
  // StartRound is bypassed, so the waiting row and the difficulty are set by hand: four single
  // blocks and four gaps make eight cells, and 10 is the lowest difficulty the rules keep.
  s.nexrow = {1, 0, 1, 0, 1, 0, 1, 0};
  s.baselevelscore = 10;
  return s;
}

TEST(CoreRound, AFreshRoundIsFilledToThreeRowsAndHasEndedOneTurn) {
  SeededDraw draw(3);
  const RoundState s = core::StartRound(RoundRules{}, draw);
  EXPECT_EQ(s.board.rows(), 3);
  EXPECT_EQ(s.baselevelscore, 10) << "0 + 3, clamped up to 10";
  EXPECT_EQ(s.movenotcancelblock, 1) << "filling the new board counts as a turn without a clear";
  int cells = 0;
  // A 0 in the descriptor is a gap one cell wide, so it counts as 1; with the block lengths the
  // sum must come to the board's width.
  for (int v : s.nexrow) cells += v == 0 ? 1 : v;
  EXPECT_EQ(cells, 8);
  EXPECT_FALSE(s.isGameOver);
}

TEST(CoreRound, AMoveTheRowDoesNotAllowChangesNothing) {
  RoundState s = StateOf({RowOf({B(0, 2), B(3, 1)}), RowOf({B(4, 1)})});
  const RoundState before = s;
  SeededDraw draw(1);
  // The block covers 0-1 and its neighbour starts at 3, so it can slide only to 1; from 2 it would
  // cover 3 as well.
  EXPECT_EQ(core::PlayMove(s, RoundRules{}, 0, 0, 2, 0, draw), MoveResult::Refused) << "the slide ends at 1";
  EXPECT_EQ(core::PlayMove(s, RoundRules{}, 0, 0, 3, 0, draw), MoveResult::Refused) << "a taken column";
  EXPECT_EQ(core::PlayMove(s, RoundRules{}, 5, 0, 1, 0, draw), MoveResult::Refused) << "no such row";
  EXPECT_EQ(s.board, before.board);
  EXPECT_EQ(s.totalscore, 0);
}

// The block over the gap of row 0 is slid into place: row 0 fills and clears, with `move` moves
// made before it in Move mode.
int PointsOfTheClearInMove(int movesBefore) {
  // Row 0 lacks only column 4. The single block of row 1 rests on column 3, and once slid to 4 it
  // drops in and completes the row.
  RoundState s = StateOf({RowOf({B(0, 4), B(5, 3)}), RowOf({B(3, 1)})});
  s.move = movesBefore;
  RoundRules rules;
  rules.mode = Mode::Move;
  SeededDraw draw(5);
  EXPECT_EQ(core::PlayMove(s, rules, 1, 0, 4, 0, draw), MoveResult::Played);
  EXPECT_GE(s.stats.rowsCleared, 1);
  // Rows entering after the clear may complete more rows and add points, so the total is returned
  // only when exactly one row cleared; -1 matches no expected score.
  return s.stats.rowsCleared == 1 ? s.totalscore : -1;
}

TEST(CoreRound, MoveModeDoublesEveryClearOnceFiveMovesOrFewerAreLeft) {
  EXPECT_EQ(PointsOfTheClearInMove(20), 8) << "10 moves left after it";
  // One row is worth 8, and the closing stretch doubles that to 16.
  EXPECT_EQ(PointsOfTheClearInMove(24), 16) << "5 left after it";
}

TEST(CoreRound, AFlashBlockInAClearedRowTakesItsNeighboursAndScoresTheirCells) {
  // Row 0 fills with the slid block; its Flash block at 0-1 takes the block over it (row 1 at
  // 0-1) and the block touching it on the right (2-3), six cells in all with itself.
  // The rows that enter afterwards may clear more; the first source whose rows clear nothing
  // shows the blast alone.
  for (unsigned seed = 1; seed < 100; ++seed) {
    RoundState s = StateOf({RowOf({B(0, 2, ShapeColor::Flash), B(2, 2), B(5, 3)}), RowOf({B(0, 2), B(3, 1)})});
    SeededDraw draw(seed);
    ASSERT_EQ(core::PlayMove(s, RoundRules{}, 1, 1, 4, 0, draw), MoveResult::Played);
    EXPECT_EQ(s.stats.flashFired, 1);
    if (s.stats.rowsCleared != 1) continue;
    // The row pays 8 and the blast pays 6 for its cells. Columns 0-3 of row 0 count in both, since
    // the Flash block and its right neighbour belong to the cleared row too.
    EXPECT_EQ(s.totalscore, 8 + 6);
    return;
  }
  // Without this the test would pass with the score never checked, if each seed had cleared extra
  // rows.
  FAIL() << "every source cleared more rows";
}

// Some move the board allows: the first block with a free column, to its first free column.
bool PlayAnyMove(RoundState& s, const RoundRules& rules, std::int64_t think, SeededDraw& draw, MoveResult* result = nullptr) {
  for (int y = 0; y < s.board.rows(); ++y) {
    // Spans are built in the row's own order, so index i here is also the block index that
    // PlayMove expects.
    std::vector<core::BlockSpan> spans;
    for (int k = 0; k < s.board.row(y).count; ++k)
      spans.push_back({s.board.row(y).blocks[static_cast<std::size_t>(k)].x, s.board.row(y).blocks[static_cast<std::size_t>(k)].len});
    for (std::size_t i = 0; i < spans.size(); ++i) {
      const auto xs = core::GetAvailableXs(spans, spans[i].x, spans[i].len);
      if (xs.empty()) continue;
      // True means only that a move was tried. PlayMove may still answer TimeUp, so callers that
      // care read the outcome through result.
      const MoveResult r = core::PlayMove(s, rules, y, static_cast<int>(i), xs.front(), think, draw);
      if (result) *result = r;
      return true;
    }
  }
  return false;
}

TEST(CoreRound, MoveModeEndsAtTheEndOfTheTurnOfTheLastMove) {
  RoundRules rules;
  rules.mode = Mode::Move;
  rules.moveLimit = 3;
  SeededDraw draw(9);
  RoundState s = core::StartRound(rules, draw);
  for (int m = 0; m < 3; ++m) {
    ASSERT_FALSE(s.isGameOver) << m;
    // Starting from Refused, r can equal Played only if PlayAnyMove really wrote it.
    MoveResult r = MoveResult::Refused;
    ASSERT_TRUE(PlayAnyMove(s, rules, 0, draw, &r));
    ASSERT_EQ(r, MoveResult::Played);
  }
  EXPECT_TRUE(s.isGameOver);
  EXPECT_EQ(s.end, core::RoundEnd::Moves);
  EXPECT_EQ(s.gameOverCount, 0) << "the move limit is not the stack at the top";
}

TEST(CoreRound, RushEndsWhenTheCountdownRunsOutWhileThePlayerThinks) {
  RoundRules rules;
  rules.mode = Mode::Rush;
  rules.rushTicks = 10 * 10'000'000LL;
  rules.timedTurns = false;
  SeededDraw draw(4);
  RoundState s = core::StartRound(rules, draw);
  // Times are in ticks, 10'000'000 to the second. The countdown goes from 10 s to 5 and then to 0,
  // both still playable, and the third think takes it below zero.
  const std::int64_t think = 5 * 10'000'000LL;
  MoveResult r = MoveResult::Refused;
  ASSERT_TRUE(PlayAnyMove(s, rules, think, draw, &r));
  EXPECT_EQ(r, MoveResult::Played);
  EXPECT_EQ(core::TimeLeftSeconds(s, rules), 5);
  ASSERT_TRUE(PlayAnyMove(s, rules, think, draw, &r));
  EXPECT_EQ(r, MoveResult::Played) << "0 s left is still time";
  EXPECT_FALSE(s.isGameOver);
  // The snapshot is taken after the second move, to show that the third is turned down before any
  // block slides.
  const core::Board before = s.board;
  ASSERT_TRUE(PlayAnyMove(s, rules, think, draw, &r));
  EXPECT_EQ(r, MoveResult::TimeUp);
  EXPECT_TRUE(s.isGameOver);
  EXPECT_EQ(s.end, core::RoundEnd::Time);
  EXPECT_EQ(s.board, before) << "no move once the time is up";
}

TEST(CoreRound, AResurrectionStartsAnEmptyBoardAtDifficultyFortyFiveAndRefillsByLevel) {
  SeededDraw draw(6);
  RoundState s = StateOf({RowOf({B(0, 1)})});
  s.isGameOver = true;
  s.end = core::RoundEnd::Stack;
  s.gameOverCount = 1;
  s.level = 7;
  s.iscancel = true;
  core::reActiveGame(s, RoundRules{}, draw);
  EXPECT_FALSE(s.isGameOver);
  EXPECT_GE(s.board.rows(), core::MinRowsForLevel(7) - 1) << "refilled to the level's rows (less what a clear took)";
  EXPECT_EQ(s.MinRows, 5) << "the end of the turn sets MinRows from the level, not the 7";
  EXPECT_EQ(s.stats.resurrections, 1);
  // A lower bound only, because the turn that refills the board may raise the difficulty beyond
  // 45.
  EXPECT_GE(s.baselevelscore, 45);
}

TEST(CoreRound, RandomRoundsKeepTheBoardAtRestBetweenMoves) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SeededDraw draw(seed);
    // Moves are picked from a generator of their own, so the choice of moves takes nothing from
    // the sequence that feeds the rules.
    std::mt19937 pick(seed * 7u);
    RoundRules rules;
    // The remainder runs through 0, 1 and 2, so the 60 seeds give each mode 20 rounds.
    rules.mode = static_cast<Mode>(seed % 3);
    rules.rushTicks = 180 * 10'000'000LL;
    RoundState s = core::StartRound(rules, draw);
    int moves = 0;
    while (!s.isGameOver && moves < 500) {
      // Each entry holds row, block index and target column, the three arguments PlayMove needs,
      // for every move GetAvailableXs offers on the present board.
      std::vector<std::array<int, 3>> legal;
      for (int y = 0; y < s.board.rows(); ++y) {
        std::vector<core::BlockSpan> spans;
        for (int k = 0; k < s.board.row(y).count; ++k) spans.push_back({s.board.row(y).blocks[static_cast<std::size_t>(k)].x, s.board.row(y).blocks[static_cast<std::size_t>(k)].len});
        for (int i = 0; i < s.board.row(y).count; ++i)
          for (int x : core::GetAvailableXs(spans, spans[static_cast<std::size_t>(i)].x, spans[static_cast<std::size_t>(i)].len)) legal.push_back({y, i, x});
      }
      // Leaving here with the round still alive fails the check after the loop, so a living round
      // must always offer a move.
      if (legal.empty()) break;
      const auto m = legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(pick)];
      // A think of 1.5 s uses up Rush's 180 s in 120 moves. TimeUp ends the round and passes the
      // final check, while a Refused would leave it alive and fail.
      if (core::PlayMove(s, rules, m[0], m[1], m[2], 15'000'000, draw) != MoveResult::Played) break;
      ++moves;
      // Fall changes the board it is called on, so the probe runs on a copy and the round goes on
      // untouched.
      core::Board copy = s.board;
      ASSERT_EQ(copy.Fall(), 0) << "nothing hangs over a gap at rest";
      for (int y = 0; y < s.board.rows(); ++y) {
        const int cells = s.board.row(y).cells();
        // Eight cells would have cleared and zero would have been removed, so a resting row holds
        // 1 to 7.
        ASSERT_TRUE(cells > 0 && cells < 8) << "no full or empty row at rest";
      }
      ASSERT_GE(s.baselevelscore, 10);
      ASSERT_LE(s.baselevelscore, 70);
      // The level may lag behind the score, since one scoring raises it by one at most, but it
      // must not run ahead.
      ASSERT_LE(LevelCalc::GetLevelThreshold(s.level), s.totalscore);
      // Ten rows end a round, so the height limit binds only while the round is alive.
      if (!s.isGameOver) {
        ASSERT_LT(s.board.rows(), 10);
      }
      ASSERT_GE(s.board.rows(), std::min(core::MinRowsForLevel(s.level), 3));
    }
    EXPECT_TRUE(s.isGameOver || moves == 500) << "seed " << seed;
  }
}

}  // namespace
}  // namespace qf::coretest

namespace qf::coretest {
namespace {

TEST(CoreRoundProps, HuoJianQiangSplitsABlockIntoOnesOfItsColourThatFallOnTheirOwn) {
  // The 3-block over row 0's gap at 4 splits; its piece at 4 drops in and row 0 clears.
  for (unsigned seed = 1; seed < 50; ++seed) {
    // The Pink block covers 3-5. Split into three, the pieces at 3 and 5 still rest on row 0, and
    // only the one at 4 has a gap below it.
    RoundState s = StateOf({RowOf({B(0, 4), B(5, 3)}), RowOf({B(3, 3, ShapeColor::Pink)})});
    SeededDraw draw(seed);
    ASSERT_TRUE(core::HuoJianQiang(s, RoundRules{}, 1, 0, draw));
    EXPECT_EQ(s.stats.propsUsed, 1);
    EXPECT_GE(s.stats.rowsCleared, 1) << "the piece over the gap fell and filled row 0";
    if (s.stats.rowsCleared != 1) continue;
    EXPECT_EQ(s.totalscore, 8);
    // The piece that dropped goes with row 0, so the Pink blocks looked for are those left from
    // columns 3 and 5, each of length 1 with its colour kept.
    bool sawPinkOne = false;
    for (int y = 0; y < s.board.rows(); ++y)
      for (int i = 0; i < s.board.row(y).count; ++i) {
        const Block& b = s.board.row(y).blocks[static_cast<std::size_t>(i)];
        if (b.color == ShapeColor::Pink) {
          EXPECT_EQ(b.len, 1);
          sawPinkOne = true;
        }
      }
    EXPECT_TRUE(sawPinkOne) << "the other two pieces stay";
    return;
  }
  FAIL() << "every source cleared more";
}

TEST(CoreRoundProps, HunTianLingTakesEveryBlockOfItsColourAndScoresNothing) {
  RoundState s = StateOf({RowOf({B(0, 2, ShapeColor::Red), B(3, 2, ShapeColor::Blue), B(6, 1, ShapeColor::Red)}),
                          RowOf({B(0, 1, ShapeColor::Red), B(5, 2, ShapeColor::Green)})});
  SeededDraw draw(3);
  // The result counts blocks, not cells: two Red ones in row 0 and one in row 1 give 3, though
  // they cover four cells.
  EXPECT_EQ(core::HunTianLing(s, RoundRules{}, ShapeColor::Red, draw), 3);
  // The rows that refill the board are new; of the old ones the Blue and the Green block stay.
  int kept = 0;
  for (int y = 0; y < s.board.rows(); ++y)
    for (int i = 0; i < s.board.row(y).count; ++i) {
      const Block& b = s.board.row(y).blocks[static_cast<std::size_t>(i)];
      kept += b.len == 2 && (b.color == ShapeColor::Blue || b.color == ShapeColor::Green);
    }
  // At least two, because the refill can bring in further Blue or Green blocks of length 2 that
  // look the same as the old ones.
  EXPECT_GE(kept, 2);
  // Taking blocks pays nothing, but a row completed by the fall or the refill scores as usual, so
  // zero is expected only when no row cleared.
  if (s.stats.rowsCleared == 0) {
    EXPECT_EQ(s.totalscore, 0);
  }
  EXPECT_GE(s.board.rows(), 3) << "refilled as after any prop";
  EXPECT_FALSE(s.userTrige) << "a prop owes no row";
}

}  // namespace
}  // namespace qf::coretest
