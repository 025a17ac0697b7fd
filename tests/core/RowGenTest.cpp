// Drawing the next row from a given source: gap counts within the difficulty's bounds, runs cut
// into blocks of 1 to 4 that add up, and the plan of a row's blocks with its draws in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "Draws.h"
#include "core/RowGen.h"

namespace qf::coretest {
namespace {

// The number of repetitions for the randomized tests. It has to be large enough for every
// permitted gap count to turn up and for the measured shares to settle inside their tolerances.
constexpr int kDraws = 1500;

int Gaps(const core::RowCells& cells) { return static_cast<int>(std::count(cells.begin(), cells.end(), 0)); }

// Expands a descriptor back into cells; -1 marks a malformed entry.
std::vector<int> Cells(const std::vector<int>& descriptor) {
  // A 0 in the descriptor is one empty cell and a value from 1 to 4 is a block of that many filled
  // cells, so {0, 2, 1} becomes 0, 1, 1, 1. Where one block ends and the next begins is lost,
  // which is what lets the result be compared with the original pattern.
  std::vector<int> cells;
  for (int v : descriptor) {
    // The lone -1 can never equal a pattern of zeros and ones, so a bad entry fails the caller's
    // comparison without a check of its own.
    if (v < 0 || v > 4) return {-1};
    if (v == 0) cells.push_back(0);
    for (int k = 0; k < v; ++k) cells.push_back(1);
  }
  return cells;
}

struct BoundsCase {
  int difficulty;
  int fewestGaps;
  int mostGaps;
};

class GapBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(GapBounds, EveryPatternHasAGapCountWithinTheBoundsAndEachCountOccurs) {
  const BoundsCase c = GetParam();
  SeededDraw draw(static_cast<unsigned>(c.difficulty) + 1);
  EXPECT_EQ(core::GapBoundsFor(c.difficulty), (core::GapBounds{c.fewestGaps, c.mostGaps}));
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const core::LastRow row = core::createLastRow(c.difficulty, draw);
    // A forced row is the fallback after drawing has failed. It would satisfy the bounds as well,
    // so accepting it here would hide a source or a loop that no longer finds rows by drawing.
    ASSERT_FALSE(row.forced);
    ASSERT_GE(Gaps(row.cells), c.fewestGaps) << "draw " << i;
    ASSERT_LE(Gaps(row.cells), c.mostGaps) << "draw " << i;
    seen.insert(Gaps(row.cells));
  }
  // The asserts above keep every count inside the bounds, so comparing the number of distinct
  // counts is enough. Bounds of 2 to 4 need 3 distinct values.
  EXPECT_EQ(static_cast<int>(seen.size()), c.mostGaps - c.fewestGaps + 1) << "not every gap count occurred";
}

// The difficulties sit on both sides of the band edges at 20, 40, 50 and 60, so an edge moved by
// one fails a case. From 60 on, both bounds are 1 and a row has exactly one gap.
INSTANTIATE_TEST_SUITE_P(Difficulty, GapBounds,
                         ::testing::Values(BoundsCase{0, 2, 4}, BoundsCase{10, 2, 4}, BoundsCase{19, 2, 4},
                                           BoundsCase{20, 1, 4}, BoundsCase{39, 1, 4}, BoundsCase{40, 1, 3},
                                           BoundsCase{49, 1, 3}, BoundsCase{50, 1, 2}, BoundsCase{59, 1, 2},
                                           BoundsCase{60, 1, 1}, BoundsCase{70, 1, 1}),
                         [](const auto& info) { return "At" + std::to_string(info.param.difficulty); });

TEST(CreateLastRow, RedrawsUntilAcceptableWithEightDrawsPerPattern) {
  // A full pattern, then one with gaps at columns 2 and 5 (draws below 26 there).
  std::vector<int> script(8, 80);
  // The first eight draws of 80 give a row without gaps, which is below the minimum of 2 at
  // difficulty 10 and is thrown away. The next eight give two gaps and are accepted, so 16 draws
  // are expected in total.
  for (int c = 0; c < 8; ++c) script.push_back(c == 2 || c == 5 ? 10 : 90);
  ScriptedDraw draw(script);
  const core::LastRow row = core::createLastRow(10, draw);
  EXPECT_EQ(row.cells, (core::RowCells{1, 1, 0, 1, 1, 0, 1, 1}));
  EXPECT_EQ(row.bounds, (core::GapBounds{2, 4}));
  EXPECT_FALSE(row.forced);
  ASSERT_EQ(draw.calls.size(), 16u);
  // The recorded ranges matter as much as the cells: a source that is asked for another range
  // would give different rows for the same sequence.
  for (const auto& call : draw.calls) EXPECT_EQ(call, (std::pair<int, int>{0, 100}));
}

TEST(CreateLastRow, ASourceThatNeverGivesAGapStillEndsWithARowInTheBounds) {
  // The upper bound of a draw is exclusive, so this source answers 99 to a request for 0 to 100,
  // and a cell needs a draw below 26 to become a gap. Every pattern is therefore full and is
  // refused, and createLastRow must give up drawing at some point instead of looping forever.
  auto full = [](int, int hi) { return hi - 1; };
  // One difficulty from each of the five bands, so the fallback row is checked against every pair
  // of bounds.
  for (int difficulty : {0, 30, 45, 55, 65}) {
    const core::LastRow row = core::createLastRow(difficulty, full);
    EXPECT_TRUE(row.forced);
    EXPECT_GE(Gaps(row.cells), row.bounds.minblankblock) << difficulty;
    EXPECT_LE(Gaps(row.cells), row.bounds.maxblankblock) << difficulty;
  }
}

TEST(RowDescriptors, AlwaysCoverEightCellsAndNeverARunOfEight) {
  SeededDraw draw(3);
  for (int difficulty : {0, 10, 25, 45, 55, 65, 70}) {
    for (int i = 0; i < 400; ++i) {
      const core::LastRow row = core::createLastRow(difficulty, draw);
      // The row and its cutting take their draws from the same source, one after the other. The
      // comparison with row.cells also proves the width, since a descriptor that covers fewer or
      // more than eight cells cannot be equal to it.
      const std::vector<int> cells = Cells(core::blocktransform(row.cells, difficulty, draw));
      ASSERT_EQ(cells, std::vector<int>(row.cells.begin(), row.cells.end())) << "difficulty " << difficulty;
      ASSERT_GE(Gaps(row.cells), 1) << "a full row was drawn";
    }
  }
}

TEST(RowDescriptors, CuttingRunsKeepsEveryCellWhereThePatternHadIt) {
  SeededDraw draw(4);
  for (int i = 0; i < kDraws; ++i) {
    // RandomCreateLine applies no bounds, so patterns that createLastRow would reject reach
    // blocktransform here too.
    const core::RowCells pattern = core::RandomCreateLine(draw);
    ASSERT_EQ(Cells(core::blocktransform(pattern, 30, draw)), std::vector<int>(pattern.begin(), pattern.end()));
  }
  // A run over the whole width has no gap to stop at, so the walk must end at the edge of the row.
  // The lengths have to add up to 8.
  const std::vector<int> full = core::blocktransform({1, 1, 1, 1, 1, 1, 1, 1}, 30, draw);
  EXPECT_EQ(std::accumulate(full.begin(), full.end(), 0), 8);
  // Cells other than 0 and 1 count as filled rather than stalling the walk.
  EXPECT_EQ(core::blocktransform({2, 0, 0, 0, 0, 0, 0, 0}, 30, draw).size(), 8u);
}

TEST(GenerateList, SumsToItsRunWithLengthsOneToFour) {
  SeededDraw draw(5);
  for (int difficulty : {0, 10, 30, 50, 70}) {
    // Run lengths from 1 to 8 cover everything a row can hold, including the full width that
    // createLastRow itself does not hand out.
    for (int k = 1; k <= 8; ++k) {
      for (int i = 0; i < 200; ++i) {
        const std::vector<int> lengths = core::generateList(k, difficulty, draw);
        ASSERT_EQ(std::accumulate(lengths.begin(), lengths.end(), 0), k) << "run " << k;
        int left = k;
        for (int len : lengths) {
          ASSERT_GE(len, 1);
          // The limit shrinks as the run is used up. In a run of 5 that starts with a 3, the next
          // block may be at most 2 long.
          ASSERT_LE(len, std::min(4, left)) << "a block longer than what is left of the run";
          left -= len;
        }
      }
    }
  }
}

// One scripted cut of a run: the values the source hands out, the block lengths they must lead to,
// and the ranges that must be asked for, in order. Upper bounds are exclusive, so {1, 4} means a
// length from 1 to 3 and {0, 101} a number from 0 to 100.
struct CutCase {
  std::string name;
  int run;
  int difficulty;
  std::vector<int> draws;
  std::vector<int> lengths;
  std::vector<std::pair<int, int>> ranges;
};
std::ostream& operator<<(std::ostream& os, const CutCase& c) { return os << c.name; }

// With four or more cells left, a draw from 0 to 100 picks the branch. At difficulty 10, 14 gives
// a 4, 15 gives a 3, and 45 leads to a second draw for a 1 or a 2. At 70, 74 gives a 4 and 75 a 3.
// With fewer than four cells left, the length is drawn directly from 1 up to what remains, so {1,
// 3} can come from either path. In the last case two draws use up the run and the scripted 3 stays
// unread.
const CutCase kCutCases[] = {
    {"ThreeLeftIsDrawnFromOneToThree", 3, 10, {3}, {3}, {{1, 4}}},
    {"FourAtDifficultyTenBelowFifteen", 4, 17, {14}, {4}, {{0, 101}}},
    {"ThreeAtDifficultyTenBelowFortyFive", 4, 10, {15, 1}, {3, 1}, {{0, 101}, {1, 2}}},
    {"ElseOneOrTwoThenTheRest", 4, 10, {45, 2, 2}, {2, 2}, {{0, 101}, {1, 3}, {1, 3}}},
    {"SevenAtSeventyStartsWithFourBelowSeventyFive", 7, 70, {74, 2}, {4, 2, 1}, {{0, 101}, {1, 4}, {1, 2}}},
    {"SevenAtSeventyElseThree", 7, 70, {75, 0, 3}, {3, 4}, {{0, 101}, {0, 101}}},
};

class GenerateListDraws : public ::testing::TestWithParam<CutCase> {};

TEST_P(GenerateListDraws, CutsAsTheDrawsSay) {
  const CutCase& c = GetParam();
  ScriptedDraw draw(c.draws);
  EXPECT_EQ(core::generateList(c.run, c.difficulty, draw), c.lengths);
  // An additional or missing draw would shift every later result of the shared source, so the
  // exact sequence of requests is checked along with the lengths.
  EXPECT_EQ(draw.calls, c.ranges);
}

INSTANTIATE_TEST_SUITE_P(Runs, GenerateListDraws, ::testing::ValuesIn(kCutCases),
                         [](const auto& info) { return info.param.name; });

TEST(GenerateList, AtDifficultySeventyOnlyThreesAndFoursWhileFourOrMoreCellsRemain) {
  SeededDraw draw(6);
  std::map<int, int> firstOfSeven;
  for (int i = 0; i < kDraws; ++i) {
    for (int k = 4; k <= 7; ++k) {
      int left = k;
      const std::vector<int> lengths = core::generateList(k, 70, draw);
      if (k == 7) ++firstOfSeven[lengths.front()];
      for (int len : lengths) {
        // The rule looks at the cells left before the cut, so left is reduced only after the
        // check. A 7 that starts with a 4 leaves 3, and from there shorter blocks are allowed.
        if (left >= 4) {
          ASSERT_TRUE(len == 3 || len == 4) << "cut " << len << " with " << left << " cells left";
        }
        left -= len;
      }
    }
  }
  // 75 of the 101 possible draws, 0 to 74, start with a 4, a share of about 0.743. The limits
  // leave roughly 0.08 on either side for chance.
  const double fours = firstOfSeven[4] / static_cast<double>(kDraws);
  EXPECT_GT(fours, 0.66);
  EXPECT_LT(fours, 0.82);
  // The two counts must add up to all draws, which rules out a first block of any other length.
  EXPECT_EQ(firstOfSeven[3] + firstOfSeven[4], kDraws);
}

// The 101 draws split into 15 for a 4 (0 to 14), 30 for a 3 (15 to 44) and 56 for a 1 or a 2 (45
// to 100). Difficulty 17 shares this table with 10. The two short lengths are expected at about
// 0.28 each, hence the lower limit of 0.2.
TEST(GenerateList, AtDifficultyTenARunOfFourStartsWithAFourFifteenTimesInAHundredAndOne) {
  SeededDraw draw(8);
  std::map<int, int> first;
  const int n = 4000;
  for (int i = 0; i < n; ++i) ++first[core::generateList(4, 17, draw).front()];
  // Indexing the map adds a zero for a length that never came up, so a missing length fails the
  // comparison as a share of 0.
  auto share = [&](int len) { return first[len] / static_cast<double>(n); };
  EXPECT_NEAR(share(4), 15.0 / 101, 0.03);
  EXPECT_NEAR(share(3), 30.0 / 101, 0.04);
  EXPECT_NEAR(share(1) + share(2), 56.0 / 101, 0.04);
  EXPECT_GT(share(1), 0.2);
  EXPECT_GT(share(2), 0.2);
}

// The list holds the number of normal templates for block lengths 1 to 4, and the second number is
// the longest block that has a Flash template.
const core::RowTemplates kTheme{{5, 5, 5, 5}, 4};

TEST(LastRowGenerator, DrawsTheRowsGiftChanceThenPerBlockKindAndTemplate) {
  // g 50 (no gifts), then per block r and, for a normal block, t.
  ScriptedDraw draw({50, 70, 3, 90, 4, 10, 2});
  core::RowContext board;
  board.movenotcancelblock = 1;
  // Columns are a running sum in which a gap counts as 1 and a block as its length: the blocks
  // start at 1, 3, 5 and 8. The third block draws a 10 and is still normal, because a streak of 1
  // is too short for a Flash block. The script holds seven values for nine requests, and the last
  // block is expected with template 0.
  const core::RowPlan plan = core::lastrowgenerator({0, 2, 1, 0, 3, 1}, kTheme, board, draw);
  EXPECT_EQ(plan.blocks, (std::vector<core::PlannedBlock>{{1, 2, false, 3, false, 0},
                                                          {3, 1, false, 4, false, 0},
                                                          {5, 3, false, 2, false, 0},
                                                          {8, 1, false, 0, false, 0}}));
  EXPECT_EQ(draw.calls, (std::vector<std::pair<int, int>>{
                            {0, 100}, {0, 100}, {0, 5}, {0, 100}, {0, 5}, {0, 100}, {0, 5}, {0, 100}, {0, 5}}));
}

// A Flash block takes no template draw: its index is its length minus 1, here 2 for length 3.
// Making it sets the streak to 0, so the same draw of 10 gives a normal block next, and that one
// does draw its template. The zero also goes back in the plan for the following turn.
TEST(LastRowGenerator, AFlashBlockEndsTheStreakSoTheRestOfTheRowIsNormal) {
  ScriptedDraw draw({50, 10, 10, 2});
  core::RowContext board;
  board.movenotcancelblock = 2;
  const core::RowPlan plan = core::lastrowgenerator({3, 0, 4}, kTheme, board, draw);
  ASSERT_EQ(plan.blocks.size(), 2u);
  EXPECT_EQ(plan.blocks[0], (core::PlannedBlock{0, 3, true, 2, false, 0}));
  EXPECT_EQ(plan.blocks[1], (core::PlannedBlock{4, 4, false, 2, false, 0}));
  EXPECT_EQ(plan.movenotcancelblock, 0);
}

TEST(LastRowGenerator, NoFlashDuringTheTutorialAndMarksByIndexAndRowsLeft) {
  ScriptedDraw draw({50, 0, 1, 0, 2, 0, 3});
  core::RowContext board;
  // The streak and the draws of 0 would allow a Flash block, so the tutorial flag is the one thing
  // that prevents it. As no Flash block is made, the streak is returned unchanged at 5.
  board.movenotcancelblock = 5;
  board.isNeedtutorial = true;
  board.preparedRowsLeft = 11;
  const core::RowPlan plan = core::lastrowgenerator({1, 0, 0, 3, 1, 1}, kTheme, board, draw);
  ASSERT_EQ(plan.blocks.size(), 4u);
  for (const auto& b : plan.blocks) EXPECT_FALSE(b.flash);
  // Blocks are counted from 0 and gaps are skipped, so block 2 is the single cell right after the
  // block of three.
  EXPECT_EQ(plan.blocks[2].tutorialMark, 2) << "block 2 of the row made with 11 prepared rows left";
  EXPECT_EQ(plan.blocks[0].tutorialMark + plan.blocks[1].tutorialMark + plan.blocks[3].tutorialMark, 0);
  EXPECT_EQ(plan.movenotcancelblock, 5);
}

TEST(LastRowGenerator, TheTemplateIndexIsDrawnBelowTheSizeOfTheListItIndexes) {
  // The counts differ per length so that the requested ranges show which list was used: 5 for
  // length 1, 3 for length 2 and 2 for length 3. Length 4 has no templates, so its kind is still
  // drawn but no draw from an empty range follows.
  const core::RowTemplates uneven{{5, 3, 2, 0}, 2};
  ScriptedDraw draw({50, 90, 0, 90, 0, 90, 0, 90});
  core::RowContext board;
  board.movenotcancelblock = 2;
  const core::RowPlan plan = core::lastrowgenerator({1, 2, 3, 4}, uneven, board, draw);
  EXPECT_EQ(draw.calls, (std::vector<std::pair<int, int>>{{0, 100}, {0, 100}, {0, 5}, {0, 100}, {0, 3}, {0, 100},
                                                          {0, 2}, {0, 100}}));
  ASSERT_EQ(plan.blocks.size(), 4u);
  EXPECT_FALSE(plan.blocks[3].flash);
  EXPECT_EQ(plan.blocks[3].templateIndex, -1) << "no 4-block template: nothing to make, and no draw for one";
  // With the streak at 2, a draw of 10 picks a Flash block. Length 3 is above this theme's Flash
  // limit of 2, so the index is -1 and a caller has to check for that before using it.
  ScriptedDraw flash({50, 10});
  const core::RowPlan longer = core::lastrowgenerator({3}, uneven, board, flash);
  EXPECT_EQ(longer.blocks[0].templateIndex, -1) << "the theme has Flash templates for lengths 1 and 2 only";
}

// One row of two blocks with the state that decides about gifts. The field g is the draw made once
// per row, and displaygift is the mark that a gift was already granted this turn.
struct GiftCase {
  std::string name;
  int g;
  bool giftOnBoard;
  int rowCount;
  int displaygift;
  std::vector<int> giftDraws;  // one d per normal block, when asked
  std::vector<bool> gifts;
  int displaygiftAfter;
};
std::ostream& operator<<(std::ostream& os, const GiftCase& c) { return os << c.name; }

// Two kinds of condition are told apart here. A row draw above 25 or a gift already on the board
// skips the draws per block altogether. Too few rows or a gift already granted this turn still use
// up a draw for each normal block but grant nothing. Where a gift is possible, a block needs a
// draw above 25, so 25 fails and 26 succeeds, and the first grant sets displaygift to 1, which
// blocks the second block even with a 90.
const GiftCase kGiftCases[] = {
    {"SevenRowsAndAGoodDrawGrantsTheFirstBlockOnly", 25, false, 7, 0, {26, 90}, {true, false}, 1},
    {"ARowDrawAboveTwentyFiveNeverAsks", 26, false, 7, 0, {}, {false, false}, 0},
    {"SixRowsNever", 0, false, 6, 0, {90, 90}, {false, false}, 0},
    {"ALowDrawIsNoGift", 0, false, 7, 0, {25, 26}, {false, true}, 1},
    {"OncePerTurn", 0, false, 7, 1, {90, 90}, {false, false}, 1},
    {"AGiftOnTheBoardStopsItWithoutADraw", 0, true, 7, 0, {}, {false, false}, 0},
};

class Gifts : public ::testing::TestWithParam<GiftCase> {};

TEST_P(Gifts, GrantedAsTheRowTheBoardAndTheTurnAllow) {
  const GiftCase& c = GetParam();
  std::vector<int> script = {c.g, 90, 0};  // g; block 1: r (normal), t
  // The gift draw comes after the block's kind and template, so it has to be inserted at exactly
  // this point. A wrong place would feed its value to the next block's kind.
  if (!c.giftDraws.empty()) script.push_back(c.giftDraws[0]);
  script.insert(script.end(), {90, 0});  // block 2: r, t
  if (c.giftDraws.size() > 1) script.push_back(c.giftDraws[1]);
  ScriptedDraw draw(script);
  core::RowContext board;
  board.giftOnBoard = c.giftOnBoard;
  board.rowCount = c.rowCount;
  board.displaygift = c.displaygift;
  const core::RowPlan plan = core::lastrowgenerator({4, 0, 3}, kTheme, board, draw);
  ASSERT_EQ(plan.blocks.size(), 2u);
  EXPECT_EQ(plan.blocks[0].gift, c.gifts[0]);
  EXPECT_EQ(plan.blocks[1].gift, c.gifts[1]);
  EXPECT_EQ(plan.displaygift, c.displaygiftAfter);
  // Together the two checks show that no scripted value was left over and that nothing was
  // requested beyond the end of the script.
  EXPECT_EQ(draw.next, script.size()) << "every scripted draw was asked for";
  EXPECT_EQ(draw.calls.size(), script.size());
}

INSTANTIATE_TEST_SUITE_P(Rows, Gifts, ::testing::ValuesIn(kGiftCases),
                         [](const auto& info) { return info.param.name; });

// The mark depends on the exact pair of block index and prepared rows left. With 14 rows left
// block 1 is marked and block 0 is not; with 11 left it is block 2 and not block 1.
TEST(TutorialMarks, OneBlockOfCertainRows) {
  EXPECT_EQ(core::TutorialMark(1, 14), 1);
  EXPECT_EQ(core::TutorialMark(2, 11), 2);
  EXPECT_EQ(core::TutorialMark(2, 9), 4);
  EXPECT_EQ(core::TutorialMark(1, 7), 3);
  EXPECT_EQ(core::TutorialMark(0, 6), 5);
  EXPECT_EQ(core::TutorialMark(2, 4), 6);
  EXPECT_EQ(core::TutorialMark(1, 11), 0);
  EXPECT_EQ(core::TutorialMark(0, 14), 0);
}

}  // namespace
}  // namespace qf::coretest
