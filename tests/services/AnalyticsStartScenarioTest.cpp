// The analytics SDK starts once per run of the app, in the start-up, whichever scenes follow.
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

int Starts(DriverSession& s) { return s.Events()["analyticsStarts"].get<int>(); }

TEST(AnalyticsStart, OncePerRunThroughTheLoaderAndNotAgainBetweenScenes) {
  DriverSession s;
  s.Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"prefs", Json{{"bestScore", 100}}}});
  EXPECT_EQ(Starts(s), 1) << "as the start-up scene comes up";
  s.Advance(1.5);
  s.Tap("Play");
  s.Advance(0.5);
  s.Tap("Pause");
  s.Advance(0.3);
  s.LeaveBy("OnclickQuit");
  ASSERT_EQ(s.State()["scene"], "menu");
  EXPECT_EQ(Starts(s), 1) << "menu, round and menu again start nothing";
  s.Send(Json{{"cmd", "restart_app"}});
  EXPECT_EQ(Starts(s), 2) << "a new run starts it again";
}

TEST(AnalyticsStart, ARunThatGoesStraightToARoundStartsItToo) {
  DriverSession s;
  s.Start();
  s.Advance(1);
  EXPECT_EQ(Starts(s), 1);
}

}  // namespace
}  // namespace qf::test
