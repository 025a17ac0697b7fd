// What each prop does to the board, when it does it, what it scores, and that the board takes
// nothing else while a prop acts.
#include "props/PropsFixture.h"
#include "engine/SkeletonAnimation.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Row 1 holds the target, a Pink 2-block at columns 3-4, between a block ending at column 2
// and a 1-block at column 5; a 1-block at column 7 is one gap away. Row 0 and row 2 are not
// full; of row 0 only the 4-block covers the target's cells.
Board BlastBoard() {
  return {{{0, 4, "Green"}, {5, 3, "Blue"}},
          {{1, 2, "Red"}, {3, 2, "Pink"}, {5, 1, "Yellow"}, {7, 1, "Green"}},
          {{0, 3, "Blue"}, {4, 2, "Red"}}};
}

int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

TEST(FengHuoLun, TakesItsPatternAtTheEndOfItsFlightAndScoresLengthTimesLevel) {
  PropsRound r;
  r.Begin(BlastBoard(), 1500, 3);
  r.TapUi("OnclickFlash");
  r.Events();
  r.PressBlock(3, 1);  // the press lands in the first of these two frames
  EXPECT_EQ(Count(r.Events()["analytics"], "Use_Item_1"), 1);
  EXPECT_EQ(r.inventory().flash, 2);
  EXPECT_FALSE(r.State()["props"]["flash"].get<bool>());
  EXPECT_TRUE(r.State()["gameisPlaying"].get<bool>()) << "busy from the press";
  r.Frames(Frames(3.2) - 3);
  Json s = r.State();
  EXPECT_EQ(RowText(s, 1).size(), 4u) << "nothing is taken during the flight";
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{4, 2}, std::pair{1, 1}, std::pair{3, 1}, std::pair{5, 1}})
    EXPECT_EQ(r.BlockAt(x, y)->GetComponent<Shape>()->Animation()->current(), "light") << x << ", " << y;
  EXPECT_NE(r.BlockAt(7, 1)->GetComponent<Shape>()->Animation()->current(), "light");
  EXPECT_EQ(s["totalscore"], 1500);
  r.Frames(3);
  s = r.State();
  // Taken: the 4-block of row 0 (4), the Red 2-block of row 2 (2), the neighbours 1-2 and 5
  // in row 1 (3) and the target (2): 11 cells at level 3, on top of the 1500 saved.
  EXPECT_EQ(s["totalscore"], 1533);
  EXPECT_EQ(RowText(s, 0), (std::vector<std::string>{"5:3:Blue"}));
  EXPECT_EQ(RowText(s, 1), (std::vector<std::string>{"7:1:Green"}));
  EXPECT_EQ(RowText(s, 2), (std::vector<std::string>{"0:3:Blue"}));
  EXPECT_EQ(Count(r.Events()["sounds"], "风火轮"), 1);
  EXPECT_EQ(r.engine().scene()->Find("needDescblock")->childCount(), 5);
  ASSERT_TRUE(r.Settle());
  EXPECT_FALSE(r.State()["gameisPlaying"].get<bool>());
  EXPECT_FALSE(r.PreparationShown());
}

TEST(FengHuoLun, PutsFireOnEveryBlockItTakes) {
  PropsRound r;
  r.Begin(BlastBoard(), 1500, 3);
  r.TapUi("OnclickFlash");
  r.PressBlock(3, 1);
  r.Frames(Frames(3.2));
  int burning = 0;
  for (const auto& b : r.engine().scene()->Find("needDescblock")->children())
    if (b->FindChild("fire(Clone)")) ++burning;
  EXPECT_EQ(burning, 5);
}

TEST(Flash, AClearedFlashBlockBlastsItsNeighboursWithLightning) {
  PropsRound r;
  // The Yellow 1-block dropped to column 7 fills row 0, whose Flash 1-block at column 0 then
  // takes the Green 3-block beside it, the Red 2-block above it, and itself.
  r.Begin({{{0, 1, "Flash"}, {1, 3, "Green"}, {4, 3, "Blue"}},
           {{0, 2, "Red"}, {2, 1, "Pink"}, {5, 1, "Yellow"}},
           {{0, 4, "Blue"}},
           {{0, 4, "Pink"}}},
          1, 1);
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));
  int mostBolts = 0;
  for (int i = 0; i < 90; ++i) {
    r.Frames(1);
    mostBolts = std::max(mostBolts, r.Bolts());
  }
  EXPECT_EQ(mostBolts, 4) << "two bolts to each of the two blocks it takes";
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(r.Bolts(), 0) << "every bolt dies";
  const Json s = r.State();
  for (const Json& row : s["rows"])
    for (const Json& b : row) EXPECT_NE(b["color"], "Red") << "the Red block above the Flash block is gone";
}

