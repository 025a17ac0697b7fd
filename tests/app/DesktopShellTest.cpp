// The desktop's window conventions on the real app: the close (and Ctrl+Q) stores a running
// Classic round, Escape works the pause panel, and the window's pauses show it.
#include <gtest/gtest.h>

#include "app/AppTestSupport.h"
#include "app/DesktopShell.h"
#include "app/Icon.h"
#include "board/Player.h"
#include "data/SingletonScriptable.h"
#include "engine/DateTime.h"
#include "engine/ui/Popup.h"
#include "scenes/GameApp.h"
#include "ui/ClassicUiController.h"

namespace qf::test {
namespace {

// The app is built from the clock, the preferences and the log, so it is declared after them and
// goes before them.
struct DesktopShellTest : ::testing::Test, RecordingPlatform {
  ManualClock clock{*ParseDateTime("12/23/2026 10:00:00"), 60};
  MemoryPreferenceStore prefs;
  Log log;
  std::unique_ptr<GameApp> app;

  void SetUp() override {
    prefs.SetInt("bestScore", 100);
    app = std::make_unique<GameApp>(clock, prefs, platform, log, GameConfig::Defaults());
    app->EnterStartup(Mode::Classic);
    // Two seconds of frames carry the app past the loader, so each test begins inside the round.
    Seconds(2);
  }
  // The app goes first, while the log still exists; the shared log pointer is then cleared so that
  // it cannot outlive this fixture's log.
  void TearDown() override {
    app.reset();
    SingletonScriptableLog::SetLog(nullptr);
  }
  // Steps whole frames, 60 to the second, without waiting: 0.3 gives 18 frames. A fraction of a
  // frame is dropped.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60); ++i) app->engine().RunFrame();
  }
  static SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
  }
};

TEST_F(DesktopShellTest, StraightToAModeStartsItsRoundAfterTheLoader) {
  EXPECT_EQ(app->sceneName(), "game");
  ASSERT_NE(app->game().player, nullptr);
}

TEST_F(DesktopShellTest, ClosingTheWindowStoresTheRunningClassicRound) {
  // The key must be absent beforehand, or the later check could pass on an old value.
  EXPECT_FALSE(prefs.HasKey("classicProgress"));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_TRUE(HandleShellEvent(quit, *app));
  EXPECT_NE(prefs.GetString("classicProgress", ""), "");
  EXPECT_TRUE(HandleShellEvent(Window(SDL_WINDOWEVENT_CLOSE), *app));
}

TEST_F(DesktopShellTest, CtrlQLeavesAsTheCloseDoes) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_q;
  key.key.keysym.mod = KMOD_NONE;
  EXPECT_FALSE(HandleShellEvent(key, *app)) << "q alone is no quit";
  key.key.keysym.mod = KMOD_LCTRL;
  EXPECT_TRUE(HandleShellEvent(key, *app));
  // The board was run to rest before the round was stored.
  EXPECT_TRUE(app->game().player->AtRest());
  EXPECT_TRUE(prefs.HasKey("classicProgress"));
}

TEST_F(DesktopShellTest, EscapeOpensAndClosesThePausePanel) {
  SDL_Event esc{};
  esc.type = SDL_KEYDOWN;
  esc.key.keysym.sym = SDLK_ESCAPE;
  // Quit and close return true, but Escape returns false: it acts on the panel and does not end
  // the app.
  EXPECT_FALSE(HandleShellEvent(esc, *app));
  Seconds(0.3);
  EXPECT_TRUE(app->game().ui->IsPausePanelShown());
  esc.key.repeat = 1;  // a held key does not flicker the panel
  HandleShellEvent(esc, *app);
  EXPECT_TRUE(app->game().ui->IsPausePanelShown());
  esc.key.repeat = 0;
  HandleShellEvent(esc, *app);
  EXPECT_FALSE(app->game().ui->IsPausePanelShown());
}

TEST_F(DesktopShellTest, MinimisingOrLeavingTheWindowPausesAndShowsThePanel) {
  DesktopPause pause;
  // OnEvent returns true just when time resumes. Losing focus and being minimised are separate
  // reasons to pause, so regaining focus is not enough while the window is still minimised.
  EXPECT_FALSE(pause.OnEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), *app));
  EXPECT_TRUE(pause.paused());
  EXPECT_TRUE(app->game().ui->IsPausePanelShown());
  EXPECT_FALSE(pause.OnEvent(Window(SDL_WINDOWEVENT_MINIMIZED), *app));
  EXPECT_FALSE(pause.OnEvent(Window(SDL_WINDOWEVENT_FOCUS_GAINED), *app)) << "still minimised";
  EXPECT_TRUE(pause.OnEvent(Window(SDL_WINDOWEVENT_RESTORED), *app)) << "time runs again";
  EXPECT_FALSE(pause.paused());
}

// The window in the background paints one last picture and sleeps: the panel must be in that
// picture at full size, with no frame run after the focus went.
TEST_F(DesktopShellTest, LeavingTheWindowPutsThePanelUpWholeBeforeTimeStops) {
  DesktopPause pause;
  pause.OnEvent(Window(SDL_WINDOWEVENT_FOCUS_LOST), *app);
  Popup* panel = FindPopup(*app->engine().scene(), "Pause Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->state(), PopupState::Shown);
  ASSERT_NE(panel->card, nullptr);
  EXPECT_FLOAT_EQ(panel->card->localScale().x, 1.f);
  EXPECT_TRUE(pause.visibleWhilePaused()) << "still on screen: it repaints when exposed";
  pause.OnEvent(Window(SDL_WINDOWEVENT_MINIMIZED), *app);
  EXPECT_FALSE(pause.visibleWhilePaused()) << "minimised: nothing to paint";
}

TEST(DesktopIcon, IsDrawnFromBlocksOnTheNightBlue) {
  DrawList list;
  BuildIconDrawList(256, list);
  ASSERT_GT(list.size(), 20u);
  // The gradient must come first because later commands paint over it. The slack of 0.01 on the
  // right edge below allows for float rounding.
  EXPECT_EQ(list.commands().front().kind, DrawCmd::Kind::Gradient);
  EXPECT_FLOAT_EQ(list.commands().front().w, 256);
  for (const DrawCmd& c : list.commands()) {
    EXPECT_GE(c.x, 0);
    EXPECT_LE(c.x + c.w, 256.01f);
  }
}

}  // namespace
}  // namespace qf::test
