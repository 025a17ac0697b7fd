// A held wall clock: simulated time runs, the device's clock does not, until set_clock moves it.
#include <gtest/gtest.h>

#include "engine/DateTime.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

TEST(DriverHoldWall, TheRushCountdownWaitsForSetClockAndTheDrawsReadTheHeldTime) {
  DriverSession s;
  s.Send(Json{{"cmd", "start"}, {"mode", "Rush"}, {"holdWall", true}, {"prefs", Json{{"bestScore", 100}}}});
  // Engine time is sampled to show that frames do run while the wall clock stands still.
  const Ticks engineBefore = s.engine().time();
  s.Advance(30);
  EXPECT_GT(s.engine().time(), engineBefore);
  EXPECT_EQ(FormatDateTime(s.engine().LocalNowTicks()), "12/23/2026 10:00:00");
  EXPECT_EQ(s.State()["timeLeft"], 180) << "30 s of frames, no time spent";
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 10:00:40"}});
  // The countdown is read after a short advance, so that frames run on the new time: 40 s past the
  // start leaves 180 - 40 = 140.
  s.Advance(0.1);
  EXPECT_EQ(s.State()["timeLeft"], 140);
  // 10:03:01 is 181 s after the start, one second beyond the 180 s round, so the round ends.
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 10:03:01"}});
  s.Advance(0.1);
  EXPECT_TRUE(s.State()["isGameOver"].get<bool>());
}

TEST(DriverHoldWall, ARunningWallClockIsTheDefaultAndAWrongValueIsRefused) {
  DriverSession s;
  s.Send(Json{{"cmd", "start"}, {"mode", "Rush"}, {"prefs", Json{{"bestScore", 100}}}});
  s.Advance(30);
  // Thirty seconds of frames take 180 down to 150 or less, where the held clock above stayed at
  // 180.
  EXPECT_LE(s.State()["timeLeft"].get<int>(), 150) << "the frames spent the countdown";
  // The number 1 does not pass for true: holdWall must be a JSON boolean.
  const Json r = Json::parse(s.driver().Handle(R"({"cmd":"start","holdWall":1})"));
  EXPECT_FALSE(r["ok"].get<bool>());
  EXPECT_EQ(r["error"], "holdWall must be true or false");
}

}  // namespace
}  // namespace qf::test
