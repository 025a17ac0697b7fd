// The limits of Move and Rush rounds and the end of a Classic round: the doubled closing
// stretch, the last move's turn, the countdown's end, and the resurrection offers.
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// --- Move: closing stretch ---

struct MoveStretchCase {
  int leftAfterTheMove;
  bool doubled;
};

class RoundMoveStretch : public ::testing::TestWithParam<MoveStretchCase> {};

TEST_P(RoundMoveStretch, DoublesWithFiveMovesLeftOrFewer) {
  const MoveStretchCase& c = GetParam();
  DriverSession r;
  r.Start("Move", OneRowBoard(), 1, 1);
  MoveManager& mm = *r.game().moveManager;
  mm.move = mm.moveLimit - c.leftAfterTheMove - 1;
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_EQ(s["moveLimit"].get<int>() - s["move"].get<int>(), c.leftAfterTheMove);
  EXPECT_EQ(s["totalscore"].get<int>(), 1 + (c.doubled ? 16 : 8));
  EXPECT_EQ(r.ui().shownWeight, c.doubled ? 2 : 1);
  EXPECT_EQ(s["level"].get<int>(), 1) << "the level itself is not doubled";
  EXPECT_FALSE(s["isGameOver"].get<bool>());
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundMoveStretch,
                         ::testing::Values(MoveStretchCase{7, false}, MoveStretchCase{6, false},
                                           MoveStretchCase{5, true}, MoveStretchCase{1, true}),
                         [](const auto& info) { return "Left" + std::to_string(info.param.leftAfterTheMove); });

// --- Rush: closing stretch ---

// Frames from the start of the drag command to the frame in which its clear is scored. The
// turn's timing does not depend on the clock of the round, so one measurement serves.
int FramesFromDragToScore() {
  DriverSession r;
  r.Start("Rush", OneRowBoard(), 1, 1);
  r.SetNextRow(kQuietOwedRow);
  const std::uint64_t before = r.engine().frameCount();
  if (!r.Drag(5, 1, 7)) return -1;
  for (int i = 0; i < 300; ++i) {
    if (r.player().totalscore != 1) return static_cast<int>(r.engine().frameCount() - before);
    r.Frames(1);
  }
  return -1;
}

struct RushStretchCase {
  const char* name;
  double secondsLeftAtScoring;
  int wholeSecondsLeft;
  bool doubled;
};

const RushStretchCase kRushCases[] = {
    {"SixteenPointOneLeft", 16.1, 16, false},
    {"FifteenPointNineLeft", 15.9, 15, true},
    {"FifteenPointOneLeft", 15.1, 15, true},
};

class RoundRushStretch : public ::testing::TestWithParam<RushStretchCase> {};

TEST_P(RoundRushStretch, DoublesOnceFewerThanSixteenWholeSecondsAreLeft) {
  const RushStretchCase& c = GetParam();
  static const int kDelay = FramesFromDragToScore();
  ASSERT_GT(kDelay, 0);

  DriverSession r;
  r.Start("Rush", OneRowBoard(), 1, 1);
  TimerManager& timer = *r.game().timerManager;
  ASSERT_TRUE(timer.started());
  // The countdown started in the first frame; the clear is scored kDelay frames into the drag.
  const double limit = static_cast<double>(timer._timeLimit) / kTicksPerSecond;
  const int wait = static_cast<int>(std::llround((limit - c.secondsLeftAtScoring) * 60)) - kDelay;
  r.Advance(wait * kFrame);
  ASSERT_FALSE(r.player().isGameOver);
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));
  for (int i = 0; i < 300 && r.player().totalscore == 1; ++i) r.Frames(1);
  ASSERT_NE(r.player().totalscore, 1);

  // What the scoring saw: the countdown's value at its last step.
  const double left = static_cast<double>(timer._timeLeft) / kTicksPerSecond;
  EXPECT_NEAR(left, c.secondsLeftAtScoring, 0.05);
  EXPECT_EQ(timer.GetTimeLeft(), c.wholeSecondsLeft);
  EXPECT_EQ(r.player().totalscore, 1 + (c.doubled ? 16 : 8));
  EXPECT_EQ(r.ui().shownWeight, c.doubled ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRushStretch, ::testing::ValuesIn(kRushCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Move: the last move ---

TEST(RoundMoveEnd, RoundEndsWhenTheLastMovesTurnHasComeToRest) {
  DriverSession r;
  r.Start("Move", TwoRowBoard(), 1, 1);
  r.game().moveManager->moveLimit = 2;

  // First move: the 3-block in row 2 one column left, still held up; the owed row's only gap is
  // under the 4-block of row 0. Nothing falls, nothing clears.
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 2, 4));
  ASSERT_TRUE(r.Settle());
  Json s = r.State();
  ASSERT_FALSE(s["isGameOver"].get<bool>());
  ASSERT_EQ(s["move"].get<int>(), 1);
  ASSERT_EQ(RowCount(s), 6);
  ASSERT_EQ(s["totalscore"].get<int>(), 1);
  const auto owed = QuietNextRow(s);
  ASSERT_TRUE(owed.has_value());
  r.SetNextRow(*owed);

  // Second and last move: X (now in row 2) to column 7 falls into row 1 and fills it.
  ASSERT_TRUE(r.Drag(5, 2, 7));
  EXPECT_FALSE(r.player().isGameOver) << "the round does not end inside the move";
  Player& p = r.player();
  bool scoredBeforeTheEnd = false;
  for (int i = 0; i < 600 && !p.isGameOver; ++i) {
    r.Frames(1);
    if (p.totalscore != 1) scoredBeforeTheEnd = scoredBeforeTheEnd || !p.isGameOver;
  }
  ASSERT_TRUE(p.isGameOver);
  EXPECT_TRUE(scoredBeforeTheEnd);
  // The round ended at rest: the clear, the owed row and the end of the turn all came first.
  EXPECT_FALSE(p.gameisPlaying);
  EXPECT_EQ(p.rowCount(), 6);
  EXPECT_EQ(p.totalscore, 1 + 8 * 2) << "the last move's clear counts, doubled";

  ASSERT_TRUE(r.Settle());
  s = r.State();
  EXPECT_EQ(s["gameOverCount"].get<int>(), 0);
  EXPECT_EQ(s["move"].get<int>(), 2);
  EXPECT_EQ(RowCount(s), 0) << "the board has flown away";
  EXPECT_EQ(CountPrefix(r.Notices(), "GameOverUi"), 1);
  EXPECT_EQ(CountPrefix(r.Notices(), "Resurrect"), 0);
  EXPECT_EQ(r.app().registry().inventory->bestScoreM, 17);
}

