// The free columns beside a dragged block, and where a release puts it down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FreeSpan.h"

namespace qf::coretest {
namespace {

using core::BlockSpan;

// Blocks are {x, len} on columns 0 to 7. Expected columns are places for the block's left edge, so
// its length limits the right side: a 2-block alone in its row gets no further than 6, because 6 +
// 2 = 8.
struct SpanCase {
  std::string name;
  std::vector<BlockSpan> row;
  int block;  // index of the dragged block in row
  std::vector<int> expected;
};
std::ostream& operator<<(std::ostream& os, const SpanCase& c) { return os << c.name; }

const SpanCase kSpanCases[] = {
    {"LeftDescendingThenRightAscending", {{0, 1}, {4, 2}, {7, 1}}, 1, {3, 2, 1, 5}},
    {"AloneInTheRowReachesBothEdges", {{3, 2}}, 0, {2, 1, 0, 4, 5, 6}},
    {"BothNeighboursTakenGivesNothing", {{0, 3}, {3, 2}, {5, 1}}, 1, {}},
    {"FillsTheSpaceToTheEdgeGivesNothing", {{0, 2}, {2, 6}}, 1, {}},
    {"AtTheLeftEdgeOnlyRight", {{0, 4}, {6, 1}}, 0, {1, 2}},
    {"AtTheRightEdgeOnlyLeft", {{0, 1}, {4, 4}}, 1, {3, 2, 1}},
    // Off the board (a state no move can make) no column past the edge is offered.
    {"StandingPastTheRightEdge", {{9, 1}}, 0, {}},
    {"StandingPastTheLeftEdge", {{-3, 2}}, 0, {}},
};

class FreeSpan : public ::testing::TestWithParam<SpanCase> {};

// The row handed in still holds the dragged block, whose own cells must not count as taken: the
// 2-block at 4 may go to 3, where it still covers column 4.
TEST_P(FreeSpan, GetAvailableXsListsTheFreeColumnsInItsOrder) {
  const SpanCase& c = GetParam();
  const BlockSpan b = c.row[static_cast<std::size_t>(c.block)];
  EXPECT_EQ(core::GetAvailableXs(c.row, b.x, b.len), c.expected);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, FreeSpan, ::testing::ValuesIn(kSpanCases),
                         [](const auto& info) { return info.param.name; });

// The block's left edge is pointer minus offset, and origin is the x the drag began at.
struct ReleaseCase {
  std::string name;
  float pointer;
  float offset;
  std::vector<int> targets;
  float origin;
  core::Release expected;
};
std::ostream& operator<<(std::ostream& os, const ReleaseCase& c) { return os << c.name; }

const std::vector<int> kTargets = {3, 2, 1, 5};  // the 2-block at 4 between a 1 at 0 and a 1 at 7

// Exact halves go to the even column: 3.0 - 0.5 = 2.5 gives 2, while 4.0 - 0.5 = 3.5 gives 4, the
// start, so no move. The start also bounds the clamp: with targets 3 and 2, a pointer at 9 ends at
// 4.
const ReleaseCase kReleaseCases[] = {
    {"OnATargetIsAMove", 2.4f, 0.3f, kTargets, 4.f, {2, true}},
    {"HalfRoundsDownToEven", 3.0f, 0.5f, kTargets, 4.f, {2, true}},
    {"HalfRoundsUpToEven", 4.0f, 0.5f, kTargets, 4.f, {4, false}},
    {"BackAtTheStartIsNoMove", 4.2f, 0.f, kTargets, 4.f, {4, false}},
    {"FarLeftLandsAtTheSpansEnd", -6.f, 0.f, kTargets, 4.f, {1, true}},
    {"FarRightLandsAtTheSpansEnd", 12.f, 0.5f, kTargets, 4.f, {5, true}},
    {"BeyondTheBlockedSideGoesBack", 9.f, 0.f, {3, 2}, 4.f, {4, false}},
    {"TheStartColumnIsTheTruncatedX", 7.f, 0.f, {}, 4.9f, {4, false}},
};

class ReleaseColumn : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseColumn, SnapsToTheNearestColumnAndClampsIntoTheSpan) {
  const ReleaseCase& c = GetParam();
  const core::Release r = core::ReleaseColumn(c.pointer, c.offset, c.targets, c.origin);
  EXPECT_EQ(r.column, c.expected.column);
  EXPECT_EQ(r.move, c.expected.move);
}

INSTANTIATE_TEST_SUITE_P(Drops, ReleaseColumn, ::testing::ValuesIn(kReleaseCases),
                         [](const auto& info) { return info.param.name; });

// During the drag nothing is rounded: 3.75 - 0.5 stays 3.25. Only the clamp alters the position,
// so -2.5 becomes 1 and 8.5 becomes 5.
TEST(DragFollow, TheBlockSlidesContinuouslyWithinTheExtendedTargets) {
  EXPECT_FLOAT_EQ(core::DragFollowX(3.75f, 0.5f, kTargets, 4.f), 3.25f);
  EXPECT_FLOAT_EQ(core::DragFollowX(-2.f, 0.5f, kTargets, 4.f), 1.f);
  EXPECT_FLOAT_EQ(core::DragFollowX(9.f, 0.5f, kTargets, 4.f), 5.f);
  EXPECT_FLOAT_EQ(core::DragFollowX(9.f, 0.f, {3, 2}, 4.f), 4.f) << "its own column bounds the blocked side";
  // The start column is appended last, cut to a whole number, so the list is not in sorted order.
  EXPECT_EQ(core::GetTargetXsExtend({3, 2}, 4.9f), (std::vector<int>{3, 2, 4}));
}

}  // namespace
}  // namespace qf::coretest
