// The prop buttons, the preparation page and the buy pages, pressed where the player presses.
#include <algorithm>

#include "core/LevelCalc.h"
#include "props/PropsFixture.h"
#include "support/DriverFixture.h"
#include "data/TaskReporter.h"
#include "engine/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "props/HunTianLingHelper.h"

namespace qf::test {
namespace {

// A prop's button with the highest level the player has reached. The flag is the prop's key under
// "props" in the driver's state.
struct LockCase {
  const char* button;
  const char* flag;
  int highestLevel;
  int noticeLevel;  // 0: the prop arms
};

class PropLock : public ::testing::TestWithParam<LockCase> {};

// The round itself is played at level 1 in each case, so what opens a prop is the stored highest
// level and not the level of the current round.
TEST_P(PropLock, LockedPropsShowTheirLevelAndOpenOnesArm) {
  const LockCase& c = GetParam();
  PropsRound r;
  Stock stock;
  stock.highestLevel = c.highestLevel;
  r.Begin(OneRowBoard(), 1, 1, stock);
  r.TapUi(c.button);
  const Json props = r.State()["props"];
  if (c.noticeLevel) {
    EXPECT_FALSE(props[c.flag].get<bool>());
    EXPECT_TRUE(r.Shown("Props Unlock"));
    EXPECT_EQ(r.Notices().back(), "PropsUnlock:Level " + std::to_string(c.noticeLevel) + " To Unlock!");
    EXPECT_FALSE(r.PreparationShown());
  } else {
    EXPECT_TRUE(props[c.flag].get<bool>());
    EXPECT_FALSE(r.Shown("Props Unlock"));
    EXPECT_TRUE(r.PreparationShown());
  }
}

// Each prop is tried one level below its unlock level and exactly at it: 2 and 3, 9 and 10, 19 and
// 20. This catches a comparison that is off by one.
INSTANTIATE_TEST_SUITE_P(Levels, PropLock,
                         ::testing::Values(LockCase{"OnclickFlash", "flash", 2, 3}, LockCase{"OnclickFlash", "flash", 3, 0},
                                           LockCase{"OnclickSameColor", "sameColor", 9, 10},
                                           LockCase{"OnclickSameColor", "sameColor", 10, 0},
                                           LockCase{"OnclickHammer", "hammer", 19, 20},
                                           LockCase{"OnclickHammer", "hammer", 20, 0}));

// The same button arms and disarms. While a prop is armed, the masks cover the other buttons and
// the top of the page is hidden; disarming must undo all of that and leave the stock at 3.
TEST(PropButtons, ArmingAndDisarmingSpendNothing) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  r.TapUi("OnclickFlash");
  EXPECT_TRUE(r.State()["props"]["flash"].get<bool>());
  EXPECT_TRUE(r.PreparationShown());
  PropsManager& pm = r.props();
  ASSERT_EQ(pm.masks.size(), 4u);
  EXPECT_TRUE(pm.masks[0]->activeSelf());
  EXPECT_FALSE(pm.masks[1]->activeSelf()) << "the armed prop's own button stays reachable";
  EXPECT_TRUE(pm.masks[2]->activeSelf());
  EXPECT_TRUE(pm.masks[3]->activeSelf());
  EXPECT_FALSE(pm.top->activeSelf());
  EXPECT_FALSE(pm.topButton->activeSelf());
  EXPECT_EQ(pm.title->text, "Wind Fire Wheels");

  // The other props' buttons lie under their masks.
  r.TapUi("OnclickHammer");
  EXPECT_FALSE(r.State()["props"]["hammer"].get<bool>());

  r.TapUi("OnclickFlash");
  EXPECT_FALSE(r.State()["props"]["flash"].get<bool>());
  EXPECT_FALSE(r.PreparationShown());
  EXPECT_TRUE(pm.top->activeSelf());
  for (GameObject* m : pm.masks) EXPECT_FALSE(m->activeSelf());
  EXPECT_EQ(r.inventory().flash, 3);
}

// The second tap uses the other name for the same button and so disarms what the first one armed.
// That must happen before the last tap, because an armed prop masks the other buttons.
TEST(PropButtons, TheDriverTapsThemByFieldOrOperationName) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  r.Send(Json{{"cmd", "tap"}, {"target", "hunTianLingProp"}});
  EXPECT_TRUE(r.State()["props"]["sameColor"].get<bool>());
  r.Send(Json{{"cmd", "tap"}, {"target", "OnclickSameColor"}});
  EXPECT_FALSE(r.State()["props"]["sameColor"].get<bool>());
  r.Send(Json{{"cmd", "tap"}, {"target", "huoJianQiangProp"}});
  EXPECT_TRUE(r.State()["props"]["hammer"].get<bool>());
}

