// One turn from the move to the idle board: the owed row, the refused second start, the Flash
// block's prop settling racing the owed row, and what the end of a turn changes.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BoardFixture.h"
#include "board/PowerPool.h"

namespace qf::boardtest {
namespace {

constexpr ShapeColor G = ShapeColor::Green;
constexpr ShapeColor Y = ShapeColor::Yellow;
constexpr ShapeColor B = ShapeColor::Blue;
constexpr ShapeColor P = ShapeColor::Pink;
constexpr ShapeColor F = ShapeColor::Flash;

// Every row leaves column 7 empty and has no block shorter than 3, so nothing can fall into a
// row drawn at difficulty 60 or more (those have exactly one gap) and nothing clears.
const RowLayout kSolidRow = {{0, 4, G}, {4, 3, Y}};
const std::vector<int> kSolidDescriptor = {4, 3, 0};

class TurnCycle : public BoardFixture {
 protected:
  void SetUp() override {
    Begin();
    ASSERT_TRUE(Settle());
  }

  // The move of the drag input: the block now stands at column `to`, then the turn starts.
  void Move(int x, int y, int to) {
    GameObject* block = BlockAt(x, y);
    ASSERT_NE(block, nullptr) << "no block at " << x << "," << y;
    Vec3 p = block->localPosition();
    p.x = static_cast<float>(to);
    block->SetLocalPosition(p);
    player().playgame(true);
  }
};

TEST_F(TurnCycle, AMoveThatMakesNothingFallStillAddsItsOwedRowHalfASecondLater) {
  SetBoard({kSolidRow, {{0, 2, B}, {4, 3, P}}});
  Player& p = player();
  p.nexrow = kSolidDescriptor;
  const int difficulty = p.baselevelscore;

  Move(0, 1, 2);  // over cells 2 and 3 of row 0, both taken
  EXPECT_EQ(p.needdomoveblockcount, 0);
  EXPECT_TRUE(p.gameisPlaying);
  EXPECT_TRUE(p.IsInvoking("needcreateline"));
  EXPECT_FALSE(p.IsInvoking("checkoutblockstatic"));

  Seconds(0.45);
  EXPECT_EQ(p.rowCount(), 2) << "the owed row waits half a second after the board came to rest";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Board(), (std::vector<std::vector<SeenBlock>>{
                         Board()[0], {{0, 4, G}, {4, 3, Y}}, {{2, 2, B}, {4, 3, P}}}));
  EXPECT_EQ(Layout(Board()[0]), Layout(kSolidDescriptor)) << "the row that enters is the one previewed";
  EXPECT_FALSE(p.gameisPlaying);
  EXPECT_FALSE(p.userTrige);
  EXPECT_EQ(p.baselevelscore, difficulty + 3);
}

TEST_F(TurnCycle, ASecondStartDuringATurnOnlyWritesErrorInput) {
  SetBoard({kSolidRow, {{0, 2, B}, {4, 3, P}}});
  Player& p = player();
  p.nexrow = kSolidDescriptor;
  Move(0, 1, 2);
  const int minRows = p.MinRows;

  std::size_t mark = log.Lines().size();
  p.MinRows = 4;
  p.playgame(false);  // would drop the owed row if it got through
  EXPECT_EQ(InfoLinesSince(mark), (std::vector<std::string>{"I error input"}));
  EXPECT_TRUE(p.userTrige);
  EXPECT_EQ(p.MinRows, 4) << "a refused start leaves the turn's fields alone";
  p.MinRows = minRows;

  Seconds(0.3);
  mark = log.Lines().size();
  p.playgame(true);
  EXPECT_EQ(InfoLinesSince(mark), (std::vector<std::string>{"I error input"}));

  ASSERT_TRUE(Settle());
  EXPECT_EQ(p.rowCount(), 3) << "exactly one owed row";
}

TEST_F(TurnCycle, AFlashBlockInAClearedRowSettlesItsBlastBeforeTheOwedRow) {
  // Row 0 misses only column 7; the 1-block of row 1 moved there falls in and completes it.
  SetBoard({{{0, 1, F}, {1, 3, B}, {4, 3, P}}, {{1, 2, Y}, {6, 1, G}}, {{1, 2, B}}});
  Player& p = player();
  p.nexrow = kSolidDescriptor;
  const int scoreBefore = p.totalscore;
  Move(6, 1, 7);
  EXPECT_EQ(p.needdomoveblockcount, 1);
  EXPECT_TRUE(p.IsInvoking("checkoutblockstatic"));

  // Up to the poll that clears: then the blast's prop poller and the owed row's poller both run.
  int frames = 0;
  while (!p.isUpdategameafterdjRun && frames < 120) {
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(p.isUpdategameafterdjRun) << "the Flash block never fired";
  EXPECT_TRUE(p.IsInvoking("needupdateGame"));
  EXPECT_TRUE(p.IsInvoking("needcreateline"));
  EXPECT_FALSE(p.IsInvoking("checkoutblockstatic"));

  ASSERT_TRUE(Settle());
  EXPECT_FALSE(p.isUpdategameafterdjRun) << "the prop settling must finish first or it stays locked";
  EXPECT_FALSE(p.gameisPlaying);
  // Row 0 cleared (the Flash block took the 3-block beside it), rows 1 and 2 dropped, the owed
  // row entered under them.
  ASSERT_EQ(p.rowCount(), 3);
  EXPECT_EQ(Layout(Board()[0]), Layout(kSolidDescriptor));
  EXPECT_EQ(Board()[1], (std::vector<SeenBlock>{{1, 2, Y}}));
  EXPECT_EQ(Board()[2], (std::vector<SeenBlock>{{1, 2, B}}));
  EXPECT_EQ(p.totalscore - scoreBefore, 8 + 4) << "one row at level 1, and the blast's four cells";
  EXPECT_EQ(p.shapeCount, 4);

  // The prop settling is free again for the next prop.
  p.updategameafterdj();
  EXPECT_TRUE(p.IsInvoking("needupdateGame"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(p.rowCount(), 3) << "a prop settling owes no row";
}

struct RefillCase {
  std::string name;
  int level;
  int rowsBefore;
  int rowsAfter;
  int minRows;
  int drains;  // passes through the end of the turn
};

void PrintTo(const RefillCase& c, std::ostream* os) { *os << c.name; }

class TurnRefill : public TurnCycle, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(TurnRefill, TheEndOfATurnRefillsToTheLevelsRowsAndUpdatesTheDifficultyOnce) {
  const RefillCase c = GetParam();
  SetBoard(BoardLayout(static_cast<std::size_t>(c.rowsBefore), kSolidRow));
  Player& p = player();
  p.nexrow = kSolidDescriptor;
  p.level = c.level;
  p.baselevelscore = 60;
  p.movenotcancelblock = 0;
  p.powerPool->power = 50;

  Move(0, 0, 0);  // a drop on its own column would be no move; the turn itself is what counts
  ASSERT_TRUE(Settle());
  EXPECT_EQ(p.rowCount(), c.rowsAfter);
  EXPECT_EQ(p.MinRows, c.minRows);
  EXPECT_EQ(p.powerPool->power, 50 - 10 * c.drains);
  EXPECT_EQ(p.baselevelscore, 63) << "the difficulty moves once per turn, after the refill";
  EXPECT_EQ(p.movenotcancelblock, 1);
  EXPECT_EQ(p.cancelLine, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TurnRefill,
                         ::testing::Values(RefillCase{"Level1HasItsThreeRows", 1, 3, 4, 3, 1},
                                           // The turn's own fewest rows (3) already refill while the owed row rises: one pass.
                                           RefillCase{"Level1RefillsWhileTheOwedRowRises", 1, 1, 3, 3, 1},
                                           // The level's 5 rows are only known at the end of the turn: two passes.
                                           RefillCase{"Level7WithFiveRows", 7, 4, 5, 5, 1},
                                           RefillCase{"Level7RefillsAFifthRow", 7, 3, 5, 5, 2}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TurnCycle, AFullGaugeKeepsItsChargeThroughTurnsWithoutAClear) {
  SetBoard(BoardLayout(3, kSolidRow));
  Player& p = player();
  p.nexrow = kSolidDescriptor;
  p.baselevelscore = 60;
  p.powerPool->power = 85;
  Move(0, 0, 0);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(p.powerPool->power, 85);
}

struct EndOfTurnCase {
  int level;
  int cancelLine;
  int before;
  int after;
  int minRows;
};

std::ostream& operator<<(std::ostream& os, const EndOfTurnCase& c) {
  return os << "level " << c.level << " counter " << c.cancelLine << " from " << c.before;
}

class EndOfTurn : public TurnCycle, public ::testing::WithParamInterface<EndOfTurnCase> {};

TEST_P(EndOfTurn, DifficultyStepsByLevelBandAndCounterAndStaysWithinTenToSeventy) {
  const EndOfTurnCase c = GetParam();
  SetBoard(BoardLayout(6, kSolidRow));
  Player& p = player();
  p.level = c.level;
  p.cancelLine = c.cancelLine;
  p.iscancel = c.cancelLine > 0;  // a counter above 0 survives the turn only if it cleared
  p.baselevelscore = c.before;
  p.movenotcancelblock = 4;
  p.comboCount = 2;
  p.userTrige = false;
  p.gameisPlaying = true;
  p.displaygift = 1;
  p.rvdisplay = true;

  p.updateGameMap(0);
  EXPECT_EQ(p.baselevelscore, c.after);
  EXPECT_EQ(p.MinRows, c.minRows);
  EXPECT_EQ(p.rowCount(), 6) << "no refill was needed";
  EXPECT_EQ(p.movenotcancelblock, c.cancelLine == 0 ? 5 : 0);
  EXPECT_EQ(p.comboCount, c.cancelLine >= 2 ? 3 : 2);
  EXPECT_EQ(p.cancelLine, c.cancelLine);
  EXPECT_FALSE(p.gameisPlaying);
  EXPECT_EQ(p.displaygift, 0);
  EXPECT_FALSE(p.rvdisplay);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EndOfTurn,
    ::testing::Values(
        // counter 0: +3 at every level
        EndOfTurnCase{1, 0, 20, 23, 3}, EndOfTurnCase{5, 0, 20, 23, 4}, EndOfTurnCase{9, 0, 20, 23, 5},
        // counter 1: +3 up to level 3, +6 from level 4
        EndOfTurnCase{2, 1, 20, 23, 4}, EndOfTurnCase{3, 1, 20, 23, 4}, EndOfTurnCase{4, 1, 20, 26, 4},
        EndOfTurnCase{6, 1, 20, 26, 5}, EndOfTurnCase{7, 1, 20, 26, 5}, EndOfTurnCase{11, 1, 20, 26, 6},
        // counter 2 or more: +3, +4 from level 4, +7 from level 7
        EndOfTurnCase{1, 2, 20, 23, 3}, EndOfTurnCase{3, 5, 20, 23, 4}, EndOfTurnCase{4, 2, 20, 24, 4},
        EndOfTurnCase{6, 3, 20, 24, 5}, EndOfTurnCase{7, 2, 20, 27, 5}, EndOfTurnCase{10, 9, 20, 27, 5},
        EndOfTurnCase{12, 2, 20, 27, 6},
        // clamping
        EndOfTurnCase{1, 0, 0, 10, 3}, EndOfTurnCase{1, 0, 6, 10, 3}, EndOfTurnCase{1, 0, 7, 10, 3},
        EndOfTurnCase{1, 0, 8, 11, 3}, EndOfTurnCase{8, 2, 64, 70, 5}, EndOfTurnCase{8, 2, 68, 70, 5},
        EndOfTurnCase{2, 0, 70, 70, 4}));

// The two rest tests the pollers and the row landings read. Each case spoils one condition.
struct RestCase {
  std::string name;
  void (*spoil)(Player&, GameObject* topRow, GameObject* block);
  bool atRest;   // checkallblocksisstatic
  bool landed;   // checkblockpositionziszore
};

void MoveZ(GameObject* obj, float z) {
  Vec3 p = obj->position();
  p.z = z;
  obj->SetPosition(p);
}

const RestCase kRestCases[] = {
    {"SettledBoard", [](Player&, GameObject*, GameObject*) {}, true, true},
    {"BlockBeingRemovedByAProp", [](Player& p, GameObject*, GameObject* b) { b->SetParent(p.needDescblock, true); },
     false, true},
    {"RowBeingCleared", [](Player& p, GameObject* top, GameObject*) { top->SetParent(p.needDestoryline, true); }, false,
     true},
    {"RowMoving", [](Player&, GameObject* top, GameObject*) { MoveZ(top, 1); }, false, false},
    {"BlockMoving", [](Player&, GameObject*, GameObject* b) { MoveZ(b, 1); }, false, false},
    {"MarkBelowHalfIsNoMotion", [](Player&, GameObject*, GameObject* b) { MoveZ(b, 0.4f); }, true, true},
    // The top row stands above the rows under it: a gap the landing test only accepts while the
    // row's name still says it belongs right on top of them.
    {"GapUnderTheTopRowNamedForItsPlace",
     [](Player&, GameObject* top, GameObject*) {
       top->SetName("2");
       top->SetPosition({0, 5, 0});
     },
     false, true},
    {"GapUnderTheTopRowNamedForItsOldPlace",
     [](Player&, GameObject* top, GameObject*) {
       top->SetName("5");
       top->SetPosition({0, 5, 0});
     },
     false, false},
};

std::ostream& operator<<(std::ostream& os, const RestCase& c) { return os << c.name; }

class RestTests : public TurnCycle, public ::testing::WithParamInterface<RestCase> {};

TEST_P(RestTests, EachConditionOfRestIsRead) {
  const RestCase& c = GetParam();
  SetBoard(BoardLayout(3, kSolidRow));
  Player& p = player();
  p.ResetMapDict();
  c.spoil(p, p.map->GetChild(0), BlockAt(0, 0));
  EXPECT_EQ(p.checkallblocksisstatic(), c.atRest);
  EXPECT_EQ(p.checkblockpositionziszore(), c.landed);
}

INSTANTIATE_TEST_SUITE_P(Cases, RestTests, ::testing::ValuesIn(kRestCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(TurnCycle, TheGaugesClearingStopsAScoreNearTheTopLikeEveryOtherScoring) {
  SetBoard(BoardLayout(3, kSolidRow));  // 21 cells
  Player& p = player();
  p.ResetMapDict();  // the clearing finds the rows by their names
  p.totalscore = std::numeric_limits<int>::max() - 2;
  p.Boom();
  EXPECT_EQ(p.totalscore, std::numeric_limits<int>::max()) << "held at the top, never negative";
  EXPECT_EQ(p.needDestoryline->childCount(), 3);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(p.level, 2) << "the score at the top reaches the next level";
  EXPECT_EQ(p.rowCount(), 4) << "the board refills after the clearing, to what level 2 needs";
}

TEST_F(TurnCycle, AFreshRoundSettlesWithThreeRowsAtDifficultyTen) {
  Player& p = player();
  EXPECT_EQ(p.rowCount(), 3);
  EXPECT_EQ(p.baselevelscore, 10) << "first rows at 0, then +3 clamped up to 10";
  EXPECT_EQ(p.MinRows, 3);
  EXPECT_EQ(p.movenotcancelblock, 1) << "the settling that fills a new board is a turn without a clear";
  EXPECT_FALSE(p.gameisPlaying);
  EXPECT_TRUE(p.IsIdle());
}

}  // namespace
}  // namespace qf::boardtest
