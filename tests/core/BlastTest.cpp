// The blocks a Flash blast takes: overlapping ones in the rows just below and above unless those
// are full, the ones touching it in its own row, then the block itself, in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Blast.h"

namespace qf::coretest {
namespace {

using core::BlastRow;
using core::BlastTarget;
constexpr int kOwn = BlastTarget::kOwnRow;

struct BlastCase {
  std::string name;
  std::vector<BlastRow> rows;  // the board, top row first
  std::size_t ownRow;          // index of the blasting block's row in rows
  int block;
  std::vector<BlastTarget> expected;  // rows as indices of `rows`
};
std::ostream& operator<<(std::ostream& os, const BlastCase& c) { return os << c.name; }

const BlastCase kBlastCases[] = {
    {"NeighboursAboveBelowAndBeside",
     {{3, {{0, 4}}}, {2, {{0, 2}, {3, 3}, {7, 1}}}, {1, {{1, 2}, {3, 1}, {4, 1}}}, {0, {{2, 2}, {6, 1}}}},
     2,
     1,
     {{1, 1}, {3, 0}, {kOwn, 0}, {kOwn, 2}, {kOwn, 1}}},
    {"AFullNeighbourRowIsLeftToClearItself",
     {{1, {{0, 4}, {4, 4}}}, {0, {{2, 2}, {5, 1}}}},
     1,
     1,
     {{kOwn, 1}}},
    {"AGapBetweenBlocksIsNotTouching", {{0, {{0, 2}, {3, 1}, {5, 2}}}}, 0, 1, {{kOwn, 1}}},
    {"ARowTwoAwayIsOutOfReach", {{2, {{0, 2}}}, {1, {}}, {0, {{0, 1}}}}, 2, 0, {{kOwn, 0}}},
};

class Blast : public ::testing::TestWithParam<BlastCase> {};

TEST_P(Blast, TakesItsPatternInOrder) {
  const BlastCase& c = GetParam();
  EXPECT_EQ(core::BlastPattern(c.rows, c.rows[c.ownRow], c.block), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Boards, Blast, ::testing::ValuesIn(kBlastCases),
                         [](const auto& info) { return info.param.name; });

TEST(BlastBounds, ABlockIndexOutsideItsRowTakesNothing) {
  const BlastRow row{0, {{0, 2}}};
  EXPECT_TRUE(core::BlastPattern({row}, row, 3).empty());
  EXPECT_TRUE(core::BlastPattern({row}, row, -1).empty());
}

}  // namespace
}  // namespace qf::coretest
