// The benchmarks' auto-player must keep a long session playing: every card that stops play is
// answered, and the menu leads into the next round, so ten minutes of it are ten minutes of
// rounds rather than one card at rest.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/AutoPlayer.h"
#include "board/Player.h"
#include "cli/Driver.h"
#include "engine/Engine.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "scenes/GameApp.h"
#include "ui/ClassicUiController.h"

namespace qf::test {
namespace {

// What one frame of the session showed.
struct Session {
  int rounds = 1;  // counted when play starts again after a round's end or the menu
  bool playing = true;
  int menuFrames = 0;
  int roundsAfterMenu = 0;
  int cardFrames = 0;  // in a row, with a modal card up
  int longestCard = 0;

  void See(GameApp& app) {
    const Player* p = app.game().player;
    const bool nowPlaying = p && !p->isGameOver;
    if (nowPlaying && !playing) {
      ++rounds;
      if (menuFrames > 0) ++roundsAfterMenu;
    }
    playing = nowPlaying;
    if (!p) ++menuFrames;
    bool card = false;
    if (const PopupManager* m = app.engine().FindObjectOfType<PopupManager>(true))
      for (const Popup* up : m->shownPopups()) card = card || up->modal;
    cardFrames = card ? cardFrames + 1 : 0;
    longestCard = std::max(longestCard, cardFrames);
  }
};

void Play(Driver& driver, AutoPlayer& player, Session& seen, int frames) {
  for (int f = 0; f < frames; ++f) {
    GameApp& app = *driver.app();
    seen.See(app);
    player.Step(app);
    app.engine().RunFrame();
  }
}

TEST(AutoPlayer, PlaysRoundAfterRoundThroughEveryCardAndTheMenu) {
  Driver driver;
  driver.Handle(R"({"cmd":"start","mode":"Classic","prefs":{"bestScore":100}})");
  ASSERT_NE(driver.app(), nullptr);
  AutoPlayer player(20261223);
  Session seen;
  Play(driver, player, seen, 300 * 60);
  // A round of random moves lasts under a minute; the cards between rounds a few seconds.
  EXPECT_GE(seen.rounds, 5);
  EXPECT_GT(seen.menuFrames, 0) << "a round's end leads through the menu at least once";
  EXPECT_GE(player.cardsAnswered(), seen.rounds);
  // The resurrection offer counts down and the interstitial's cross comes after two seconds:
  // nothing stays up much longer than that.
  EXPECT_LT(seen.longestCard, 8 * 60) << "a card stayed up for " << seen.longestCard / 60 << " s";
}

TEST(AutoPlayer, LeavesThePausePanelThroughTheMenuForANewRound) {
  Driver driver;
  driver.Handle(R"({"cmd":"start","mode":"Classic","prefs":{"bestScore":100}})");
  AutoPlayer player(7);
  Session seen;
  Play(driver, player, seen, 120);
  driver.app()->game().ui->OpenPausePanel();
  const int answeredBefore = player.cardsAnswered();
  // Quit ends the round: its end, the results and the interstitial come first.
  Play(driver, player, seen, 40 * 60);
  EXPECT_GT(player.cardsAnswered(), answeredBefore);
  EXPECT_GT(seen.menuFrames, 0) << "the panel's Quit leads to the menu";
  EXPECT_GE(seen.roundsAfterMenu, 1) << "and the menu's Play to a new round";
}

}  // namespace
}  // namespace qf::test
