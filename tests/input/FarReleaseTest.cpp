// A release anywhere, however far off the board, lands the block within its free span or puts
// it back: the pointer's point is never turned into a column out of range.
#include "support/DriverFixture.h"
#include "support/BoardInvariants.h"

namespace qf::test {
namespace {

// Row 0: the 1-block A at column 0, columns 1-5 free, a 2-block at 6-7. Row 1: the 1-block B at
// column 6, held up by that 2-block. A may go to columns 1 ... 5.
Board SpanBoard() { return {{{0, 1, "Green"}, {6, 2, "Blue"}}, {{6, 1, "Yellow"}}}; }
const std::vector<int> kOwedRowUnderTheTwoBlock = {4, 3, 0};

struct FarCase {
  const char* name;
  double releaseX;  // world x of the pointer at the release, sent as the driver reads it
  int landsAt;
  bool moved;
};

const FarCase kFarCases[] = {
    {"ThreeBillionRight", 3e9, 5, true},
    {"LargestDoubleRight", 1e308, 5, true},
    {"PastAnyFloatRight", 1e39, 5, true},
    {"ThreeBillionLeft", -3e9, 0, false},
    {"LargestDoubleLeft", -1e308, 0, false},
};

class FarRelease : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarRelease, EndsAtTheSpanOrPutsTheBlockBack) {
  const FarCase& c = GetParam();
  DriverSession r;
  r.Start("Classic", SpanBoard(), 1, 1);
  r.SetNextRow(kOwedRowUnderTheTwoBlock);
  r.Send(Json{{"cmd", "pointer"}, {"phase", "down"}, {"x", 0.5}, {"y", 0.5}});
  r.Frames(1);
  // The held block follows the far pointer as well, clamped to its span every frame.
  r.Send(Json{{"cmd", "pointer"}, {"phase", "move"}, {"x", c.releaseX}, {"y", 0.5}});
  r.Frames(1);
  r.Send(Json{{"cmd", "pointer"}, {"phase", "up"}, {"x", c.releaseX}, {"y", 0.5}});
  r.Frames(1);

  GameObject* a = r.BlockAt(c.landsAt, 0);
  ASSERT_NE(a, nullptr) << "the block is not at column " << c.landsAt;
  EXPECT_EQ(a->GetComponent<DragAndDrop>()->HandOffPending(), c.moved);
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_EQ(CheckAtRest(r.player(), s), "");
  EXPECT_EQ(RowCount(s), c.moved ? 3 : 2);
  ASSERT_FALSE(s["rows"][0].empty());
  EXPECT_EQ(s["rows"][c.moved ? 1 : 0][0]["x"], c.landsAt);
}

// A release sent and then "settle" at once, with no frame between: the release is still queued,
// so the board is not at rest; the settle runs it and the turn it starts.
TEST(SettleAfterRelease, AQueuedReleaseIsPlayedBeforeTheBoardCountsAsAtRest) {
  DriverSession r;
  r.Start("Classic", SpanBoard(), 1, 1);
  r.SetNextRow(kOwedRowUnderTheTwoBlock);
  r.Send(Json{{"cmd", "pointer"}, {"phase", "down"}, {"x", 0.5}, {"y", 0.5}});
  r.Frames(1);
  r.Send(Json{{"cmd", "pointer"}, {"phase", "move"}, {"x", 3.5}, {"y", 0.5}});
  r.Frames(1);
  r.Send(Json{{"cmd", "pointer"}, {"phase", "up"}, {"x", 3.5}, {"y", 0.5}});
  const Json settled = r.SettleReply();
  ASSERT_TRUE(settled.value("idle", false));
  EXPECT_GT(settled["seconds"].get<double>(), 0.1) << "the turn ran";
  const Json s = r.State();
  EXPECT_EQ(CheckAtRest(r.player(), s), "");
  EXPECT_EQ(RowCount(s), 3) << "the move's turn brought the owed row up";
  EXPECT_EQ(s["rows"][1][0]["x"], 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, FarRelease, ::testing::ValuesIn(kFarCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
