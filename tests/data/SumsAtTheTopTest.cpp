// The sums a player keeps, met at the top of their 32-bit range in a running game: a clear, a
// video's diamonds, a combo, the count of starts. Each stops at the top, is stored there and
// loads again at the next start.
#include <climits>
#include <string>

#include "core/LevelCalc.h"
#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {


TEST(SumsAtTheTop, AClearNearTheTopStopsThereAndTheRoundResumes) {
  DriverSession r;
  r.Send(Json{{"cmd", "start"},
              {"prefs", Json{{"bestScore", 100}, {"classicProgress", SavedRound(OneRowBoard(), 2147483640, LevelCalc::kMaxLevel)}}}});
  ASSERT_EQ(r.State()["totalscore"], 2147483640) << "a stored score near the top loads";
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(r.State()["totalscore"], INT_MAX) << "the clear's points stop at the top";

  r.Send(Json{{"cmd", "quit_app"}});
  const auto stored = ParseJson(r.Prefs()["classicProgress"].get<std::string>());
  ASSERT_TRUE(stored.ok());
  EXPECT_EQ(stored.value()["totalscore"], INT_MAX);
  const Json resumed = r.State();
  EXPECT_EQ(resumed["totalscore"], INT_MAX) << "the round at the top is not refused at the next start";
  EXPECT_EQ(CheckBoardAtRest(resumed), "");
  for (const std::string& line : r.ErrorLines()) ADD_FAILURE() << line;
}

TEST(SumsAtTheTop, AComboAtTheTopStaysThere) {
  DriverSession r;
  r.Start("Classic", TwoRowBoard(), 500, 1);
  r.player().comboCount = INT_MAX;  // a resumed round starts its count afresh; only play raises it
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));  // two rows in one turn: a combo
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(r.State()["comboCount"], INT_MAX);
}

TEST(SumsAtTheTop, AVideosDiamondsStopAtTheTopAndAreStored) {
  DriverSession r;
  r.Start(Json{{"diamond", 2147483640}});
  r.ui().RewordDiamond(20);
  EXPECT_EQ(r.State()["inventory"]["diamond"], INT_MAX);
  EXPECT_EQ(r.Prefs()["diamond"], INT_MAX);
  r.Send(Json{{"cmd", "restart_app"}});
  EXPECT_EQ(r.State()["inventory"]["diamond"], INT_MAX) << "a balance at the top loads";
}

TEST(SumsAtTheTop, EveryStoredBalanceAtTheTopLoads) {
  DriverSession r;
  Json prefs{{"bestScore", INT_MAX}, {"coins", INT_MAX}, {"diamond", INT_MAX}, {"flash", INT_MAX},
             {"sameColor", INT_MAX}, {"hammer", INT_MAX},   {"highestLevel", LevelCalc::kMaxLevel}};
  r.Start(prefs);
  const Json inv = r.State()["inventory"];
  for (const char* key : {"bestScore", "coins", "diamond", "flash", "sameColor", "hammer"})
    EXPECT_EQ(inv[key], INT_MAX) << key;
  EXPECT_EQ(r.Prefs()["coins"], INT_MAX);
}

TEST(SumsAtTheTop, TheCountOfStartsStopsAtTheTop) {
  DriverSession r;
  r.Start(Json{{"openTimes", INT_MAX}});
  EXPECT_EQ(r.Prefs()["openTimes"], INT_MAX);
  r.Send(Json{{"cmd", "restart_app"}});
  EXPECT_EQ(r.Prefs()["openTimes"], INT_MAX);
}

}  // namespace
}  // namespace qf::test
