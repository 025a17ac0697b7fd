// The power gauge over turns, and the full gauge's tap that clears the whole board.
#include "support/DriverFixture.h"
#include "props/ClickDetector.h"

namespace qf::test {
namespace {

struct GaugeCase {
  int before;
  int afterCombo;
  int afterQuietTurn;
  bool full;
};

class RoundGauge : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(RoundGauge, ComboFillsItAndAQuietTurnDrainsItUnlessFull) {
  const GaugeCase& c = GetParam();
  DriverSession r;
  r.Start("Classic", TwoRowBoard(), 1, 1);
  PowerPool& gauge = *r.game().powerPool;
  gauge.power = c.before;
  r.SetNextRow(kQuietOwedRow);

  ASSERT_TRUE(r.Drag(5, 1, 7));  // two rows at once: one combo
  ASSERT_TRUE(r.Settle());
  Json s = r.State();
  ASSERT_EQ(s["totalscore"].get<int>(), 1 + 32);
  EXPECT_EQ(s["power"].get<int>(), c.afterCombo);
  EXPECT_EQ(gauge.IsFull(), c.full);
  ASSERT_NE(gauge.vfx, nullptr);
  EXPECT_EQ(gauge.vfx->activeSelf(), c.full);

  const auto move = QuietMove(s);
  const auto owed = QuietNextRow(s);
  ASSERT_TRUE(move.has_value());
  ASSERT_TRUE(owed.has_value());
  r.SetNextRow(*owed);
  ASSERT_TRUE(r.Drag((*move)[0], (*move)[1], (*move)[2]));
  ASSERT_TRUE(r.Settle());
  s = r.State();
  ASSERT_EQ(s["totalscore"].get<int>(), 1 + 32) << "the quiet turn cleared something";
  EXPECT_EQ(s["cancelLine"].get<int>(), 0);
  EXPECT_EQ(s["power"].get<int>(), c.afterQuietTurn);
  EXPECT_EQ(gauge.vfx->activeSelf(), c.full);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundGauge,
                         ::testing::Values(GaugeCase{75, 85, 85, true}, GaugeCase{65, 75, 65, false},
                                           GaugeCase{0, 10, 0, false}),
                         [](const auto& info) { return "From" + std::to_string(info.param.before); });

// Five rows at level 3 holding 33 cells. One quiet move (the top 2-block one column right, still
// held) brings the owed row of 7 cells: six rows, 40 cells. The gauge can only be full after
// turns have been played, and the board's rows carry their names from the turn's rebuild.
Board FiveRowBoard() {
  Board b;
  for (int y = 0; y < 3; ++y) b.push_back({{0, 4, "Green"}, {4, 3, "Pink"}});
  for (int y = 0; y < 2; ++y) b.push_back({{0, 4, "Yellow"}, {4, 2, "Red"}});
  return b;
}

void PlayQuietMove(DriverSession& r) {
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(4, 4, 5));
  ASSERT_TRUE(r.Settle());
  ASSERT_EQ(r.player().totalscore, 1500);
  ASSERT_EQ(r.player().rowCount(), 6);
}

TEST(RoundBoom, FullGaugeTapClearsTheBoardLaterAndScoresItsCells) {
  DriverSession r;
  r.Start("Classic", FiveRowBoard(), 1500, 3);
  PlayQuietMove(r);
  PowerPool& gauge = *r.game().powerPool;
  ClickDetector* tap = r.engine().FindObjectOfType<ClickDetector>();
  ASSERT_NE(tap, nullptr);
  ASSERT_NE(tap->effect, nullptr);
  Player& p = r.player();
  gauge.power = gauge.totalPower;
  r.Events();

  r.TapGauge();  // press in the first of its two frames
  const double pressedAt = r.engine().timeSeconds() - kFrame;
  EXPECT_EQ(gauge.power, 0);
  EXPECT_TRUE(tap->effect->activeSelf());
  EXPECT_EQ(Count(r.Events()["sounds"], "惊雷"), 1);
  // The thunder holds the board: a drag now is refused.
  EXPECT_FALSE(r.Drag(5, 5, 6));

  for (int i = 0; i < 300 && p.totalscore == 1500; ++i) r.Frames(1);
  const double boomAt = r.engine().timeSeconds();
  EXPECT_GE(boomAt - pressedAt, 2.5 - 1e-6);
  EXPECT_LE(boomAt - pressedAt, 2.5 + kFrame + 1e-6);
  EXPECT_EQ(p.totalscore, 1500 + 40 * 3);
  EXPECT_EQ(r.ui().shownScore, 1620);
  EXPECT_EQ(r.ui().shownWeight, 3);
  EXPECT_FALSE(tap->effect->activeSelf());
  EXPECT_EQ(RowCount(r.State()), 0);
  EXPECT_EQ(p.needDestoryline->childCount(), 6);

  // The rows vanish from the top down, one every 0.1 s.
  r.Advance(0.1 + kFrame);
  EXPECT_EQ(p.needDestoryline->childCount(), 5);
  EXPECT_EQ(p.needDestoryline->FindChild("5"), nullptr);
  EXPECT_NE(p.needDestoryline->FindChild("0"), nullptr);

  for (int i = 0; i < 120 && p.rowCount() == 0; ++i) r.Frames(1);
  const double refillAt = r.engine().timeSeconds();
  EXPECT_GE(refillAt - boomAt, 0.6 - 1e-6);
  EXPECT_LE(refillAt - boomAt, 0.6 + kFrame + 1e-6);
  EXPECT_EQ(p.needDestoryline->childCount(), 0);

  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_EQ(RowCount(s), 4) << "level 3 keeps four rows";
  EXPECT_EQ(s["totalscore"].get<int>(), 1620);
  EXPECT_EQ(s["level"].get<int>(), 3);
  EXPECT_EQ(s["cancelLine"].get<int>(), 0);
  EXPECT_EQ(s["shapeCount"].get<int>(), 0);
  EXPECT_FALSE(s["gameisPlaying"].get<bool>());
  EXPECT_FALSE(s["isGameOver"].get<bool>());
  EXPECT_EQ(s["power"].get<int>(), 0);
}

struct RefusedTapCase {
  const char* name;
  int power;
  bool duringATurn;
};

class RoundRefusedTap : public ::testing::TestWithParam<RefusedTapCase> {};

TEST_P(RoundRefusedTap, LeavesGaugeAndBoardAlone) {
  const RefusedTapCase& c = GetParam();
  DriverSession r;
  r.Start("Classic", FiveRowBoard(), 1500, 3);
  PlayQuietMove(r);
  PowerPool& gauge = *r.game().powerPool;
  ClickDetector* tap = r.engine().FindObjectOfType<ClickDetector>();
  ASSERT_NE(tap, nullptr);
  gauge.power = c.power;
  if (c.duringATurn) {
    const auto owed = QuietNextRow(r.State());
    ASSERT_TRUE(owed.has_value());
    r.SetNextRow(*owed);
    ASSERT_TRUE(r.Drag(0, 5, 1));  // the top 4-block one column right, held: nothing falls
    r.Frames(15);
    ASSERT_TRUE(r.player().gameisPlaying);
  }
  r.Events();
  r.TapGauge();
  EXPECT_EQ(gauge.power, c.power);
  EXPECT_FALSE(tap->effect->activeSelf());
  EXPECT_EQ(Count(r.Events()["sounds"], "惊雷"), 0);
  ASSERT_TRUE(r.Settle());
  r.Advance(3);
  const Json s = r.State();
  EXPECT_EQ(s["totalscore"].get<int>(), 1500);
  EXPECT_EQ(RowCount(s), c.duringATurn ? 7 : 6);
  EXPECT_EQ(s["power"].get<int>(), c.power);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundRefusedTap,
                         ::testing::Values(RefusedTapCase{"FullButBusy", 80, true},
                                           RefusedTapCase{"NotFull", 70, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test

namespace qf::test {
namespace {

// Once a round has ended, the gauge is spent no more: its clearing would reopen the round
// (without the resurrection being paid in Classic) and the next end would pay the score into
// the coins again.
struct TapAfterEndCase {
  const char* mode;
};

class RoundTapAfterTheEnd : public ::testing::TestWithParam<TapAfterEndCase> {};

TEST_P(RoundTapAfterTheEnd, IsRefused) {
  const std::string mode = GetParam().mode;
  DriverSession r;
  if (mode == "Classic") {
    Board nine;
    for (int y = 0; y < 9; ++y) nine.push_back({{0, 4, "Red"}, {4, 3, "Blue"}});
    r.Start("Classic", nine, 1, 1);
  } else {
    r.Start(mode.c_str(), OneRowBoard(), 1, 1);
  }
  Inventory& inv = *r.app().registry().inventory;
  Player& p = r.player();
  PowerPool& gauge = *r.game().powerPool;
  const int coinsBefore = inv.coins;
  gauge.power = gauge.totalPower;
  r.SetNextRow(kQuietOwedRow);
  if (mode == "Classic") {
    ASSERT_TRUE(r.Drag(4, 8, 5));  // the owed row makes the tenth
  } else if (mode == "Move") {
    r.game().moveManager->moveLimit = 1;
    ASSERT_TRUE(r.Drag(0, 3, 1));  // the last move, quiet
  } else {
    TimerManager& timer = *r.game().timerManager;
    timer._startTime = r.engine().LocalNowTicks() - (timer._timeLimit - kTicksPerSecond / 10);
  }
  for (int i = 0; i < 300 && !p.isGameOver; ++i) r.Frames(1);
  ASSERT_TRUE(p.isGameOver);
  const int score = p.totalscore;

  r.TapGauge();  // while the board flies away, before any popup
  EXPECT_EQ(gauge.power, gauge.totalPower);
  ASSERT_TRUE(r.Settle());
  r.Advance(3);
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  EXPECT_TRUE(s["isGameOver"].get<bool>());
  EXPECT_EQ(RowCount(s), 0);
  EXPECT_EQ(s["totalscore"].get<int>(), score);
  // Rush and Move began on the stored Classic board at 1 point, which is the Classic round's.
  EXPECT_EQ(inv.coins, coinsBefore + score - (mode == "Classic" ? 0 : 1));
  EXPECT_EQ(CountPrefix(r.Notices(), mode == "Classic" ? "ResurrectUsingDiamond:" : "GameOverUi"), 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, RoundTapAfterTheEnd,
                         ::testing::Values(TapAfterEndCase{"Classic"}, TapAfterEndCase{"Move"}, TapAfterEndCase{"Rush"}),
                         [](const auto& info) { return std::string(info.param.mode); });

}  // namespace
}  // namespace qf::test
