// The driver's view of the tasks and the local leaderboards.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"

namespace qf::test {
namespace {

TEST(DriverServices, TasksShowTheirTimeLeftAsTheButtonsDoHoursWithinTheDay) {
  // A 72-hour task from the start of the round's day; the start keeps it and draws two more.
  const std::string kept =
      R"([{"Id":13,"Status":0,"TitleLabel":"TaskTitle_Marathon","SubTasks":[{"Type":0,"Target":5,"Desc":"d"}],)"
      R"("Reward":{"Diamond":30,"FHL":1,"HJQ":0,"HTL":0},"Dependency":0,"TimeLimit":72,"StartTime":"12/23/2026 10:00:00"}])";
  DriverSession s;
  s.Start(Json{{"bestScore", 100}, {"CurrentTasks", kept}}, "Classic");
  const Json st = s.State();
  ASSERT_EQ(st["tasks"].size(), 3u);
  EXPECT_EQ(st["tasks"][0]["Id"], 13);
  EXPECT_FALSE(st["signedIn"].get<bool>());
  // 42 hours on, 30 hours are left: the day is not shown.
  s.Send(R"({"cmd":"set_clock","now":"12/25/2026 04:00:00"})");
  EXPECT_EQ(s.State()["tasks"][0], (Json{{"Id", 13}, {"Status", 0}, {"left", "06:00:00"}}));
}

TEST(DriverServices, LeaderboardRepliesWithTheModesLocalBoard) {
  DriverSession s;
  s.Start(Json{{"bestScore", 100}}, "Rush");
  EXPECT_EQ(s.Send(R"({"cmd":"leaderboard","mode":"Rush"})"), (Json{{"ok", true}, {"entries", Json::array()}}))
      << "not signed in: nothing was kept";
  for (const char* bad : {R"({"cmd":"leaderboard"})", R"({"cmd":"leaderboard","mode":"Tetris"})",
                          R"({"cmd":"leaderboard","mode":2})"})
    EXPECT_FALSE(s.Reply(std::string(bad))["ok"].get<bool>()) << bad;
}

TEST(DriverServices, LeaderboardNeedsARunningApp) {
  DriverSession s;
  EXPECT_EQ(s.Reply(std::string(R"({"cmd":"leaderboard","mode":"Classic"})"))["error"],
            "no app is running: send start first");
}

}  // namespace
}  // namespace qf::test
