// Clearing and scoring as the player meets them: one drop, the rows it completes, the points,
// the combo's word, sound and haptic, the gauge, and the level that the points reach.
#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

std::string ComboWord(DriverSession& r, const char* label) { return r.app().registry().textRepo->GetTextByLabel(label); }

struct ScoreCase {
  const char* name;
  bool twoRows;
  int score;
  int level;
  int counterBefore;  // the combo counter left by the turn before
  int points;         // basescore x rows x counter x level
  int counterAfter;
  int shapes;                     // blocks in the cleared rows
  const char* comboLabel;         // nullptr: no combo
  const char* comboSound;
};

const ScoreCase kScoreCases[] = {
    {"OneRowLevel1", false, 1, 1, 0, 8, 1, 3, nullptr, nullptr},
    {"OneRowLevel3", false, 1500, 3, 0, 24, 1, 3, nullptr, nullptr},
    {"OneRowAfterClearingTurn", false, 1, 1, 1, 16, 2, 3, "Combo", "combo1"},
    {"TwoRowsAtOnce", true, 1, 1, 0, 32, 2, 6, "Combo", "combo1"},
    {"TwoRowsAfterClearingTurn", true, 1, 1, 1, 48, 3, 6, "Wonderful", "combo2"},
    {"TwoRowsLevel2", true, 500, 2, 0, 64, 2, 6, "Combo", "combo1"},
};

class RoundScoring : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(RoundScoring, DropScoresItsRowsWithCounterAndLevel) {
  const ScoreCase& c = GetParam();
  DriverSession r;
  r.Start("Classic", c.twoRows ? TwoRowBoard() : OneRowBoard(), c.score, c.level);
  r.player().cancelLine = c.counterBefore;
  r.SetNextRow(kQuietOwedRow);
  r.Events();

  ASSERT_TRUE(r.Drag(5, 1, 7));
  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  const Json ev = r.Events();
  EXPECT_EQ(CheckAtRest(r.player(), s), "") << "the cleared rows leave a sound board";

  EXPECT_EQ(s["totalscore"].get<int>(), c.score + c.points);
  EXPECT_EQ(s["level"].get<int>(), c.level);
  EXPECT_EQ(s["cancelLine"].get<int>(), c.counterAfter);
  EXPECT_EQ(s["shapeCount"].get<int>(), c.shapes);
  EXPECT_EQ(r.ui().shownScore, c.score + c.points);
  EXPECT_EQ(r.ui().shownWeight, c.level);
  EXPECT_EQ(Count(ev["sounds"], "消除"), 1);
  EXPECT_EQ(Count(ev["sounds"], "下落1"), 1);

