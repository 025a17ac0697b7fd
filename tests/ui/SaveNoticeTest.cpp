// A store whose writes start failing: the player is told once, in the game's language, with
// the toast, and plays on; what was not stored is what the next start does not have.
#include <string>

#include "support/BoardInvariants.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

constexpr const char* kToast = "Toast";

struct LanguageCase {
  const char* name;
  int language;
  const char* text;
};

class SaveNotice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(SaveNotice, TheFirstFailedWriteIsToldOnceAndPlayGoesOn) {
  const LanguageCase& c = GetParam();
  DriverSession r;
  r.Send(Json{{"cmd", "start"}, {"language", c.language}, {"prefs", Json{{"bestScore", 100}}}});
  r.Frames(2);
  ASSERT_FALSE(Contains(r.State()["popups"], kToast)) << "nothing to tell while writes work";

  r.Send(Json{{"cmd", "store"}, {"failing", true}});
  r.Send(Json{{"cmd", "setting"}, {"name", "turnOnVibration"}, {"on", false}});
  r.Frames(1);
  ASSERT_TRUE(Contains(r.State()["popups"], kToast));
  EXPECT_EQ(r.Send(Json{{"cmd", "popup"}, {"name", kToast}})["labels"], Json::array({c.text}));
  EXPECT_EQ(r.Prefs()["turnOnVibration"], 1) << "the failed write stored nothing";

  r.Advance(3);  // the toast leaves by itself
  ASSERT_FALSE(Contains(r.State()["popups"], kToast));
  r.Send(Json{{"cmd", "setting"}, {"name", "turnOnSoundEffects"}, {"on", false}});
  r.Frames(30);
  EXPECT_FALSE(Contains(r.State()["popups"], kToast)) << "told once, not at every failed write";

  // The round goes on as if nothing had happened.
  const Json state = r.State();
  EXPECT_EQ(state["scene"], "game");
  EXPECT_FALSE(state["isGameOver"].get<bool>());
  EXPECT_EQ(CheckBoardAtRest(state), "");

  r.Send(Json{{"cmd", "store"}, {"failing", false}});
  r.Send(Json{{"cmd", "setting"}, {"name", "turnOnBgm"}, {"on", false}});
  const Json prefs = r.Prefs();
  EXPECT_EQ(prefs["turnOnBgm"], 0);
  EXPECT_EQ(prefs["turnOnVibration"], 0) << "what was missed is stored with the next write that works";
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNotice,
                         ::testing::Values(LanguageCase{"English", 10, "Progress can't be saved right now"},
                                           LanguageCase{"Simplified", 40, "暂时无法保存进度"},
                                           LanguageCase{"Traditional", 41, "暫時無法儲存進度"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failure during the start-up, where no toast is, is told as the menu comes up.
TEST(SaveNoticeInMenu, AFailureOfTheStartUpIsToldInTheMenu) {
  DriverSession r;
  r.Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"prefs", Json{{"bestScore", 100}}}});
  r.Send(Json{{"cmd", "store"}, {"failing", true}});
  r.Send(Json{{"cmd", "setting"}, {"name", "turnOnVibration"}, {"on", false}});
  ASSERT_EQ(r.State()["scene"], "start");
  for (int frame = 0; frame < 60 * 20 && r.State()["scene"] != "menu"; ++frame) r.Frames(1);
  ASSERT_EQ(r.State()["scene"], "menu");
  r.Frames(1);
  EXPECT_TRUE(Contains(r.State()["popups"], kToast));
}

// A process killed while writes fail: the next start has what was stored before, and being a
// new process it tells the player again at its own first failure.
TEST(SaveNoticeAfterRestart, TheNextStartHasWhatWasStoredAndTellsAgain) {
  DriverSession r;
  r.Start(Json{{"coins", 40}});
  r.Send(Json{{"cmd", "store"}, {"failing", true}});
  r.ui().RewordDiamond(5);
  r.Send(Json{{"cmd", "restart_app"}});
  for (int frame = 0; frame < 60 && !Contains(r.State()["popups"], kToast); ++frame) r.Frames(1);
  EXPECT_TRUE(Contains(r.State()["popups"], kToast)) << "the new start's own writes fail";
  EXPECT_EQ(r.State()["inventory"]["coins"], 40);
  EXPECT_EQ(r.State()["inventory"]["diamond"], r.Prefs()["diamond"]) << "the reward that was not stored is gone";
}

}  // namespace
}  // namespace qf::test