// The colour is read from the manager, not set here, so the test holds for whichever colour the
// round chose. Button, preparation icon and reported state must agree on it.
TEST(PropButtons, HunTianLingPreparesWithTheColourItsButtonShows) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  PropsManager& pm = r.props();
  const UiImage* button = pm.hunTianLingHelper->_icon;
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->symbolColor, pm.hunTianLingHelper->GetTargetPropSprite(pm._hunTianLingColor).tint);
  r.TapUi("OnclickSameColor");
  EXPECT_EQ(pm.icon->symbolColor, button->symbolColor);
  EXPECT_EQ(pm.icon->gameObject().GetComponent<RectTransform>()->sizeDelta, (Vec2{300, 300}));
  EXPECT_EQ(r.State()["props"]["hunTianLingColor"], ShapeColorName(pm._hunTianLingColor));
}

// Records each report in order. The test compares the whole list, so a second or a wrong report
// fails as surely as a missing one.
struct Reports : TaskReporter {
  std::vector<std::pair<TaskType, int>> got;
  void Achieve(TaskType t, int v) override { got.push_back({t, v}); }
};

// The member pointers let one test body serve three props: count empties the prop in the stock
// before the round begins, and held reads the same prop from the live inventory afterwards.
struct BuyCase {
  const char* button;
  const char* page;
  const char* buy;
  int Stock::*count;
  int Inventory::*held;
  TaskType reported;
};

class PropBuying : public ::testing::TestWithParam<BuyCase> {};

// Holding exactly the price is the boundary: 20 diamonds less 20 leaves 0, and the pack takes the
// prop from 0 to 3.
TEST_P(PropBuying, AnEmptyPropOpensItsPageAndExactDiamondsBuyThree) {
  const BuyCase& c = GetParam();
  PropsRound r;
  Stock stock;
  stock.*c.count = 0;
  stock.diamond = 20;  // the configured price of every pack
  r.Begin(OneRowBoard(), 1, 1, stock);
  Reports reports;
  r.inventory().SetTaskManager(&reports);
  r.TapUi(c.button);
  ASSERT_TRUE(r.Shown(c.page));
  r.Frames(15);  // the page has grown in
  // Takes out the events so far, so that the sound counted below comes from the purchase and not
  // from opening the page.
  r.Events();
  r.TapUi(c.buy);
  EXPECT_EQ(r.inventory().*c.held, 3);
  EXPECT_EQ(r.inventory().diamond, 0);
  EXPECT_EQ(reports.got, (std::vector<std::pair<TaskType, int>>{{c.reported, 3}}));
  EXPECT_EQ(Count(r.Events()["sounds"], "升级"), 1);
  r.Frames(15);
  EXPECT_FALSE(r.Shown(c.page));
  // The new balance must also have reached the stored preferences, not only the inventory in
  // memory.
  EXPECT_EQ(r.Send(Json{{"cmd", "prefs"}})["prefs"]["diamond"], 0);
  // The inventory was given a pointer to reports, which is destroyed before r, so the pointer is
  // cleared first.
  r.inventory().SetTaskManager(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Props, PropBuying,
                         ::testing::Values(BuyCase{"OnclickFlash", "BuyLightning UI", "BuyFlash", &Stock::flash,
                                                   &Inventory::flash, TaskType::FHLGot},
                                           BuyCase{"OnclickSameColor", "BuyColorClear UI", "BuySameColor",
                                                   &Stock::sameColor, &Inventory::sameColor, TaskType::HTLGot},
                                           BuyCase{"OnclickHammer", "BuyKibbler UI", "BuyHammer", &Stock::hammer,
                                                   &Inventory::hammer, TaskType::HJQGot}));

// With 19 diamonds, one short of the price, the press changes neither count. It closes the buy
// page and opens the store in its place.
TEST(PropBuying, ShortDiamondsGoToTheStoreAndBuyNothing) {
  PropsRound r;
  Stock stock;
  stock.flash = 0;
  stock.diamond = 19;
  r.Begin(OneRowBoard(), 1, 1, stock);
  r.TapUi("OnclickFlash");
  r.Frames(15);
  r.TapUi("BuyFlash");
  EXPECT_EQ(r.inventory().flash, 0);
  EXPECT_EQ(r.inventory().diamond, 19);
  r.Frames(15);
  EXPECT_FALSE(r.Shown("BuyLightning UI"));
  ASSERT_TRUE(r.Shown("Store UI"));
  r.TapUi("CloseStore");
  r.Frames(15);
  EXPECT_FALSE(r.Shown("Store UI"));
}

// The handler is called twice with no frame between, so the page cannot close first. The first
// call takes 30 to 10; the second finds 10 against a price of 20 and must change nothing.
TEST(PropBuying, TwoPressesInOneFrameBuyOnlyWhileTheDiamondsLast) {
  PropsRound r;
  Stock stock;
  stock.flash = 0;
  stock.diamond = 30;
  r.Begin(OneRowBoard(), 1, 1, stock);
  r.props().BuyFlash();
  r.props().BuyFlash();
  EXPECT_EQ(r.inventory().flash, 3);
  EXPECT_EQ(r.inventory().diamond, 10);
}

// A plain check that the diamonds cover the price would let -20 through, and subtracting it would
// raise 100 to 120 and hand out a pack as well. Both counts must stay as they were, with one error
// logged.
TEST(PropBuying, ANegativePriceSellsNothing) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  // Empties the log, so that the single line expected below can only come from the purchase.
  r.Send(Json{{"cmd", "log"}});
  r.inventory().flashPrice = -20;
  r.props().BuyFlash();
  EXPECT_EQ(r.inventory().flash, 3);
  EXPECT_EQ(r.inventory().diamond, 100);
  const Json lines = r.Send(Json{{"cmd", "log"}})["lines"];
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0]["error"].get<bool>());
}

