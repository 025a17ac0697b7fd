// A Rush countdown can run out at any moment, unlike the other ends of a round, which only come
// at the end of a turn: while a turn is being resolved, while a block is held, during the
// thunder of the gauge. Whatever was going on, the round must end once, cleanly: the board at
// rest and flown away, the score counted into the coins once and the best score holding it.
#include "support/DriverFixture.h"
#include "props/ClickDetector.h"

namespace qf::test {
namespace {

enum class AtZero { Idle, TurnRunning, BlockHeld, Thunder };

struct RushEndCase {
  const char* name;
  AtZero atZero;
  bool scores;  // the interrupted action scores points
};

const RushEndCase kRushEndCases[] = {
    {"BoardAtRest", AtZero::Idle, false},
    {"TurnRunning", AtZero::TurnRunning, true},
    {"BlockHeld", AtZero::BlockHeld, false},
    {"GaugeThundering", AtZero::Thunder, true},
};

// Brings the countdown to `left` seconds from now, as if that much time were left.
void SetTimeLeft(DriverSession& r, double left) {
  TimerManager& timer = *r.game().timerManager;
  const auto leftTicks = static_cast<Ticks>(left * static_cast<double>(kTicksPerSecond));
  timer._startTime = r.engine().LocalNowTicks() - (timer._timeLimit - leftTicks);
}

class RoundRushRunsOut : public ::testing::TestWithParam<RushEndCase> {};

TEST_P(RoundRushRunsOut, EndsTheRoundOnceAndCleanly) {
  const RushEndCase& c = GetParam();
  DriverSession r;
  r.Start("Rush", OneRowBoard(), 1, 1);
  Player& p = r.player();
  Inventory& inv = *r.app().registry().inventory;
  const int coinsBefore = inv.coins;
  r.SetNextRow(kQuietOwedRow);

  GameObject* x = r.BlockAt(5, 1);
  ASSERT_NE(x, nullptr);
  DragAndDrop* drag = x->GetComponent<DragAndDrop>();
  switch (c.atZero) {
    case AtZero::Idle:
      SetTimeLeft(r, 0.1);
      break;
    case AtZero::TurnRunning:
      // The clear is scored about 0.45 s into the drag; time runs out just after the turn began.
      SetTimeLeft(r, 0.3);
      ASSERT_TRUE(r.Drag(5, 1, 7));
      break;
    case AtZero::BlockHeld:
      SetTimeLeft(r, 0.1);
      r.Pointer("down", 5.5f, 1.5f);
      r.Frames(1);
      ASSERT_TRUE(drag->isHold);
      r.Advance(0.5);
      ASSERT_TRUE(p.isGameOver) << "the countdown ran out while the block was held";
      r.Pointer("move", 7.5f, 1.5f);
      r.Frames(1);
      r.Pointer("up", 7.5f, 1.5f);
      r.Frames(1);
      EXPECT_FALSE(drag->isHold);
      EXPECT_FALSE(drag->HandOffPending()) << "a release after the round ended made a move";
      break;
    case AtZero::Thunder: {
      // A quiet turn first: the gauge is only ever full on a board its turns have named.
      r.SetNextRow(kQuietOwedRow);
      ASSERT_TRUE(r.Drag(0, 3, 1));
      ASSERT_TRUE(r.Settle());
      r.game().powerPool->power = r.game().powerPool->totalPower;
      SetTimeLeft(r, 1.0);
      r.TapGauge();
      ASSERT_TRUE(r.engine().FindObjectOfType<ClickDetector>()->effect->activeSelf());
      break;
    }
  }

  ASSERT_TRUE(r.Settle()) << "the board never came to rest";
  r.Advance(3);
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_TRUE(s["isGameOver"].get<bool>());
  EXPECT_FALSE(s["gameisPlaying"].get<bool>());
  EXPECT_EQ(RowCount(s), 0) << "rows came back onto the board of an ended round";
  EXPECT_EQ(CountPrefix(r.Notices(), "GameOverUi"), 1);
  const int score = s["totalscore"].get<int>();
  EXPECT_EQ(score > 1, c.scores);
  // The round began on the stored Classic board at 1 point: that point is the Classic round's.
  EXPECT_EQ(inv.coins, coinsBefore + score - 1) << "the round's own points went into the coins other than once";
  EXPECT_EQ(inv.bestScoreR, score);
  EXPECT_EQ(r.game().timerManager->GetTimeUsed(), "03:00");
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRushRunsOut, ::testing::ValuesIn(kRushEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
