// Where a released block lands, and which presses are refused, seen through the driver's
// pointer events.
#include <cmath>

#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Row 0: the 1-block A at column 0, columns 1-5 free, a 2-block at 6-7. Row 1: the 1-block B at
// column 6, held up by that 2-block. A may go to columns 1 ... 5; its drag spans 0 ... 5.
Board DragBoard() { return {{{0, 1, "Green"}, {6, 2, "Blue"}}, {{6, 1, "Yellow"}}}; }
// An owed row with its only gap at column 7: under the 2-block, so nothing falls into it.
const std::vector<int> kOwedRowUnderTheTwoBlock = {4, 3, 0};

// The driver's pointer goes world -> screen pixels -> world, and the pixels do not fall on every
// float; this is the world x the board will read back.
float ReadBackX(const Camera& cam, float x, float y) { return cam.ScreenToWorld(cam.WorldToScreen({x, y})).x; }

struct ExactDrag {
  float press;    // world x of the press, on the block
  float diff;     // pointer minus block x, as the press will take it
  float release;  // world x at which pointer x - diff is exactly the wanted value
};

// A press near the block's centre and a release point such that pointer x - diff comes out
// exactly at `want` once the pointer has been through the screen.
std::optional<ExactDrag> FindExactDrag(const Camera& cam, float blockX, float y, float want) {
  float press = blockX + 0.5f;
  for (int p = 0; p < 64; ++p, press = std::nextafter(press, 1e9f)) {
    const float diff = ReadBackX(cam, press, y) - blockX;
    float lo = want + diff, hi = lo;
    for (int i = 0; i < 256; ++i) {
      for (float w : {lo, hi})
        if (ReadBackX(cam, w, y) - diff == want) return ExactDrag{press, diff, w};
      lo = std::nextafter(lo, -1e9f);
      hi = std::nextafter(hi, 1e9f);
    }
  }
  return std::nullopt;
}

struct ReleaseCase {
  const char* name;
  float at;    // pointer x - diff at the release
  int landsAt;
  bool moved;
};

const ReleaseCase kReleaseCases[] = {
    {"HalfBetween2And3GoesTo2", 2.5f, 2, true},
    {"HalfBetween3And4GoesTo4", 3.5f, 4, true},
    {"HalfBetween1And2GoesTo2", 1.5f, 2, true},
    {"HalfBetween0And1IsTheStart", 0.5f, 0, false},
    {"AtTheStart", 0.f, 0, false},
    {"PastTheFreeSpanStopsAtItsEnd", 9.f, 5, true},
    {"HalfPastTheSpanEndStopsAtItsEnd", 5.5f, 5, true},
    {"BeyondTheBlockedSideStaysPut", -3.f, 0, false},
};

class RoundRelease : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(RoundRelease, LandsAtTheRoundedColumnWithinTheSpan) {
  const ReleaseCase& c = GetParam();
  DriverSession r;
  r.Start("Classic", DragBoard(), 1, 1);
  r.SetNextRow(kOwedRowUnderTheTwoBlock);
  r.Events();
  GameObject* a = r.BlockAt(0, 0);
  ASSERT_NE(a, nullptr);
  DragAndDrop* drag = a->GetComponent<DragAndDrop>();
  const Camera* cam = r.engine().input().MainCamera();
  ASSERT_NE(cam, nullptr);
  const auto exact = FindExactDrag(*cam, 0.f, 0.5f, c.at);
  ASSERT_TRUE(exact.has_value()) << "no world point reads back at " << c.at;

  r.Pointer("down", exact->press, 0.5f);
  r.Frames(1);
  ASSERT_TRUE(drag->isHold);
  ASSERT_EQ(drag->positonDiff.x, exact->diff);
  r.Pointer("move", exact->release, 0.5f);
  r.Frames(1);
  ASSERT_EQ(r.engine().input().PointerWorld().x - drag->positonDiff.x, c.at);
  r.Pointer("up", exact->release, 0.5f);
  r.Frames(1);

