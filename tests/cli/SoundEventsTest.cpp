// What the driver tells about sound: the mixers' decibels with the events, the music's state
// with the board, and the settings switches acting on the mixers at once and being saved.
#include "cli/CliSupport.h"

namespace qf::clitest {
namespace {

// The 1.1-second advance takes the clock just past the one-second mark, so the music reads stopped
// before it and playing after it. The mixers appear although no switch was touched, because the
// events carry their present levels.
TEST(DriverSound, TheMusicStartsASecondIntoTheScreenAndTheMixersAreReported) {
  Session s;
  s.Start();
  EXPECT_EQ(s.State()["music"], "stopped");
  const Json first = s.Events();
  EXPECT_EQ(first["mixers"], Json({{"effects", 0.0}, {"music", 0.0}}));
  s.Send(R"({"cmd":"advance","seconds":1.1})");
  EXPECT_EQ(s.State()["music"], "playing");
  const Json ev = s.Events();
  EXPECT_EQ(Count(ev["sounds"], "Quillfall_BGM"), 1);
  EXPECT_TRUE(s.ErrorLines().empty());
}

// At 0 dB a signal passes unchanged, and -80 dB cuts its amplitude to a ten-thousandth
// (10^(-80/20) = 0.0001). Comparing both mixers each time also shows that one switch leaves the
// other's level alone. The command takes a boolean, while the prefs keep 0 or 1.
TEST(DriverSound, TheSwitchesActOnTheMixersAtOnceAndAreSaved) {
  Session s;
  s.Start();
  s.Send(R"({"cmd":"advance","seconds":1.1})");
  s.Send(R"({"cmd":"setting","name":"turnOnSoundEffects","on":false})");
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", -80.0}, {"music", 0.0}}));
  EXPECT_EQ(s.Prefs()["turnOnSoundEffects"], 0);
  s.Send(R"({"cmd":"setting","name":"turnOnBgm","on":false})");
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", -80.0}, {"music", -80.0}}));
  EXPECT_EQ(s.Prefs()["turnOnBgm"], 0);
  // Muted music still plays, unheard, so switching it on brings it straight back.
  EXPECT_EQ(s.State()["music"], "playing");
  s.Send(R"({"cmd":"setting","name":"turnOnSoundEffects","on":true})");
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", 0.0}, {"music", -80.0}}));
  EXPECT_EQ(s.Prefs()["turnOnSoundEffects"], 1);
  // Vibration has no mixer, so only the saved value is checked.
  s.Send(R"({"cmd":"setting","name":"turnOnVibration","on":false})");
  EXPECT_EQ(s.Prefs()["turnOnVibration"], 0);

  // The saved switches hold in the next run, and its mixers start from them.
  s.Send(R"({"cmd":"restart_app"})");
  // Effects were switched back on before the restart and music was left off, hence 0 and -80. The
  // clock has not advanced since, so the music is not yet playing.
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", 0.0}, {"music", -80.0}}));
  EXPECT_EQ(s.State()["music"], "stopped");
}

TEST(DriverSound, ABadSettingCommandIsAnError) {
  Session s;
  s.Start();
  // In turn: no on value, a number where a boolean is needed (although the prefs store 1), and a
  // name that is no switch.
  for (const char* line : {R"({"cmd":"setting","name":"turnOnBgm"})", R"({"cmd":"setting","name":"turnOnBgm","on":1})",
                           R"({"cmd":"setting","name":"volume","on":true})"}) {
    const Json r = ParseJson(s.driver().Handle(line)).value();
    EXPECT_FALSE(r["ok"].get<bool>()) << line;
  }
}

TEST(DriverSound, ThePausePanelsSwitchesActOnTheMixersAndLeavingTheRoundEndsTheMusic) {
  Session s;
  s.Start();
  s.Send(R"({"cmd":"advance","seconds":1.1})");
  s.Send(R"({"cmd":"tap","target":"Pause"})");
  s.Send(R"({"cmd":"advance","seconds":0.3})");
  s.Events();
  // Unlike the setting command, a tap carries no on or off value, so the expected -80 relies on
  // the switch starting out on.
  s.Send(R"({"cmd":"tap","target":"OnAudioEffectsToggleChanged"})");
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", -80.0}, {"music", 0.0}}));
  EXPECT_EQ(s.Prefs()["turnOnSoundEffects"], 0);
  s.Send(R"({"cmd":"tap","target":"OnBgmToggleChanged"})");
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", -80.0}, {"music", -80.0}}));
  EXPECT_EQ(s.Prefs()["turnOnBgm"], 0);
  // Checked before quitting, so that stopped further down comes from leaving the round and not
  // from the muting.
  EXPECT_EQ(s.State()["music"], "playing");
  s.Send(R"({"cmd":"tap","target":"OnclickQuit"})");
  s.Send(R"({"cmd":"advance","seconds":0.7})");
  const Json st = s.State();
  EXPECT_EQ(st["scene"], "menu");
  EXPECT_EQ(st["music"], "stopped");
}

TEST(DriverSound, TheMenusSettingsSwitchesActOnTheMixersAtOnce) {
  Session s;
  s.Send(R"({"cmd":"start","entry":"loader","prefs":{"bestScore":100}})");
  s.Send(R"({"cmd":"advance","seconds":6})");
  // An assert, because the taps below make sense only with the menu on screen.
  ASSERT_EQ(s.State()["scene"], "menu");
  s.Send(R"({"cmd":"tap","target":"OpenSettings"})");
  s.Send(R"({"cmd":"advance","seconds":0.3})");
  s.Events();
  s.Send(R"({"cmd":"tap","target":"OnAudioEffectsToggleChanged"})");
  EXPECT_EQ(s.Events()["mixers"], Json({{"effects", -80.0}, {"music", 0.0}}));
  EXPECT_EQ(s.Prefs()["turnOnSoundEffects"], 0);
  EXPECT_TRUE(s.ErrorLines().empty());
}

}  // namespace
}  // namespace qf::clitest
