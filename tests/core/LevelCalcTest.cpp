/*
 * Pins the level curve at its low end and where it meets the 32-bit score range. Every expected
 * start in the table equals 250 * level * (level - 1), so level 5 begins at 5000 and ends at 7500.
 * The parameterized test checks both ends of a level, and a separate test ties the last level to
 * the int32 limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/LevelCalc.h"

namespace qf {
namespace {

struct ThresholdCase {
  // The ends are 64-bit because the last level's upper end, 2148423000, is above the int32 maximum
  // of 2147483647.
  int level;
  std::int64_t from, to;
};

class LevelThresholds : public ::testing::TestWithParam<ThresholdCase> {};

TEST_P(LevelThresholds, AreWorkedOutWithoutOverflow) {
  EXPECT_EQ(LevelCalc::GetLevelThreshold(GetParam().level), GetParam().from);
  EXPECT_EQ(LevelCalc::GetNextLevelThreshold(GetParam().level), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelThresholds,
                         ::testing::Values(ThresholdCase{1, 0, 500}, ThresholdCase{2, 500, 1500},
                                           ThresholdCase{5, 5000, 7500},
                                           ThresholdCase{2930, 2145492500, 2146957500},
                                           // The last level: reachable, and never left by a 32-bit score.
                                           ThresholdCase{2931, 2146957500, 2148423000},
                                           // Beyond it the last level's values hold.
                                           ThresholdCase{2932, 2146957500, 2148423000},
                                           ThresholdCase{std::numeric_limits<int>::max(), 2146957500, 2148423000}));

// Holds kMaxLevel in place from both sides: a lower value would fail the second check, a higher
// one the first.
TEST(LevelCalc, TheLastLevelIsTheLastA32BitScoreReaches) {
  EXPECT_LE(LevelCalc::GetLevelThreshold(LevelCalc::kMaxLevel), std::numeric_limits<std::int32_t>::max());
  EXPECT_GT(LevelCalc::GetNextLevelThreshold(LevelCalc::kMaxLevel), std::numeric_limits<std::int32_t>::max());
}

}  // namespace
}  // namespace qf
