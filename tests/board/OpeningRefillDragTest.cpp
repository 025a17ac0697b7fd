// A drag during a round's opening refill. The rows a fresh round draws depend on its start
// time, and some leave a block over a gap that falls only a while after the last row has
// risen; the board must refuse a drag until then, or the drag lands on a board that changes
// under it. Several start times, each swept frame by frame, in each mode.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"
#include "support/LegalDrags.h"

namespace qf::test {
namespace {

using Case = std::tuple<const char*, const char*>;  // mode, start time

class OpeningRefillDrag : public ::testing::TestWithParam<Case> {};

TEST_P(OpeningRefillDrag, AnyDragLeavesASoundBoard) {
  const auto [mode, now] = GetParam();
  int taken = 0;
  for (int k = 0; k < 150; ++k) {
    DriverSession r;
    r.Send(Json{{"cmd", "start"}, {"mode", mode}, {"now", now}, {"prefs", Json{{"bestScore", 100}}}});
    r.Frames(k);
    const std::vector<Drop> drops = LegalDrops(r.State());
    if (drops.empty()) continue;
    // The first drag the board allows at rest: the 1-block or the block nearest the floor.
    taken += r.Drag(drops.front().x, drops.front().y, drops.front().to) ? 1 : 0;
    ASSERT_TRUE(r.Settle()) << "frame " << k;
    ASSERT_EQ(CheckAtRest(r.player(), r.State()), "") << mode << " from " << now << ", drag at frame " << k;
  }
  EXPECT_GT(taken, 0) << "once the refill is over the board takes a drag";
}

INSTANTIATE_TEST_SUITE_P(StartTimes, OpeningRefillDrag,
                         ::testing::Combine(::testing::Values("Classic", "Rush", "Move"),
                                            ::testing::Values("09/04/2058 10:00:00", "01/01/2030 10:00:00",
                                                              "12/23/2026 10:00:00", "06/15/2041 18:30:45")));

}  // namespace
}  // namespace qf::test
