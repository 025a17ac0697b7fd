// A saved round that is not one the board can resume must never strand the player: the round
// starts on a fresh board and the damage is reported once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// The intact save every damaged one is derived from: two rows, score 40.
const std::vector<SavedRow> kRows = {{"1", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}, {4, 3, "Yellow"}}}};
const std::string kIntact = SavedRoundText(40, 10, 0, 1, kRows);

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string WithRows(const std::vector<SavedRow>& rows) { return SavedRoundText(40, 10, 0, 1, rows); }

struct DamageCase {
  std::string name;
  std::string text;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

std::vector<DamageCase> Cases() {
  return {
      {"NotJson", "{\"totalscore\":40,\"mapdict\":"},
      {"NotJsonAtAll", "classic round"},
      {"TopLevelArray", "[40,10,0,1]"},
      {"ScoreAsText", Replace(kIntact, "\"totalscore\":40", "\"totalscore\":\"40\"")},
      {"ScoreBeyondInt32", Replace(kIntact, "\"totalscore\":40", "\"totalscore\":4294967336")},
      {"LevelAsFraction", Replace(kIntact, "\"level\":1", "\"level\":1.5")},
      {"LevelMissing", Replace(kIntact, "\"level\":1,", "")},
      {"MapdictAsArray", Replace(SavedRoundText(40, 10, 0, 1, {}), "\"mapdict\":{}", "\"mapdict\":[]")},
      {"RowAsObject", Replace(kIntact, "\"1\":[" + SavedBlockText("1", {0, 2, "Blue"}) + "]",
                              "\"1\":" + SavedBlockText("1", {0, 2, "Blue"}))},
      {"BlockAsNumber", Replace(kIntact, SavedBlockText("1", {0, 2, "Blue"}), "7")},
      {"LengthAsText", Replace(kIntact, "\"lenth\":2", "\"lenth\":\"2\"")},
      {"GiftAsNumber", Replace(kIntact, "\"gitfactive\":false", "\"gitfactive\":0")},
      {"ColourAsNumber", Replace(kIntact, "\"color\":\"Blue\"", "\"color\":2")},
      {"BlockMemberMissing", Replace(kIntact, "\"blockx\":0,\"blocky\":1,", "\"blocky\":1,")},
      {"RowNamedA", WithRows({{"a", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}}}})},
      {"RowNamed10", WithRows({{"10", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}}}})},
      {"RowNamedMinus1", WithRows({{"-1", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}}}})},
      {"RowNamed01", WithRows({{"01", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}}}})},
      {"LengthZero", WithRows({{"0", {{0, 0, "Green"}, {4, 3, "Yellow"}}}})},
      {"LengthFive", WithRows({{"0", {{0, 5, "Green"}}}})},
      {"UnknownColour", WithRows({{"0", {{0, 4, "Purple"}}}})},
      {"ColourInLowerCase", WithRows({{"0", {{0, 4, "green"}}}})},
      {"OverlappingBlocks", WithRows({{"0", {{0, 4, "Green"}, {3, 3, "Yellow"}}}})},
      {"BlockPastColumn7", WithRows({{"0", {{0, 4, "Green"}, {6, 3, "Yellow"}}}})},
      {"BlockLeftOfColumn0", WithRows({{"0", {{-1, 2, "Green"}}}})},
      {"ScoreWithMapdictNull", "{\"totalscore\":40,\"baselevelscore\":10,\"comboCount\":0,\"level\":1,\"mapdict\":null}"},
      {"ScoreWithEmptyMapdict", SavedRoundText(40, 10, 0, 1, {})},
      {"RowsWithAGap", WithRows({{"2", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}}}})},
      {"RowsNotStartingAt0", WithRows({{"2", {{0, 2, "Blue"}}}, {"1", {{0, 4, "Green"}}}})},
      {"NothingCanMove", WithRows({{"1", {{0, 4, "Red"}, {4, 4, "Pink"}}}, {"0", {{0, 4, "Green"}, {4, 4, "Blue"}}}})},
      {"NegativeScore", Replace(kIntact, "\"totalscore\":40", "\"totalscore\":-40")},
      // Values no round can reach, which the board's arithmetic would overflow on.
      {"LevelBeyondAnyScore", SavedRoundText(40, 10, 0, 2932, kRows)},
      {"LevelAtTheTopOfTheRange", SavedRoundText(40, 10, 0, 2147483647, kRows)},
      {"DifficultyAtTheTopOfTheRange", SavedRoundText(40, 2147483646, 0, 1, kRows)},
      {"DifficultyNegative", SavedRoundText(40, -1, 0, 1, kRows)},
      // A column whose end no int holds: the board check must not wrap it round to a fit.
      {"ColumnAtTheTopOfTheRange", WithRows({{"1", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}, {2147483647, 1, "Yellow"}}}})},
      {"ColumnNearTheTopOfTheRange", WithRows({{"1", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}, {2147483645, 4, "Yellow"}}}})},
      {"ColumnAtTheBottomOfTheRange", WithRows({{"1", {{0, 2, "Blue"}}}, {"0", {{0, 4, "Green"}, {-2147483647 - 1, 1, "Yellow"}}}})},
  };
}