// --- Rush: the countdown's end ---

TEST(RoundRushEnd, RoundEndsAtTheFirstStepAfterZero) {
  DriverSession r;
  r.Start("Rush", OneRowBoard(), 1, 1);
  TimerManager& timer = *r.game().timerManager;
  Player& p = r.player();
  r.Advance(179.5);
  ASSERT_FALSE(p.isGameOver);
  EXPECT_EQ(r.State()["timeLeft"].get<int>(), 0);

  const Ticks frameTicks = kTicksPerSecond / 60 + 1;
  Ticks lastElapsedBeforeEnd = 0;
  for (int i = 0; i < 120 && !p.isGameOver; ++i) {
    lastElapsedBeforeEnd = r.engine().LocalNowTicks() - timer._startTime;
    r.Frames(1);
  }
  ASSERT_TRUE(p.isGameOver);
  const Ticks elapsed = r.engine().LocalNowTicks() - timer._startTime;
  EXPECT_GT(elapsed, timer._timeLimit);
  EXPECT_LE(elapsed - timer._timeLimit, kFixedStep + frameTicks) << "ended later than the first step after zero";
  EXPECT_LE(lastElapsedBeforeEnd, timer._timeLimit + kFixedStep);
  EXPECT_EQ(CountPrefix(r.Notices(), "GameOverUi"), 1);
  EXPECT_EQ(timer.GetTimeUsed(), "03:00");

  ASSERT_TRUE(r.Settle());
  r.Advance(2);
  const Json s = r.State();
  EXPECT_TRUE(s["isGameOver"].get<bool>());
  EXPECT_EQ(s["gameOverCount"].get<int>(), 0);
  EXPECT_EQ(s["timeLeft"].get<int>(), 0);
  EXPECT_EQ(RowCount(s), 0);
  EXPECT_EQ(CountPrefix(r.Notices(), "GameOverUi"), 1) << "the countdown stops once the round has ended";
  EXPECT_EQ(CountPrefix(r.Notices(), "Resurrect"), 0);
}

// --- Classic: reaching the top ---

// Nine rows, each missing column 7 under a 3-block at 4-6. The top 3-block slid to 5-7 stays
// held; the owed row (gap under the 4-block) makes the tenth row.
Board NineRowBoard() {
  Board b;
  for (int y = 0; y < 9; ++y) b.push_back({{0, 4, "Red"}, {4, 3, "Blue"}});
  return b;
}

class RoundClassicEnd : public ::testing::TestWithParam<int> {};

TEST_P(RoundClassicEnd, OffersResurrectionFourTimesThenShowsTheResults) {
  const int nth = GetParam();  // this is the nth time the stack reaches the top
  DriverSession r;
  r.Start("Classic", NineRowBoard(), 1, 1);
  Player& p = r.player();
  p.gameOverCount = nth - 1;
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(4, 8, 5));
  ASSERT_TRUE(r.Settle());

  EXPECT_TRUE(p.isGameOver);
  EXPECT_EQ(p.gameOverCount, nth);
  EXPECT_EQ(p.rowCount(), 0) << "the board has flown away";
  const std::vector<int>& prices = r.app().boardConfig().diamondThresholds;
  ASSERT_EQ(prices.size(), 4u);
  const auto notices = r.Notices();
  EXPECT_EQ(CountPrefix(notices, "ResurrectUsingRv"), 0) << "no rewarded video is ever ready yet";
  if (nth <= 4) {
    EXPECT_EQ(CountPrefix(notices, "ResurrectUsingDiamond:" + std::to_string(prices[static_cast<std::size_t>(nth - 1)])), 1);
    EXPECT_EQ(CountPrefix(notices, "ResurrectUsingDiamond:"), 1);
    EXPECT_EQ(CountPrefix(notices, "GameOverUi"), 0);

    // Paid: the board refills and play goes on.
    TakeResurrection(r);
    ASSERT_TRUE(r.Settle());
    const Json s = r.State();
    EXPECT_FALSE(s["isGameOver"].get<bool>());
    EXPECT_EQ(s["gameOverCount"].get<int>(), nth);
    EXPECT_EQ(RowCount(s), 3);
    EXPECT_FALSE(r.ui().mouthOpen);
    const auto move = QuietMove(s);
    ASSERT_TRUE(move.has_value());
    EXPECT_TRUE(r.Drag((*move)[0], (*move)[1], (*move)[2]));
  } else {
    EXPECT_EQ(CountPrefix(notices, "ResurrectUsingDiamond:"), 0);
    EXPECT_EQ(CountPrefix(notices, "GameOverUi"), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Times, RoundClassicEnd, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "Time" + std::to_string(info.param); });

}  // namespace
}  // namespace qf::test
