// A driver attached to a game that a front end runs (the web page's test hook): it answers about
// that game and touches it, but never makes, clocks or advances one of its own, and leaves the
// game to its owner when it goes.
#include <gtest/gtest.h>

#include "cli/Driver.h"
#include "data/ContentPath.h"
#include "data/GameConfig.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "platform/NamedSounds.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundTableLoader.h"
#include "scenes/GameApp.h"

namespace qf::test {
namespace {

struct FrontEnd {
  FrontEnd() {
    app.LoadStartup();
    app.EnterGame(Mode::Classic);
    app.engine().RunFrame();
  }
  Json Send(Driver& d, const std::string& line) { return ParseJson(d.Handle(line)).value(); }

  Log log;
  ManualClock clock{*ParseDateTime("12/23/2026 10:00:00")};
  MemoryPreferenceStore prefs;
  RecordingPlatform platform;
  GameConfig config = LoadGameConfig(log);
  SoundTable table = LoadSoundTable(ContentPath("sounds.json"), log);
  SilentAudioOutput silence;
  NamedSounds sounds{table, config.sound.bgmDatabase, silence, log};
  GameApp app{clock, prefs, platform.platform, log, config};
};

TEST(AttachedDriver, AnswersAboutTheRunningGameAndItsStore) {
  FrontEnd f;
  Driver hook(f.app, f.prefs, f.sounds);
  const Json state = f.Send(hook, R"({"cmd":"state"})");
  EXPECT_EQ(state["ok"], true);
  EXPECT_EQ(state["scene"], "game");
  EXPECT_FALSE(state["rows"].empty()) << "the front end's round is on the board";
  EXPECT_EQ(state["music"], "stopped");
  f.prefs.SetInt("bestScore", 321);
  EXPECT_EQ(f.Send(hook, R"({"cmd":"prefs"})")["prefs"]["bestScore"], 321);
  EXPECT_EQ(f.Send(hook, R"({"cmd":"setting","name":"turnOnVibration","on":false})")["ok"], true);
  EXPECT_EQ(f.prefs.GetInt("turnOnVibration", 1), 0) << "a setting acts on the front end's store";
}

TEST(AttachedDriver, RefusesWhatNeedsAGameOfItsOwnAndLeavesTheGameAlone) {
  FrontEnd f;
  const std::uint64_t framesBefore = f.app.engine().frameCount();
  {
    Driver hook(f.app, f.prefs, f.sounds);
    for (const char* line : {R"({"cmd":"start"})", R"({"cmd":"restart_app"})", R"({"cmd":"quit_app"})",
                             R"({"cmd":"set_clock","now":"12/24/2026 10:00:00"})", R"({"cmd":"advance","seconds":1})",
                             R"({"cmd":"settle"})", R"({"cmd":"drag","x":0,"y":0,"to":1})", R"({"cmd":"events"})",
                             R"({"cmd":"leaderboard","mode":"Classic"})", R"({"cmd":"ads"})"}) {
      SCOPED_TRACE(line);
      const Json r = f.Send(hook, line);
      EXPECT_EQ(r["ok"], false);
      EXPECT_NE(r["error"].get<std::string>().find("needs a game of the driver's own"), std::string::npos);
    }
    EXPECT_EQ(f.Send(hook, R"({"cmd":"nonsense"})")["error"], "unknown command 'nonsense'");
  }
  EXPECT_EQ(f.app.engine().frameCount(), framesBefore) << "nothing refused ran a frame";
  // The driver is gone; the game is the front end's and goes on.
  f.app.engine().RunFrame();
  EXPECT_EQ(Driver(f.app, f.prefs, f.sounds).Handle(R"({"cmd":"state"})").find("\"ok\":true"), 1u);
}

}  // namespace
}  // namespace qf::test