  const bool combo = c.comboLabel != nullptr;
  EXPECT_EQ(Count(ev["haptics"], "Selection"), combo ? 1 : 0);
  EXPECT_EQ(s["power"].get<int>(), combo ? 10 : 0) << "one AddPower per combo";
  int tips = 0;
  for (const Json& n : ev["notices"])
    if (n.get<std::string>().rfind("ScoreTips:", 0) == 0) ++tips;
  if (combo) {
    const std::string word = ComboWord(r, c.comboLabel);
    ASSERT_NE(word, "unset");
    EXPECT_EQ(Count(ev["notices"], "ScoreTips:" + word + " x" + std::to_string(c.counterAfter)), 1);
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(Count(ev["sounds"], c.comboSound), 1);
  } else {
    EXPECT_EQ(tips, 0);
    for (const char* sound : {"combo1", "combo2", "combo3"}) EXPECT_EQ(Count(ev["sounds"], sound), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundScoring, ::testing::ValuesIn(kScoreCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 0 misses columns 0-1 and row 1 misses 0-1 and 6-7. The 2-block X in row 2 holds up a
// tower of two 2-blocks (Y in row 3, Z in row 4) over the empty columns 0-1. Slid to 6-7, X
// drops into row 1, and Y and Z lose their footing and fall three rows each: Y fills row 0,
// Z and X fill row 1.
Board ChainBoard() {
  return {{{2, 4, "Blue"}, {6, 2, "Red"}},
          {{2, 4, "Pink"}},
          {{1, 2, "Yellow"}},
          {{0, 2, "Green"}},
          {{0, 2, "Blue"}}};
}

const Blockinfo* Record(const Player& p, const std::string& row, const std::string& name) {
  const MapDict::Row* list = p.mapdict.Find(row);
  if (!list) return nullptr;
  for (const Blockinfo& b : *list)
    if (b.blockname == name) return &b;
  return nullptr;
}

TEST(RoundGravityChain, BlocksFallSeveralRowsInOneRebuildAndCompleteTwoRows) {
  DriverSession r;
  r.Start("Classic", ChainBoard(), 1, 1);
  r.Events();
  ASSERT_TRUE(r.Drag(1, 2, 6));

  // The turn starts 0.12 s after the release; its first rebuild solves all the falls at once.
  Player& p = r.player();
  for (int i = 0; i < 20 && !p.gameisPlaying; ++i) r.Frames(1);
  ASSERT_TRUE(p.gameisPlaying);
  EXPECT_EQ(p.needdomoveblockcount, 3);
  struct Fall {
    const char* name;
    const char* landsIn;
    int from;
    int to;
  };
  for (const Fall& f : {Fall{"2_6_2", "1", 2, 1}, Fall{"3_0_3", "0", 3, 0}, Fall{"4_0_4", "1", 4, 1}}) {
    const Blockinfo* rec = Record(p, f.landsIn, f.name);
    ASSERT_NE(rec, nullptr) << f.name << " is not among the records of row " << f.landsIn;
    EXPECT_EQ(rec->parenty, f.from) << f.name;
    EXPECT_EQ(rec->blocky, f.to) << f.name;
  }
  GameObject* y = r.BlockAt(0, 3);
  ASSERT_NE(y, nullptr);
  EXPECT_TRUE(r.engine().tweens().HasTweens(y->id()));
  GameObject* still = r.BlockAt(2, 0);
  ASSERT_NE(still, nullptr);
  EXPECT_FALSE(r.engine().tweens().HasTweens(still->id()));

  // Y covers its three rows in the single 0.3 s fall.
  r.Advance(0.3);
  EXPECT_EQ(y->position().y, 0.f);

  ASSERT_TRUE(r.Settle());
  const Json s = r.State();
  const Json ev = r.Events();
  EXPECT_EQ(s["totalscore"].get<int>(), 1 + 8 * 2 * 2 * 1);
  EXPECT_EQ(s["cancelLine"].get<int>(), 2);
  EXPECT_EQ(s["shapeCount"].get<int>(), 6);
  EXPECT_EQ(Count(ev["sounds"], "combo1"), 1);
  EXPECT_EQ(Count(ev["sounds"], "消除"), 1);
}

TEST(RoundLevels, CrossingTheFirstThresholdGivesLevelTwoAndItsProgress) {
  DriverSession r;
  r.Start("Classic", TwoRowBoard(), 499, 1);
  r.player().cancelLine = 1;  // the turn before cleared one row
  r.SetNextRow(kQuietOwedRow);
  r.Events();
  ASSERT_TRUE(r.Drag(5, 1, 7));
  ASSERT_TRUE(r.Settle());

  const Json s = r.State();
  const Json ev = r.Events();
  EXPECT_EQ(s["totalscore"].get<int>(), 547);  // 499 + 8 x 2 x 3 x 1
  EXPECT_EQ(s["level"].get<int>(), 2);
  EXPECT_EQ(r.ui().shownLevel, 2);
  EXPECT_FLOAT_EQ(r.ui().levelProgress, 0.047f);
  EXPECT_EQ(Count(ev["notices"], "LevelUp:x 2"), 1);
  EXPECT_EQ(Count(ev["sounds"], "升级"), 1);
  EXPECT_EQ(r.app().registry().inventory->highestLevel, 2);
  // Level 2 keeps four rows on the board.
  EXPECT_EQ(s["MinRows"].get<int>(), 4);
  EXPECT_EQ(RowCount(s), 4);
}

}  // namespace
}  // namespace qf::test