TEST(HunTianLing, SweepsItsColourThreeSecondsAfterThePress) {
  PropsRound r;
  r.Begin(BlastBoard(), 1500, 3);
  r.props()._hunTianLingColor = ShapeColor::Red;
  r.TapUi("OnclickSameColor");
  r.Events();
  r.PressBlock(7, 1);
  EXPECT_EQ(Count(r.Events()["analytics"], "Use_Item_2"), 1);
  EXPECT_EQ(r.inventory().sameColor, 2);
  EXPECT_FALSE(r.State()["props"]["sameColor"].get<bool>());
  EXPECT_TRUE(r.State()["gameisPlaying"].get<bool>()) << "the press started no drag and the board is busy";
  EXPECT_FALSE(r.BlockAt(7, 1)->GetComponent<DragAndDrop>()->isHold);
  r.Frames(Frames(3.0) - 3);
  EXPECT_NE(r.BlockAt(1, 1), nullptr);
  r.Frames(3);
  EXPECT_EQ(r.BlockAt(1, 1), nullptr) << "the Red blocks fly while the icon still bounces";
  EXPECT_EQ(r.BlockAt(4, 2), nullptr);
  EXPECT_EQ(r.State()["totalscore"], 1500) << "the sweep itself scores nothing";
  ASSERT_TRUE(r.Settle());
}

TEST(HunTianLing, AColourAbsentFromTheBoardTakesNothingAndStillSettles) {
  PropsRound r;
  r.Begin({{{0, 4, "Green"}, {4, 3, "Blue"}},
           {{0, 4, "Red"}, {4, 1, "Yellow"}, {5, 1, "Yellow"}},
           {{0, 4, "Blue"}},
           {{0, 4, "Green"}}},
          1, 1);
  r.props()._hunTianLingColor = ShapeColor::Pink;
  r.SetNextRow(kQuietOwedRow);
  const Json before = r.State();
  r.TapUi("OnclickSameColor");
  // A press that misses every block lands on the board area.
  r.Events();
  r.Pointer("down", 6.5f, 8.5f);
  r.Frames(1);
  r.Pointer("up", 6.5f, 8.5f);
  r.Frames(1);
  EXPECT_EQ(Count(r.Events()["analytics"], "Use_Item_2"), 1);
  EXPECT_EQ(r.inventory().sameColor, 2);
  r.Frames(Frames(3.1));
  EXPECT_EQ(r.State()["rows"], before["rows"]);
  ASSERT_TRUE(r.Settle());
  EXPECT_FALSE(r.State()["gameisPlaying"].get<bool>());
}

struct SplitCase {
  Board board;
  int x, y;
  std::vector<std::string> row;
};

class HuoJianQiang : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HuoJianQiang, SplitsTheBlockIntoOnesOfItsColourAfterItsFlight) {
  const SplitCase& c = GetParam();
  PropsRound r;
  r.Begin(c.board, 1, 1);
  r.TapUi("OnclickHammer");
  r.Events();
  r.PressBlock(c.x, c.y);
  EXPECT_EQ(Count(r.Events()["analytics"], "Use_Item_3"), 1);
  EXPECT_EQ(r.inventory().hammer, 2);
  EXPECT_TRUE(r.State()["gameisPlaying"].get<bool>());
  r.Frames(Frames(3.4) - 3);
  EXPECT_NE(r.BlockAt(c.x, c.y), nullptr);
  int len = 0;
  for (const Piece& p : c.board[static_cast<std::size_t>(c.y)])
    if (p.x == c.x) len = p.len;
  EXPECT_EQ(r.BlockAt(c.x, c.y)->GetComponent<Shape>()->len, len) << "whole during the flight";
  r.Frames(3);
  EXPECT_EQ(RowText(r.State(), static_cast<std::size_t>(c.y)), c.row);
  ASSERT_TRUE(r.Settle());
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, HuoJianQiang,
    ::testing::Values(
        SplitCase{{{{0, 1, "Green"}, {2, 4, "Red"}, {6, 1, "Blue"}}, {{0, 4, "Blue"}}, {{0, 4, "Pink"}}},
                  2, 0, {"0:1:Green", "2:1:Red", "3:1:Red", "4:1:Red", "5:1:Red", "6:1:Blue"}},
        SplitCase{{{{3, 1, "Yellow"}, {5, 2, "Green"}}, {{3, 4, "Blue"}}, {{3, 4, "Pink"}}},
                  3, 0, {"3:1:Yellow", "5:2:Green"}},
        SplitCase{{{{1, 3, "Flash"}, {5, 2, "Green"}}, {{1, 4, "Blue"}}, {{1, 4, "Pink"}}},
                  1, 0, {"1:1:Flash", "2:1:Flash", "3:1:Flash", "5:2:Green"}}));