  EXPECT_FALSE(drag->isHold);
  EXPECT_EQ(a->position().x, static_cast<float>(c.landsAt));
  EXPECT_EQ(drag->HandOffPending(), c.moved);
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_EQ(CheckAtRest(r.player(), s), "");
  // A move always brings its owed row; a put-back starts no turn.
  EXPECT_EQ(RowCount(s), c.moved ? 3 : 2);
  EXPECT_EQ(Count(r.Events()["sounds"], "下落1"), c.moved ? 1 : 0);
  EXPECT_EQ(a->position().x, static_cast<float>(c.landsAt));
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRelease, ::testing::ValuesIn(kReleaseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A block leaves the engine's update pass while nobody holds it; held again after a put-back and
// a quiet spell, it must follow the pointer exactly as the first time.
TEST(RoundDragAgain, ABlockHeldAgainFollowsThePointer) {
  DriverSession r;
  r.Start("Classic", DragBoard(), 1, 1);
  r.SetNextRow(kOwedRowUnderTheTwoBlock);
  GameObject* a = r.BlockAt(0, 0);
  ASSERT_NE(a, nullptr);
  DragAndDrop* drag = a->GetComponent<DragAndDrop>();
  const Camera* cam = r.engine().input().MainCamera();
  ASSERT_NE(cam, nullptr);
  const auto exact = FindExactDrag(*cam, 0.f, 0.5f, 2.5f);
  ASSERT_TRUE(exact.has_value());

  r.Pointer("down", exact->press, 0.5f);
  r.Frames(1);
  r.Pointer("move", exact->release, 0.5f);
  r.Frames(1);
  const float followed = a->position().x;
  ASSERT_NE(followed, 0.f);
  r.Pointer("move", exact->press, 0.5f);
  r.Frames(1);
  r.Pointer("up", exact->press, 0.5f);
  r.Frames(30);
  ASSERT_FALSE(drag->isHold);
  ASSERT_EQ(a->position().x, 0.f) << "put back where it stood";

  r.Pointer("down", exact->press, 0.5f);
  r.Frames(1);
  r.Pointer("move", exact->release, 0.5f);
  r.Frames(1);
  EXPECT_TRUE(drag->isHold);
  EXPECT_EQ(a->position().x, followed);
}

// A press on B while A's move is on its way to the board (within 0.12 s of the release) or while
// A's turn is being resolved starts no drag: a release even after the board is at rest again
// makes no move.
struct RefusedCase {
  const char* name;
  int framesAfterCommit;
  bool boardBusy;
};

const RefusedCase kRefusedCases[] = {
    {"DuringTheHandOff", 0, false},
    {"LateInTheHandOff", 5, false},
    {"WhileTheTurnRuns", 15, true},
};

class RoundRefusedPress : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RoundRefusedPress, StartsNoDrag) {
  const RefusedCase& c = GetParam();
  DriverSession r;
  r.Start("Classic", DragBoard(), 1, 1);
  r.SetNextRow(kOwedRowUnderTheTwoBlock);
  GameObject* a = r.BlockAt(0, 0);
  GameObject* b = r.BlockAt(6, 1);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  ASSERT_TRUE(r.Drag(0, 0, 3));
  r.Frames(c.framesAfterCommit);
  ASSERT_EQ(r.player().gameisPlaying, c.boardBusy);
  ASSERT_EQ(a->GetComponent<DragAndDrop>()->HandOffPending(), !c.boardBusy);

  DragAndDrop* drag = b->GetComponent<DragAndDrop>();
  r.Pointer("down", 6.5f, 1.5f);
  r.Frames(1);
  EXPECT_FALSE(drag->isHold);
  ASSERT_TRUE(r.Settle());
  // The owed row has lifted B to row 2; the pointer is still down from before.
  r.Pointer("move", 3.5f, 2.5f);
  r.Frames(1);
  r.Pointer("up", 3.5f, 2.5f);
  r.Frames(1);
  EXPECT_EQ(b->position().x, 6.f);
  EXPECT_FALSE(drag->HandOffPending());
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(RowCount(r.State()), 3) << "only A's move made a turn";
  const Json log = r.Send(Json{{"cmd", "log"}});
  for (const Json& line : log["lines"]) EXPECT_NE(line["text"].get<std::string>(), "error input");
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRefusedPress, ::testing::ValuesIn(kRefusedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundDragCommand, ReportsNoMoveWhileTheBoardIsBusy) {
  DriverSession r;
  r.Start("Classic", DragBoard(), 1, 1);
  r.SetNextRow(kOwedRowUnderTheTwoBlock);
  ASSERT_TRUE(r.Drag(0, 0, 3));
  r.Frames(15);
  ASSERT_TRUE(r.player().gameisPlaying);
  GameObject* b = r.BlockAt(6, 1);
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(r.Drag(6, 1, 2));
  EXPECT_EQ(b->position().x, 6.f);
  ASSERT_TRUE(r.Settle());
  // Once at rest the same drag goes through (B now stands in row 2).
  EXPECT_TRUE(r.Drag(6, 2, 2));
}

}  // namespace
}  // namespace qf::test