// The count of -4 is corrected to 0 in the inventory and in the preferences alike. From there the
// prop behaves like one that has run out: its plus sign shows and its button opens the buy page.
TEST(PropButtons, ANegativeStoredCountReadsAsEmptyWithOneErrorLine) {
  PropsRound r;
  Stock stock;
  stock.hammer = -4;
  r.Begin(OneRowBoard(), 1, 1, stock);
  EXPECT_EQ(r.inventory().hammer, 0);
  EXPECT_EQ(r.Send(Json{{"cmd", "prefs"}})["prefs"]["hammer"], 0);
  // Only errors that mention the prop count are tallied, since the log may hold other lines from
  // starting the round.
  int errors = 0;
  const Json lines = r.Send(Json{{"cmd", "log"}})["lines"];
  for (const Json& l : lines)
    if (l["error"].get<bool>() && l["text"].get<std::string>().find("prop count") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1) << DumpCompact(lines);
  EXPECT_TRUE(r.ui().huoJianQiangProp->plus->activeSelf());
  r.TapUi("OnclickHammer");
  EXPECT_TRUE(r.Shown("BuyKibbler UI"));
}

struct UnlockCase {
  int highestLevel;
  int unlocks;
};

class FirstUnlock : public ::testing::TestWithParam<UnlockCase> {};

// The score starts one point below the threshold, so the row's 16 points reach level 3 in both
// cases. Only the stored highest level differs: from 2 it is a first visit with one notice and one
// sound, from 3 it is a repeat with neither. Both end with a highest level of 3 and the lock gone.
TEST_P(FirstUnlock, TheEffectPlaysOnlyTheFirstTimeTheLevelIsReached) {
  PropsRound r;
  Stock stock;
  stock.highestLevel = GetParam().highestLevel;
  // One cleared row at level 2 scores 16 and crosses into level 3.
  r.Begin(OneRowBoard(), LevelCalc::GetNextLevelThreshold(2) - 1, 2, stock);
  r.SetNextRow(kQuietOwedRow);
  // Clears earlier events before the move, so the unlock sound counted below belongs to this turn.
  r.Events();
  ASSERT_TRUE(r.Drag(5, 1, 7));
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(r.State()["level"], 3);
  EXPECT_EQ(CountPrefix(r.Notices(), "PropUnlocked:1"), GetParam().unlocks);
  EXPECT_EQ(Count(r.Events()["sounds"], "解锁"), GetParam().unlocks);
  EXPECT_EQ(r.inventory().highestLevel, 3);
  EXPECT_FALSE(r.ui().fengHuoLunProp->lockMask->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Rounds, FirstUnlock, ::testing::Values(UnlockCase{2, 1}, UnlockCase{3, 0}));

}  // namespace
}  // namespace qf::test