TEST(HuoJianQiang, ItsFlashShowsFromThreeSecondsForOnePointTwo) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  r.TapUi("OnclickHammer");
  r.Pointer("down", 2.f, 1.5f);  // on the Red 4-block of row 1
  r.Frames(1);
  GameObject* vfx = r.engine().scene()->Find("huoJianQiangVFX");
  int first = -1, last = -1;
  for (int f = 1; f <= Frames(4.5); ++f) {
    if (vfx->activeSelf()) {
      if (first < 0) first = f;
      last = f;
    }
    r.Frames(1);
  }
  EXPECT_NEAR(first / 60.0, 3.0, 2.5 / 60);
  EXPECT_NEAR(last / 60.0, 4.2, 2.5 / 60);
}

TEST(PropsAndInput, NothingElseTakesTheBoardWhileAPropFlies) {
  PropsRound r;
  r.Begin(BlastBoard(), 1, 1);
  r.game().powerPool->power = r.game().powerPool->totalPower;
  r.TapUi("OnclickHammer");
  r.TapUi("OnclickFlash");  // under HuoJianQiang's mask: refused
  EXPECT_FALSE(r.State()["props"]["flash"].get<bool>());
  r.PressBlock(1, 1);
  r.Frames(30);
  EXPECT_FALSE(r.Drag(7, 1, 6)) << "a drag during the flight";
  r.TapGauge();
  EXPECT_EQ(r.game().powerPool->power, r.game().powerPool->totalPower) << "a gauge tap during the flight";
  r.TapUi("OnclickSameColor");
  EXPECT_FALSE(r.State()["props"]["sameColor"].get<bool>()) << "a second prop during the flight";
  EXPECT_EQ(r.inventory().sameColor, 3);
  ASSERT_TRUE(r.Settle());
  EXPECT_TRUE(r.Drag(7, 1, 6)) << "the board takes moves again once the prop has settled";
}

TEST(PropsAndInput, APropButtonPressedDuringATurnDoesNothing) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  r.SetNextRow(kQuietOwedRow);
  const std::size_t notices = r.ui().notices.size();
  ASSERT_TRUE(r.Drag(5, 1, 7));
  r.Frames(12);
  ASSERT_TRUE(r.State()["gameisPlaying"].get<bool>());
  r.TapUi("OnclickFlash");
  const Json props = r.State()["props"];
  EXPECT_FALSE(props["flash"].get<bool>());
  EXPECT_FALSE(r.PreparationShown());
  for (std::size_t i = notices; i < r.ui().notices.size(); ++i) EXPECT_EQ(r.ui().notices[i].rfind("Props", 0), std::string::npos);
  ASSERT_TRUE(r.Settle());
}

TEST(PropsAndInput, APropOwesNoRow) {
  PropsRound r;
  r.Begin(BlastBoard(), 1, 1);  // three rows are all level 1 asks for
  const std::vector<int> preview = r.State()["nexrow"];
  r.TapUi("OnclickHammer");
  r.PressBlock(1, 1);  // both halves stay held by row 0
  ASSERT_TRUE(r.Settle());
  // The split leaves every row standing; no row was owed, so none rose and the preview is the same.
  const Json s = r.State();
  EXPECT_EQ(RowCount(s), 3);
  EXPECT_EQ(s["nexrow"].get<std::vector<int>>(), preview) << DumpCompact(s["rows"]);
}

TEST(PropsAndInput, APropIsNoMoveInMoveMode) {
  PropsRound r;
  r.Begin(BlastBoard(), 1, 1, Stock{}, "Move");
  const int moves = r.State()["move"].get<int>();
  r.TapUi("OnclickFlash");
  r.PressBlock(3, 1);
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(r.inventory().flash, 2) << "the prop was used";
  EXPECT_EQ(r.State()["move"].get<int>(), moves);
}

TEST(PropsAndInput, ARoundThatEndsWithAPropArmedPutsThePageAway) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1, Stock{}, "Rush");
  r.TapUi("OnclickHammer");
  ASSERT_TRUE(r.PreparationShown());
  TimerManager& timer = *r.game().timerManager;
  timer._startTime = r.engine().LocalNowTicks() - timer._timeLimit;  // the countdown runs out
  r.Advance(1.0);
  ASSERT_TRUE(r.State()["isGameOver"].get<bool>());
  EXPECT_FALSE(r.State()["props"]["hammer"].get<bool>());
  EXPECT_FALSE(r.PreparationShown());
  EXPECT_EQ(r.inventory().hammer, 3) << "nothing spent";
}

}  // namespace
}  // namespace qf::test
