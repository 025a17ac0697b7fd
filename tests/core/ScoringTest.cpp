// Points of a clear, the closing stretch, blasts, levels and the level progress.
#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <optional>
#include <string>

#include "core/Saturate.h"
#include "core/Scoring.h"

namespace qf::coretest {
namespace {

struct ClearCase {
  std::string name;
  int rows;
  // The counter already includes the rows of this clear: two rows right after one make it 3.
  int cancelLine;
  int level;
  bool closing;
  // The points, then the level factor used for them, which the closing stretch doubles.
  core::ClearScore expected;
};
// GoogleTest prints a failing parameter through this operator, so the message shows the case's
// name.
std::ostream& operator<<(std::ostream& os, const ClearCase& c) { return os << c.name; }

// Two rows at counter 3 give 8 x 2 x 3 x 1 = 48. Level 4 in the stretch counts as 8, so one row
// gives 64. The huge products pass 32 bits and must stop at INT_MAX, and a doubled level stops
// there as well.
const ClearCase kClearCases[] = {
    {"FirstRowOfTheRound", 1, 1, 1, false, {8, 1}},
    {"TwoRowsRightAfterOne", 2, 3, 1, false, {48, 1}},
    {"TwoRowsAtCounterZeroBecomeACombo", 2, 2, 1, false, {32, 1}},
    {"RushClosingStretchAtLevelFour", 1, 1, 4, true, {64, 8}},
    {"HugeProductsStopAtTheTop", 10, 100000, 100000, false, {INT_MAX, 100000}},
    {"AHugeLevelInTheStretchStopsAtTheTop", 1, 1, INT_MAX, true, {INT_MAX, INT_MAX}},
};

class ClearPoints : public ::testing::TestWithParam<ClearCase> {};

TEST_P(ClearPoints, BaseTimesRowsTimesCounterTimesLevel) {
  const ClearCase& c = GetParam();
  const core::ClearScore s = core::ClearPoints(8, c.rows, c.cancelLine, c.level, c.closing);
  EXPECT_EQ(s, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Clears, ClearPoints, ::testing::ValuesIn(kClearCases),
                         [](const auto& info) { return info.param.name; });

TEST(Saturating, ScoresStopAtTheTopOfThirtyTwoBits) {
  EXPECT_EQ(core::AddPoints(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(core::AddPoints(2147483640, 48), INT_MAX) << "a clear near the top";
  EXPECT_EQ(core::AddPoints(0, INT64_MAX), INT_MAX) << "a point count past 32 bits";
  EXPECT_EQ(core::AddPoints(INT_MAX - 1, 1), INT_MAX);
  // 40 cells at level 3 make 120 points on top of the 100.
  EXPECT_EQ(core::AddPoints(100, core::BlastPoints(40, 3)), 220) << "the gauge on 40 cells at level 3";
  EXPECT_EQ(core::AddPoints(-5, 5), 0);
  // The product stays in 64 bits uncapped; the cut to 32 bits comes only when AddPoints adds it to
  // a score.
  EXPECT_EQ(core::BlastPoints(INT_MAX, INT_MAX), static_cast<std::int64_t>(INT_MAX) * INT_MAX);
  EXPECT_EQ(core::SaturatingAdd(INT_MIN, -1), INT_MIN);
  // This sum would overflow even 64 bits, so the limit has to be applied without first forming it.
  EXPECT_EQ(core::SaturatingAdd(INT_MAX, INT64_MAX), INT_MAX);
  EXPECT_EQ(core::SaturatingAdd(INT_MIN, INT64_MIN), INT_MIN);
  EXPECT_EQ(core::SaturatingAdd(5, -7), -2);
}

TEST(ClosingStretch, RushFromFifteenSecondsMoveFromFiveMoves) {
  using core::IsClosingStretch;
  // The arguments are seconds left and moves left; nullopt means the round has no such limit. Both
  // bounds, 15 and 5, belong to the stretch.
  EXPECT_TRUE(IsClosingStretch(Mode::Rush, 15, std::nullopt));
  EXPECT_FALSE(IsClosingStretch(Mode::Rush, 16, std::nullopt));
  EXPECT_FALSE(IsClosingStretch(Mode::Rush, std::nullopt, 0)) << "no timer, no stretch";
  EXPECT_TRUE(IsClosingStretch(Mode::Move, std::nullopt, 5));
  EXPECT_FALSE(IsClosingStretch(Mode::Move, std::nullopt, 6));
  EXPECT_FALSE(IsClosingStretch(Mode::Move, 0, std::nullopt)) << "a Move round ignores the timer";
  EXPECT_FALSE(IsClosingStretch(Mode::Classic, 0, 0));
}

TEST(RowFill, FullAtTheWidthEmptyAtZero) {
  EXPECT_EQ(core::RowFillOf(8), core::RowFill::Full);
  EXPECT_EQ(core::RowFillOf(0), core::RowFill::Empty);
  EXPECT_EQ(core::RowFillOf(7), core::RowFill::Partial);
  EXPECT_EQ(core::RowFillOf(9), core::RowFill::Partial) << "only exactly the width clears";
  EXPECT_EQ(core::RowFillOf({{0, 4}, {4, 3}, {7, 1}}), core::RowFill::Full);
  // The type is spelled out because bare braces could also mean the integer 0 of the other
  // overload.
  EXPECT_EQ(core::RowFillOf(std::vector<core::BlockSpan>{}), core::RowFill::Empty);
}

TEST(Levels, ThresholdsAndOneLevelPerScoring) {
  // The steps grow by 500 each time, so level n starts at 250 x n x (n - 1): level 4 at 3000,
  // level 10 at 22500.
  const int starts[] = {0, 500, 1500, 3000, 5000, 7500, 10500, 14000, 18000, 22500};
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(LevelCalc::GetLevelThreshold(level), starts[level - 1]) << level;
    if (level < 10) {
      EXPECT_EQ(LevelCalc::GetNextLevelThreshold(level), starts[level]) << level;
    }
  }
  EXPECT_EQ(core::UpdateScoreAndLevel(499, 1), (core::LevelStep{1, false}));
  EXPECT_EQ(core::UpdateScoreAndLevel(500, 1), (core::LevelStep{2, true}));
  // 3200 lies beyond level 4's start at 3000, yet a single call goes from 1 to 2 only; the rest
  // waits for later scorings.
  EXPECT_EQ(core::UpdateScoreAndLevel(3200, 1), (core::LevelStep{2, true})) << "two thresholds passed, one level";
}

TEST(Levels, ProgressIsTheShareOfTheCurrentLevel) {
  // Level 2 runs from 500 to 1500, so 547 is 47 of 1000 points.
  EXPECT_NEAR(core::LevelProgress(547, 2), 0.047f, 1e-6f);
  EXPECT_FLOAT_EQ(core::LevelProgress(0, 1), 0.f);
  EXPECT_FLOAT_EQ(core::LevelProgress(250, 1), 0.5f);
  // (3200 - 500) / 1000 is 2.7, and the share is not capped at 1.
  EXPECT_GT(core::LevelProgress(3200, 2), 1.f) << "past the next threshold until the next scoring";
}

}  // namespace
}  // namespace qf::coretest
