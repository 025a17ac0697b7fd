// Clearing full rows and scoring them, seen through the driver's state and events. Boards are
// put on screen as saved rounds at difficulty 60, so the rows that follow have exactly one gap
// and nothing but the move under test can clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliSupport.h"
#include "board/PowerPool.h"

namespace qf::clitest {
namespace {

class ClearScoring : public ::testing::Test {
 protected:
  void StartWith(const std::vector<SavedRow>& rows) {
    s.Start(Json{{"classicProgress", SavedRoundText(40, 60, 0, 1, rows)}});
    s.player().nexrow = {4, 3, 0};
    s.player().powerPool->power = 30;
    s.Events();  // what the start itself played
  }
  std::string ComboText() {
    const std::string text = s.driver().app()->registry().textRepo->GetTextByLabel("Combo");
    EXPECT_NE(text, "unset");
    return text;
  }
  Session s;
};

TEST_F(ClearScoring, OneRowAtLevelOneScoresEightAndIsNoCombo) {
  // The 1-block of row 1 moved to column 7 falls into row 0 and completes it.
  StartWith({{"2", {{0, 1, "Red"}}}, {"1", {{0, 2, "Blue"}, {6, 1, "Pink"}}}, {"0", {{0, 4, "Green"}, {4, 3, "Yellow"}}}});
  s.Move(6, 1, 7);
  s.Settle();
  const Json st = s.State();
  EXPECT_EQ(st["totalscore"], 48);
  EXPECT_EQ(st["cancelLine"], 1);
  EXPECT_EQ(st["comboCount"], 0);
  EXPECT_EQ(st["shapeCount"], 3);
  EXPECT_EQ(st["power"], 30) << "a clear neither fills nor drains the gauge";
  ASSERT_EQ(st["rows"].size(), 3u);
  ASSERT_EQ(st["rows"][0].size(), 2u) << "the owed row, 4, 3, gap";
  EXPECT_EQ(st["rows"][0][1]["x"], 4);
  EXPECT_EQ(st["rows"][1], Json::parse(R"([{"x":0,"len":2,"color":"Blue","gift":false}])"));
  EXPECT_EQ(st["rows"][2], Json::parse(R"([{"x":0,"len":1,"color":"Red","gift":false}])"));

  const Json ev = s.Events();
  EXPECT_EQ(Count(ev["sounds"], "消除"), 1);
  EXPECT_FALSE(Contains(ev["sounds"], "combo1"));
  EXPECT_FALSE(Contains(ev["haptics"], "Selection"));
  for (const Json& n : ev["notices"]) EXPECT_EQ(n.get<std::string>().rfind("ScoreTips:", 0), std::string::npos) << n;
}

TEST_F(ClearScoring, TwoRowsAtCounterZeroScoreEightTimesTwoTimesTwoAsACombo) {
  // Rows 0 and 1 miss column 7; the 2-block of row 2 holds up two 1-blocks in column 7. Moved
  // two columns left, it lets them fall three rows into both gaps.
  StartWith({{"4", {{7, 1, "Pink"}}},
             {"3", {{7, 1, "Blue"}}},
             {"2", {{0, 4, "Red"}, {6, 2, "Yellow"}}},
             {"1", {{0, 4, "Blue"}, {4, 3, "Pink"}}},
             {"0", {{0, 4, "Green"}, {4, 3, "Yellow"}}}});
  s.Move(6, 2, 4);
  s.Settle();
  const Json st = s.State();
  EXPECT_EQ(st["totalscore"], 40 + 8 * 2 * 2 * 1);
  EXPECT_EQ(st["cancelLine"], 2);
  EXPECT_EQ(st["comboCount"], 1);
  EXPECT_EQ(st["shapeCount"], 6);
  EXPECT_EQ(st["power"], 40) << "one combo adds 10";
  EXPECT_EQ(st["baselevelscore"], 63);

  const Json ev = s.Events();
  EXPECT_EQ(Count(ev["sounds"], "combo1"), 1);
  EXPECT_EQ(Count(ev["sounds"], "消除"), 1);
  EXPECT_EQ(Count(ev["haptics"], "Selection"), 1);
  EXPECT_EQ(Count(ev["notices"], "ScoreTips:" + ComboText() + " x2"), 1);
}

TEST_F(ClearScoring, AClearRightAfterAClearingTurnIsACombo) {
  // Two single-row clears in a row: the second one finds the counter at 1.
  StartWith({{"3", {{0, 1, "Red"}, {6, 1, "Green"}}},
             {"2", {{0, 4, "Red"}, {4, 3, "Pink"}}},
             {"1", {{0, 2, "Blue"}, {6, 1, "Pink"}}},
             {"0", {{0, 4, "Green"}, {4, 3, "Yellow"}}}});
  s.Move(6, 1, 7);
  s.Settle();
  EXPECT_EQ(s.State()["totalscore"], 48);
  s.Events();
  // Now row 0 is the owed row, missing column 7, and row 2 holds a 1-block that fell to column 6;
  // moved to column 7 it falls two rows and completes row 0.
  ASSERT_EQ(s.State()["rows"].size(), 4u);
  s.player().nexrow = {4, 3, 0};
  s.Move(6, 2, 7);
  s.Settle();
  const Json st = s.State();
  EXPECT_EQ(st["cancelLine"], 2);
  EXPECT_EQ(st["totalscore"], 48 + 8 * 1 * 2 * 1);
  const Json ev = s.Events();
  EXPECT_EQ(Count(ev["sounds"], "combo1"), 1);
  EXPECT_EQ(Count(ev["notices"], "ScoreTips:" + ComboText() + " x2"), 1);
}

}  // namespace
}  // namespace qf::clitest
