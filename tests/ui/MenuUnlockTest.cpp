// The menu as the player finds it after the loader: the mode pages, the lock covers and their
// hints, and the unlocks bought with coins.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "engine/Animator.h"
#include "engine/SkeletonAnimation.h"
#include "ui/MainMenuManager.h"

namespace qf::test {
namespace {

// Starts the menu from chosen prefs and judges it three ways: the reported state, the stored prefs
// and the live MainMenuManager. A purchase runs from a tap on a locked tab to a tip, from the
// tip's first button to the payment, and from the notice's button to the lifted cover. Rush costs
// 30000 coins and Move 100000. Shakes counts over the whole trigger log of an animator, so a test
// that looks twice compares totals: 1 and then 2 means one new shake.
struct MenuTest : ::testing::Test, ShellSession {
  MainMenuManager& menu() { return *driver().app()->menu().menu; }
  int Shakes(Animator* a) {
    int n = 0;
    for (const auto& t : a->triggerLog()) n += t == "shake";
    return n;
  }
};

TEST_F(MenuTest, FreshInstallHasBothModesOpenAndSelectsThemDirectly) {
  Json s = StartMenu();
  EXPECT_EQ(s["scene"], "menu");
  EXPECT_EQ(s["node"], "Classic UI");
  // True means locked here, the reverse of the stored isRushUnlocked and isMoveUnlocked.
  EXPECT_EQ(s["locks"], (Json{{"rush", false}, {"move", false}}));
  EXPECT_FALSE(menu().rushLock->activeSelf());
  EXPECT_FALSE(menu().moveLock->activeSelf());
  Tap("SetRushMode");
  Advance(0.1);
  s = State();
  EXPECT_EQ(s["node"], "Rush UI");
  EXPECT_EQ(s["mode"], "Rush");
  Tap("SetMoveMode");
  EXPECT_EQ(State()["node"], "Move UI");
  EXPECT_TRUE(State()["popups"].empty());
}

// One menu start and what it must offer. With {100000, false, true, "", 0, 1} Rush is already
// open, so its tab selects it and only the Move lock shakes.
struct CoinsCase {
  int coins;
  bool rushLocked, moveLocked;
  const char* rushTip;  // what the Rush tab opens (empty: selects Rush)
  int rushShakes, moveShakes;
};

class MenuCoins : public MenuTest, public ::testing::WithParamInterface<CoinsCase> {};

TEST_P(MenuCoins, LockedModeOffersTheRightTipAndShakesFromItsPrice) {
  const CoinsCase& c = GetParam();
  StartMenu(Json{{"coins", c.coins}, {"isRushUnlocked", c.rushLocked ? 0 : 1}, {"isMoveUnlocked", c.moveLocked ? 0 : 1}});
  EXPECT_EQ(State()["locks"], (Json{{"rush", c.rushLocked}, {"move", c.moveLocked}}));
  // Read before the tap, so these are the shakes of the menu's start alone.
  EXPECT_EQ(Shakes(menu().rushAnim), c.rushShakes);
  EXPECT_EQ(Shakes(menu().moveAnim), c.moveShakes);
  Tap("SetRushMode");
  Advance(0.3);
  const Json s = State();
  if (std::string(c.rushTip).empty()) {
    EXPECT_EQ(s["mode"], "Rush");
    EXPECT_TRUE(s["popups"].empty());
  } else {
    EXPECT_EQ(s["mode"], "Classic") << "a locked mode is never selected";
    EXPECT_EQ(s["popups"], Json::array({c.rushTip}));
  }
}

// The rows sit on both sides of each price: 29999 and 30000 change the Rush tip and its shake,
// 99999 and 100000 the Move shake. The last row shows that open modes need no coins.
INSTANTIATE_TEST_SUITE_P(Thresholds, MenuCoins,
                         ::testing::Values(CoinsCase{29999, true, true, "Rush Unlock Tip 1", 0, 0},
                                           CoinsCase{30000, true, true, "Rush Unlock Tip 2", 1, 0},
                                           CoinsCase{99999, true, true, "Rush Unlock Tip 2", 1, 0},
                                           CoinsCase{100000, true, true, "Rush Unlock Tip 2", 1, 1},
                                           CoinsCase{100000, false, true, "", 0, 1},
                                           CoinsCase{0, false, false, "", 0, 0}));

TEST_F(MenuTest, ConfirmingTheUnlockSpendsThePriceAndStoresBoth) {
  StartMenu(Json{{"coins", 30000}, {"isRushUnlocked", 0}});
  Tap("SetRushMode");
  Advance(0.3);
  // Slot 0 is the button that buys: 30000 coins less the price leaves 0.
  Press("Rush Unlock Tip 2", 0);
  Json s = State();
  EXPECT_EQ(s["inventory"]["coins"], 0);
  EXPECT_EQ(s["locks"]["rush"], false);
  EXPECT_EQ(s["mode"], "Rush") << "unlocked on its own page, the mode is the one Play starts";
  EXPECT_TRUE(driver().app()->engine().scene()->Find("Play")->GetComponent<Button>()->interactable)
      << "Play is live at once, without pressing the tab again";
  EXPECT_TRUE(Contains(s["popups"], "Unlock Mode Notice"));
  EXPECT_EQ(FindPopup("Unlock Mode Notice")->labelSlots.at(0)->text, "Mode unlocked!");
  // Read while the notice is still up, so the purchase itself must have stored both values, not
  // the closing of the notice.
  const Json prefs = Prefs();
  EXPECT_EQ(prefs["coins"], 0);
  EXPECT_EQ(prefs["isRushUnlocked"], 1);
  EXPECT_TRUE(menu().rushLock->activeSelf()) << "the cover goes when the notice starts hiding";
  Press("Unlock Mode Notice", 0);
  EXPECT_FALSE(menu().rushLock->activeSelf());
  Tap("SetRushMode");
  EXPECT_EQ(State()["mode"], "Rush");
}

TEST_F(MenuTest, UnlockingRushFirstLeavesExactlyTheMovePriceAndItsHint) {
  // 130000 less 30000 leaves 100000, exactly the price of Move, so its hint has to go on after the
  // purchase.
  StartMenu(Json{{"coins", 130000}, {"isRushUnlocked", 0}, {"isMoveUnlocked", 0}});
  EXPECT_EQ(Shakes(menu().moveAnim), 1);
  menu().UnlockRush();
  Press("Unlock Mode Notice", 0);
  Advance(1.1);
  EXPECT_EQ(State()["inventory"]["coins"], 100000);
  EXPECT_EQ(Shakes(menu().moveAnim), 2) << "the Move lock still shakes";
  EXPECT_EQ(Shakes(menu().rushAnim), 1);
}

TEST_F(MenuTest, UnlockingRushFromAHundredThousandStopsBothHints) {
  StartMenu(Json{{"coins", 100000}, {"isRushUnlocked", 0}, {"isMoveUnlocked", 0}});
  menu().UnlockRush();
  Press("Unlock Mode Notice", 0);
  // Gives an unwanted second shake the time to appear. The 70000 left are below the price of Move,
  // so its count must stay at 1.
  Advance(1.1);
  EXPECT_EQ(State()["inventory"]["coins"], 70000);
  EXPECT_EQ(Shakes(menu().rushAnim), 1);
  EXPECT_EQ(Shakes(menu().moveAnim), 1) << "no new hint after the unlock";
}

TEST_F(MenuTest, MoveCanBeUnlockedBeforeRush) {
  StartMenu(Json{{"coins", 100000}, {"isRushUnlocked", 0}, {"isMoveUnlocked", 0}});
  Tap("SetMoveMode");
  Advance(0.3);
  Press("Move Unlock Tip 2", 0);
  // Rush is still locked: neither mode waits for the other.
  EXPECT_EQ(State()["locks"], (Json{{"rush", true}, {"move", false}}));
  EXPECT_EQ(State()["inventory"]["coins"], 0);
}

TEST_F(MenuTest, AnUnlockWithoutTheCoinsChangesNothing) {
  StartMenu(Json{{"coins", 29999}, {"isRushUnlocked", 0}});
  menu().UnlockRush();
  menu().UnlockMove();  // already open
  const Json s = State();
  EXPECT_EQ(s["inventory"]["coins"], 29999);
  EXPECT_EQ(s["locks"]["rush"], true);
  // Two refused calls but a single line, so only one of the refusals is reported as an error.
  EXPECT_EQ(ErrorLines().size(), 1u);
}

TEST_F(MenuTest, ConfirmingTwiceBuysTheModeOnce) {
  // Enough coins for two purchases. With only 30000 the second call would fail for want of coins
  // and a double charge could not show.
  StartMenu(Json{{"coins", 60000}, {"isRushUnlocked", 0}});
  menu().UnlockRush();
  menu().UnlockRush();
  EXPECT_EQ(State()["inventory"]["coins"], 30000);
}

TEST_F(MenuTest, MenuReopensOnTheModeLastPlayed) {
  StartMenu(Json{{"bestScore", 100}});
  Tap("SetRushMode");
  Play();
  EXPECT_EQ(State()["scene"], "game");
  // The rule card is up when a Rush round opens and is answered before the pause button is used.
  FindPopup("Rush Rule")->buttonSlots.at(0)->onClick();
  Advance(0.5);
  Tap("Pause");
  Advance(0.3);
  // Stops 0.45 s into the leaving, just short of the moment the page is chosen; the 0.1 s further
  // down steps past it.
  LeaveBy("OnclickQuit", 0.45);
  Json s = State();
  EXPECT_EQ(s["scene"], "menu");
  EXPECT_EQ(s["node"], "") << "the page is chosen 0.5 s after the menu starts";
  Advance(0.1);
  EXPECT_EQ(State()["node"], "Rush UI");
}

TEST_F(MenuTest, TappingTheCharacterTwicePlaysTheGreetingOnce) {
  StartMenu();
  Tap("ClickNezha");
  Advance(1);
  // The first greeting is still playing after 1 s, so this tap is ignored. At 3.6 s it is over,
  // and the third tap brings the count to 2.
  Tap("ClickNezha");
  SkeletonAnimation* c = menu().characterAnims.at(0);
  EXPECT_EQ(c->playCount("interactive"), 1);
  EXPECT_TRUE(menu().isPlaying);
  Advance(2.6);
  EXPECT_FALSE(menu().isPlaying);
  EXPECT_EQ(c->current(), "normal");
  Tap("ClickNezha");
  EXPECT_EQ(c->playCount("interactive"), 2);
}

TEST_F(MenuTest, MenuShowsCountsAndBestScores) {
  // Every value is different, so a number shown in the wrong field would be noticed.
  StartMenu(Json{{"coins", 1234}, {"diamond", 56}, {"bestScore", 7}, {"bestScoreR", 8}, {"bestScoreM", 9}});
  EXPECT_EQ(menu().coinText->text, "1234");
  EXPECT_EQ(menu().diamondText->text, "56");
  EXPECT_EQ(menu().bestScoreText->text, "Best 7");
  EXPECT_EQ(menu().bestScoreRText->text, "Best 8");
  EXPECT_EQ(menu().bestScoreMText->text, "Best 9");
  EXPECT_EQ(menu().taskParent->childCount(), 3) << "one button per current task";
}

}  // namespace
}  // namespace qf::test
