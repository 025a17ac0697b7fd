// The driver's view of the screen around the board and its hands on it: the navigation node,
// the popups up and the inventory in "state", popups read and pressed by slot, controls tapped
// by the operation they are bound to, the device clock moved, analytics and links in "events".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/MasterManager.h"
#include "engine/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiLayout.h"
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Nine rows of a 4-block and a 3-block, topped by a 4-block and a 2-block: sliding the top
// 2-block one cell right lands it on the 3-block below, nothing clears, and the owed row then
// tops the stack.
Board NineRows() {
  Board rows;
  for (int y = 0; y < 9; ++y) rows.push_back({{0, 4, "Blue"}, {4, y == 8 ? 2 : 3, "Blue"}});
  return rows;
}

const Json kInventoryPrefs = {{"diamond", 25}, {"coins", 7},        {"flash", 2},         {"sameColor", 1},
                              {"hammer", 0},   {"highestLevel", 4}, {"bestScore", 500}, {"bestScoreR", 40},
                              {"bestScoreM", 30}};

struct DriverScreen : ::testing::Test {
  DriverSession s;

  // A Classic round of score 120 that ends with its next move; the offer comes 1.5 s later.
  void StartAtTheTop(Json prefs = kInventoryPrefs) {
    prefs["classicProgress"] = SavedRound(NineRows(), 120, 1, 30);
    s.Start(prefs);
    s.Events();
    ASSERT_TRUE(s.Drag(4, 8, 5));
    ASSERT_TRUE(s.Settle(10));
    ASSERT_TRUE(s.player().isGameOver);
  }
  Json Popups() { return s.State()["popups"]; }
  Json Analytics() { return s.Events()["analytics"]; }
  Json ReadPopup(const std::string& name) { return s.Send(Json{{"cmd", "popup"}, {"name", name}}); }
  // The index among the scene's objects of its name by which "tap" reaches this one.
  int TapIndexOf(const GameObject& o) {
    const std::vector<GameObject*> all = s.engine().scene()->FindAll(o.name());
    for (std::size_t i = 0; i < all.size(); ++i)
      if (all[i] == &o) return static_cast<int>(i);
    ADD_FAILURE() << o.name() << " is not in the scene";
    return -1;
  }
};

