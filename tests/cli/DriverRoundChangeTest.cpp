// Commands that span frames can see the round they started in replaced under them: a drag whose
// press lands on the pause panel's Restart, a new round whose game screen is built where the
// last one stood. The replies must speak of the round that is there, never of the one that went.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Row 1 holds a 2-block at column 1: a drag from it presses at (2, 1.5) and lets go at (1, 1.5),
// both on the pause panel's Restart button.
Board UnderRestart() {
  return {{{0, 4, "Green"}, {4, 3, "Blue"}}, {{1, 2, "Red"}, {4, 1, "Pink"}}, {{0, 4, "Blue"}}, {{0, 4, "Pink"}}};
}

TEST(DriverRoundChange, ADragWhoseReleaseRestartsTheRoundMadeNoMove) {
  DriverSession s;
  s.Start("Classic", UnderRestart(), 7, 1);
  s.Send(R"({"cmd":"advance","seconds":1.1})");
  s.Send(R"({"cmd":"tap","target":"Pause"})");
  s.Send(R"({"cmd":"advance","seconds":0.5})");
  ASSERT_EQ(s.State()["popups"], Json::array({"Pause Panel"}));

  const Json r = s.Send(R"({"cmd":"drag","x":1,"y":1,"to":0})");
  EXPECT_FALSE(r["moved"].get<bool>());
  s.Send(R"({"cmd":"advance","seconds":0.5})");
  const Json st = s.State();
  EXPECT_EQ(st["popups"], Json::array()) << "the Restart under the pointer was pressed";
  EXPECT_EQ(st["totalscore"], 0) << "a fresh round";
}

TEST(DriverRoundChange, EachNewRoundsNoticesAreReportedFromItsFirst) {
  DriverSession s;
  s.Start();
  s.Send(R"({"cmd":"advance","seconds":1.1})");
  for (int round = 0; round < 4; ++round) {
    // A locked prop says at which level it unlocks, once per press, once the board has let go
    // of its opening rows (a press while the board is busy does nothing).
    ASSERT_TRUE(s.Settle());
    s.Send(R"({"cmd":"tap","target":"OnclickHammer"})");
    const Json notices = s.Events()["notices"];
    ASSERT_EQ(notices.size(), 1u) << "round " << round << ": " << notices.dump();
    EXPECT_EQ(notices[0].get<std::string>().rfind("PropsUnlock:", 0), 0u) << notices.dump();
    // Out to the menu and into a new round, whose screen the menu's rating card covers at first.
    s.Send(R"({"cmd":"tap","target":"Pause"})");
    s.Send(R"({"cmd":"advance","seconds":0.5})");
    s.LeaveBy("OnclickQuit", 1);
    s.Send(R"({"cmd":"tap","target":"Play"})");
    s.Send(R"({"cmd":"advance","seconds":1.5})");
    if (!s.State()["popups"].empty()) s.Send(R"({"cmd":"tap","target":"Close Feedback"})");
    s.Send(R"({"cmd":"advance","seconds":0.5})");
    ASSERT_EQ(s.State()["popups"], Json::array());
  }
}

}  // namespace
}  // namespace qf::test
