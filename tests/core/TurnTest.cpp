// The end of a turn: the fewest rows by level, and the difficulty and streaks by the clears.
#include <gtest/gtest.h>

#include <string>

#include "core/Turn.h"

namespace qf::coretest {
namespace {

TEST(MinRows, ByLevelOutsideTheTutorial) {
  // The minimum rises at levels 2, 6 and 11.
  const int expected[] = {3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6, 6};  // levels 0 ... 12
  for (int level = 0; level <= 12; ++level) {
    EXPECT_EQ(core::MinRowsForLevel(level), expected[level]) << level;
    // Outside the tutorial the current minimum, here 7, has no influence and is replaced by the
    // value for the level.
    EXPECT_EQ(core::MinRowsAtEndOfTurn(7, false, 100, level), expected[level]) << level;
  }
}

// During the tutorial the level plays no part: 9 would give 5 rows, but a minimum of 3 or 7 stays
// as it is once there are points. With a score of 0 the minimum is set to 5.
TEST(MinRows, TheTutorialKeepsFiveUntilTheFirstPointsThenLeavesItAlone) {
  EXPECT_EQ(core::MinRowsAtEndOfTurn(3, true, 0, 9), 5);
  EXPECT_EQ(core::MinRowsAtEndOfTurn(7, true, 8, 9), 7);
  EXPECT_EQ(core::MinRowsAtEndOfTurn(3, true, 8, 9), 3);
}

// One end of a turn. The three numbers of a Streaks value are the difficulty, the turns in a row
// without a clear and the number of combos.
struct DifficultyCase {
  std::string name;
  core::Streaks before;
  int cancelLine;
  int level;
  core::Streaks after;
};
std::ostream& operator<<(std::ostream& os, const DifficultyCase& c) { return os << c.name; }

// A turn without a clear adds 3 to the difficulty and 1 to the second number. A clear sets the
// second number to 0, and two or more rows also add 1 to the third, which a single row leaves
// alone. From 30, one row gives 33 at level 3 and 36 from level 4; a combo gives 33, 34 or 37 at
// levels 1, 6 and 7. The result is kept between 10 and 70, so 0 + 3 becomes 10.
const DifficultyCase kCases[] = {
    {"NoClearFromZeroIsClampedUpToTen", {0, 0, 0}, 0, 1, {10, 1, 0}},
    {"NoClearAddsThreeAtAnyLevel", {30, 2, 4}, 0, 9, {33, 3, 4}},
    {"OneRowLowLevels", {30, 2, 4}, 1, 3, {33, 0, 4}},
    {"OneRowLevelFour", {30, 2, 4}, 1, 4, {36, 0, 4}},
    {"OneRowLevelFive", {30, 2, 4}, 1, 5, {36, 0, 4}},
    {"OneRowHighLevels", {30, 2, 4}, 1, 7, {36, 0, 4}},
    {"ComboLowLevels", {30, 2, 4}, 2, 1, {33, 0, 5}},
    {"ComboMiddleLevels", {30, 2, 4}, 5, 6, {34, 0, 5}},
    {"ComboHighLevels", {30, 2, 4}, 2, 7, {37, 0, 5}},
    {"ClampedDownToSeventy", {68, 0, 0}, 2, 8, {70, 0, 1}},
};

class Difficulty : public ::testing::TestWithParam<DifficultyCase> {};

TEST_P(Difficulty, UpdatesByTheComboCounterAndLevelBand) {
  const DifficultyCase& c = GetParam();
  EXPECT_EQ(core::UpdateDifficulty(c.before, c.cancelLine, c.level), c.after);
}

INSTANTIATE_TEST_SUITE_P(Turns, Difficulty, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace qf::coretest