class ScreenStateInMode : public DriverScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(ScreenStateInMode, TheScreenOpensOnItsOwnPageWithNoPopupAndTheStoredInventory) {
  s.Start(kInventoryPrefs, GetParam());
  const Json st = s.State();
  EXPECT_EQ(st["node"], "Classic UI");
  EXPECT_EQ(st["popups"], Json::array());
  EXPECT_EQ(st["inventory"], kInventoryPrefs);
  // The screen's members follow the board's, whose order stays as it was.
  std::vector<std::string> keys;
  for (auto it = st.begin(); it != st.end(); ++it) keys.push_back(it.key());
  ASSERT_GE(keys.size(), 5u);
  EXPECT_EQ(std::vector<std::string>(keys.end() - 5, keys.end()),
            (std::vector<std::string>{"node", "popups", "inventory", "tasks", "signedIn"}));
  EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 3), (std::vector<std::string>{"ok", "scene", "mode"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, ScreenStateInMode, ::testing::Values("Classic", "Rush", "Move"));

TEST_F(DriverScreen, TheInventoryIsTheOneTheGameHoldsNotTheStoredOne) {
  StartAtTheTop();
  // The round's end has added its score to the coins.
  EXPECT_EQ(s.State()["inventory"]["coins"], 127);
  s.app().registry().inventory->diamond = 3;  // changed in memory, not yet written
  EXPECT_EQ(s.State()["inventory"]["diamond"], 3);
  EXPECT_EQ(s.Prefs()["diamond"], 25);
}

TEST_F(DriverScreen, TheResurrectionOfferIsReadAndPaidThroughItsSecondButton) {
  StartAtTheTop();
  s.Advance(1.6);
  EXPECT_EQ(Popups(), (Json{"Diamond Resurrect Popup"}));
  const Json offer = ReadPopup("Diamond Resurrect Popup");
  EXPECT_EQ(offer["labels"], (Json{"Score :120", "x 10"}));
  EXPECT_EQ(offer["buttons"], 2);

  s.PressButton("Diamond Resurrect Popup", 2);
  EXPECT_TRUE(Contains(Analytics(), "Relive_Diamond"));
  ASSERT_TRUE(s.Settle(20));
  const Json st = s.State();
  EXPECT_FALSE(st["isGameOver"].get<bool>());
  EXPECT_EQ(st["inventory"]["diamond"], 15);
  EXPECT_EQ(st["popups"], Json::array());
  EXPECT_EQ(st["node"], "Classic UI");
}

TEST_F(DriverScreen, ATapOnTheDeclineButtonByIndexLeadsToTheResultsWhoseButtonLeavesForTheMenu) {
  StartAtTheTop();
  s.Advance(1.6);
  Popup* offer = s.FindPopup("Diamond Resurrect Popup");
  ASSERT_NE(offer, nullptr);
  const GameObject& decline = offer->buttonSlots.at(0)->gameObject();
  s.Send(Json{{"cmd", "tap"}, {"target", decline.name()}, {"index", TapIndexOf(decline)}});
  EXPECT_EQ(offer->buttonSlots.at(0)->clickCount(), 1);

  s.Advance(1.1);
  EXPECT_EQ(Popups(), (Json{"Game Over Text"}));
  // A notice raised meanwhile comes up over it.
  s.ui().ShowScoreTips("Combo", "x2");
  EXPECT_EQ(Popups(), (Json{"Game Over Text", "ScoreTips"}));
  s.Advance(3);
  EXPECT_EQ(Popups(), (Json{"Settlement"}));
  const Json page = ReadPopup("Settlement");
  EXPECT_EQ(page["labels"].size(), 5u);
  EXPECT_EQ(page["labels"][0], "120");
  EXPECT_EQ(page["buttons"], 1);
  EXPECT_TRUE(Contains(Analytics(), "End_Classic"));

  // Leaving the page brings the house interstitial first; once it is closed the screen leaves.
  s.PressButton("Settlement", 1);
  s.Advance(0.5);
  EXPECT_EQ(Popups(), (Json{"Advert"}));
  EXPECT_TRUE(Contains(Analytics(), "Ad_show_Interstitial"));
  s.Advance(2);
  s.Tap("CloseAdvert");
  s.Advance(1.0);
  const Json menu = s.State();
  EXPECT_EQ(menu["scene"], "menu");
  EXPECT_EQ(menu["popups"], Json::array());
  EXPECT_EQ(menu["node"], "Classic UI") << "the menu opens on the page of the mode played";

  s.Send(Json{{"cmd", "tap"}, {"target", "Play"}});
  s.Advance(0.5);
  const Json st = s.State();
  EXPECT_EQ(st["scene"], "game");
  EXPECT_EQ(st["popups"], Json::array());
  EXPECT_EQ(st["node"], "Classic UI") << "the new round's screen opens on its own page";
  EXPECT_FALSE(st["isGameOver"].get<bool>());
  EXPECT_EQ(Analytics(), (Json{"Ad_show_Banner", "Play_Classic"})) << "the menu between asked for its banner";
}

TEST_F(DriverScreen, RushResultsLeadToTheMenuWhosePlayShowsTheRuleCard) {
  s.Start(Json{{"bestScoreR", 40}}, "Rush");
  s.Advance(180.5);
  s.Advance(3);
  EXPECT_EQ(Popups(), (Json{"New Settlement"}));
  EXPECT_EQ(ReadPopup("New Settlement")["labels"],
            (Json{"0", "Best: 40", "Coins: 0", "Blocks: 0", "Combos: 0", "Rush", "Time: 03:00"}));
  s.PressButton("New Settlement", 1);
  s.Advance(0.5);
  EXPECT_EQ(Popups(), (Json{"Advert"})) << "the house interstitial comes first";
  s.Advance(2);
  s.Tap("CloseAdvert");
  s.Advance(1.0);
  EXPECT_EQ(s.State()["node"], "Rush UI");
  s.Send(Json{{"cmd", "tap"}, {"target", "Play"}});
  s.Advance(0.5);
  EXPECT_EQ(Popups(), (Json{"Rush Rule"}));
  const Json rule = ReadPopup("Rush Rule");
  EXPECT_EQ(rule["buttons"], 1);
  EXPECT_FALSE(s.player().gameObject().activeSelf());

  s.PressButton("Rush Rule", 1);
  s.Advance(0.5);
  EXPECT_TRUE(s.player().gameObject().activeSelf());
  EXPECT_EQ(Popups(), Json::array());
}

TEST_F(DriverScreen, APopupWithoutThatSlotIsAnErrorAndPressesNothing) {
  StartAtTheTop();
  s.Advance(1.6);
  for (int slot : {3, 1000}) {
    const Json r = s.Reply(Json{{"cmd", "button"}, {"popup", "Diamond Resurrect Popup"}, {"slot", slot}});
    EXPECT_EQ(r["ok"], false);
    EXPECT_NE(r["error"].get<std::string>().find("no button slot"), std::string::npos) << r;
  }
  EXPECT_EQ(Popups(), (Json{"Diamond Resurrect Popup"}));
  EXPECT_EQ(s.State()["inventory"]["diamond"], 25);
}

struct PropButton {
  const char* operation;
  const char* field;
};

class PropButtonTap : public DriverScreen, public ::testing::WithParamInterface<PropButton> {};

TEST_P(PropButtonTap, TheButtonAnswersToItsOperationAndItsFieldAndIsPressedWhereItIsDrawn) {
  s.Start(kInventoryPrefs);
  GameObject* button = s.engine().scene()->Find(GetParam().operation);
  ASSERT_NE(button, nullptr);
  const Vec2 centre = Place(*button, InterfaceRenderContext(s.engine())).rect.Center();
  for (const char* name : {GetParam().operation, GetParam().field}) {
    s.Tap(name);
    const Vec2 at = s.engine().input().mousePosition();
    EXPECT_FLOAT_EQ(at.x, centre.x) << name;
    EXPECT_FLOAT_EQ(at.y, centre.y) << name;
    EXPECT_GT(at.y, 1920.f / 2) << name << ": the prop buttons sit in the bottom band";
  }
}

INSTANTIATE_TEST_SUITE_P(Props, PropButtonTap,
                         ::testing::Values(PropButton{"OnclickFlash", "fengHuoLunProp"},
                                           PropButton{"OnclickSameColor", "hunTianLingProp"},
                                           PropButton{"OnclickHammer", "huoJianQiangProp"}));

TEST_F(DriverScreen, TheClockJumpMovesTheRushCountdownButNotEngineTime) {
  s.Start(Json::object(), "Rush");
  s.Advance(1);
  EXPECT_EQ(s.State()["timeLeft"], 179);
  const Ticks engineBefore = s.engine().time();
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 10:01:00"}});
  EXPECT_EQ(s.engine().time(), engineBefore);
  EXPECT_EQ(FormatDateTime(s.engine().LocalNowTicks()), "12/23/2026 10:01:00");
  s.Advance(0.1);
  EXPECT_EQ(s.State()["timeLeft"], 119);

  // Back days later: the round has long run out and ends once the board is at rest (its
  // opening rows may still be settling).
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/26/2026 08:30:00"}});
  ASSERT_TRUE(s.Settle());
  s.Advance(0.1);
  EXPECT_TRUE(s.State()["isGameOver"].get<bool>());
  EXPECT_EQ(s.game().timerManager->GetTimeUsed(), "03:00");
}

TEST_F(DriverScreen, EventsReportTheAnalyticsAndTheLinksOnceEach) {
  s.Start();
  Json e = s.Events();
  EXPECT_EQ(e["analytics"], (Json{"Play_Classic"}));
  EXPECT_EQ(e["urls"], Json::array());
  s.app().platform().urls.OpenUrl("mailto:help@example.org?subject=Hello");
  e = s.Events();
  EXPECT_EQ(e["analytics"], Json::array());
  EXPECT_EQ(e["urls"], (Json{"mailto:help@example.org?subject=Hello"}));
  EXPECT_EQ(s.Events()["urls"], Json::array());

  // A restarted app counts on from where the last report left off.
  s.Send(Json{{"cmd", "restart_app"}});
  e = s.Events();
  EXPECT_EQ(e["analytics"], (Json{"Play_Classic"}));
  EXPECT_EQ(e["urls"], Json::array());
}

}  // namespace
}  // namespace qf::test