// The error lines of a start on a store holding nothing but a best score (and `saved`).
std::vector<std::string> StartErrors(DriverSession& s, const Json& saved) {
  Json prefs = Json::object();
  if (!saved.is_null()) prefs["classicProgress"] = saved;
  s.Start(prefs);
  EXPECT_TRUE(s.Settle()) << "the board never came to rest";
  return s.ErrorLines();
}

class DamagedSave : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSave, GivesAFreshBoardAndExactlyOneErrorLine) {
  // Only the first two are meant to be unreadable; the rest must be damaged in what they say.
  const bool meantAsText = GetParam().name.rfind("NotJson", 0) == 0;
  EXPECT_EQ(ParseJson(GetParam().text).ok(), !meantAsText) << GetParam().text;
  DriverSession s;
  const std::vector<std::string> baseline = StartErrors(s, nullptr);
  const std::vector<std::string> errors = StartErrors(s, GetParam().text);
  ASSERT_EQ(errors.size(), baseline.size() + 1) << "damage must be reported exactly once";
  int aboutTheSave = 0;
  for (const std::string& line : errors) aboutTheSave += line.find("saved round") != std::string::npos ? 1 : 0;
  EXPECT_EQ(aboutTheSave, 1);

  const Json st = s.State();
  EXPECT_EQ(st["rows"].size(), 3u);
  EXPECT_EQ(st["totalscore"], 0);
  EXPECT_EQ(st["level"], 1);
  EXPECT_EQ(st["baselevelscore"], 10);
  EXPECT_EQ(st["gameisPlaying"], false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSave, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The intact save the cases come from, and the edges of what a resumable round may hold.
class IntactSave : public ::testing::TestWithParam<DamageCase> {};

TEST_P(IntactSave, ResumesWithoutAnError) {
  DriverSession s;
  const std::vector<std::string> baseline = StartErrors(s, nullptr);
  s.Start(Json{{"classicProgress", GetParam().text}});
  EXPECT_EQ(s.ErrorLines(), baseline);
  const Json st = s.State();
  EXPECT_EQ(st["totalscore"], 40);
  EXPECT_EQ(st["rows"].size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, IntactSave,
    ::testing::Values(DamageCase{"AsSaved", kIntact},
                      DamageCase{"LastLevelAScoreCanLeave", SavedRoundText(40, 10, 0, 2930, kRows)},
                      DamageCase{"LastLevelAScoreCanReach", SavedRoundText(40, 10, 0, 2931, kRows)},
                      // The first turn's end clamps the difficulty into 10 ... 70.
                      DamageCase{"DifficultyAboveSeventy", SavedRoundText(40, 71, 0, 1, kRows)},
                      DamageCase{"DifficultyOfAMillion", SavedRoundText(40, 1000000, 0, 1, kRows)},
                      // The row, the block's row and its name are not read back.
                      DamageCase{"BlocksWithoutRowOrName",
                                 Replace(Replace(Replace(kIntact, "\"parenty\":1,", ""), "\"blocky\":1,", ""),
                                         "\"blockname\":\"1_0_1\",", "")},
                      DamageCase{"DifficultyZero", SavedRoundText(40, 0, 0, 1, kRows)},
                      DamageCase{"DifficultySeventy", SavedRoundText(40, 70, 0, 1, kRows)},
                      DamageCase{"BlockEndingInColumn7", WithRows({{"1", {{0, 2, "Blue"}}}, {"0", {{0, 3, "Green"}, {4, 4, "Yellow"}}}})}),
    [](const auto& info) { return info.param.name; });

// A round stored between a drop and its fall (the window closed mid-turn) holds a block over
// nothing; the resumed round finishes that fall before the player moves, and keeps its score.
TEST(SavedMidTurn, ResumesWithTheInterruptedFallFinished) {
  DriverSession s;
  s.Start(Json{{"classicProgress", WithRows({{"1", {{5, 2, "Blue"}}}, {"0", {{0, 4, "Green"}}}})}});
  ASSERT_TRUE(s.Settle());
  const Json st = s.State();
  EXPECT_EQ(CheckBoardAtRest(st), "");
  EXPECT_EQ(st["totalscore"], 40);
  // The green row and the blue block that fell onto it sit together, whatever rose under them.
  bool together = false;
  for (const Json& row : st["rows"]) {
    bool blue = false, green = false;
    for (const Json& b : row) {
      blue = blue || (b["color"] == "Blue" && b["x"] == 5 && b["len"] == 2);
      green = green || (b["color"] == "Green" && b["x"] == 0 && b["len"] == 4);
    }
    together = together || (blue && green);
  }
  EXPECT_TRUE(together) << st["rows"].dump();
  EXPECT_FALSE(st["gameisPlaying"].get<bool>()) << "the player's move comes next";
}

}  // namespace
}  // namespace qf::test
