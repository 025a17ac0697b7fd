// The end of a round on the game screen, through the real scene and the headless driver: the
// results page, the resurrection offer paid or declined, and the rule card of the next round.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/DriverFixture.h"

namespace qf {
namespace {

// Nine rows: eight of a 4-block and a 3-block, and on top a 4-block and a 2-block. Sliding the
// top 2-block one cell right lands it on the 3-block below, nothing falls or clears, and the
// owed row then tops the stack.
std::string NineRowSave() {
  std::string rows;
  for (int y = 8; y >= 0; --y) {
    std::string blocks;
    for (const auto& [x, len] : {std::pair{0, 4}, std::pair{4, y == 8 ? 2 : 3}}) {
      if (x) blocks += ",";
      const std::string name = std::to_string(y) + "_" + std::to_string(x) + "_" + std::to_string(y);
      blocks += R"({"parenty":)" + std::to_string(y) + R"(,"blockx":)" + std::to_string(x) + R"(,"blocky":)" +
                std::to_string(y) + R"(,"lenth":)" + std::to_string(len) + R"(,"color":"Blue","blockname":")" +
                name + R"(","gitfactive":false})";
    }
    rows += (y == 8 ? "" : ",") + ("\"" + std::to_string(y) + "\":[" + blocks + "]");
  }
  return R"({"totalscore":120,"baselevelscore":30,"comboCount":0,"level":1,"mapdict":{)" + rows + "}}";
}

struct RoundEndTest : ::testing::Test {
  test::DriverSession session;
  Driver& driver = session.driver();

  Json Send(const Json& cmd) { return session.Send(cmd); }
  Popup* Find(const std::string& name) { return session.FindPopup(name); }
  Player& player() { return *driver.app()->game().player; }
  void Advance(double s) { Send({{"cmd", "advance"}, {"seconds", s}}); }
  std::vector<std::string> Labels(Popup& p) {
    std::vector<std::string> out;
    for (const Text* t : p.labelSlots) out.push_back(t->text);
    return out;
  }
  // Tops the stack of the nine-row board with one move.
  void ReachTheTop() {
    EXPECT_TRUE(Send({{"cmd", "drag"}, {"x", 4}, {"y", 8}, {"to", 5}})["moved"].get<bool>());
    Send({{"cmd", "settle"}, {"timeout", 10}});
    ASSERT_TRUE(player().isGameOver);
    ASSERT_EQ(player().gameOverCount, 1);
  }
};

TEST_F(RoundEndTest, RushResultsPageShowsTheRoundAndLeadsToTheNextRoundsRuleCard) {
  Send({{"cmd", "start"}, {"mode", "Rush"}, {"prefs", {{"bestScore", 100}, {"bestScoreR", 40}}}});
  Advance(180.5);
  ASSERT_TRUE(player().isGameOver);
  Advance(3);
  Popup* page = Find("New Settlement");
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->visible());
  EXPECT_EQ(Labels(*page),
            (std::vector<std::string>{"0", "Best: 40", "Coins: 0", "Blocks: 0", "Combos: 0", "Rush", "Time: 03:00"}));
  EXPECT_FALSE(driver.app()->game().ui->mouthOpen) << "the page closes the mouth as it opens";

  // Closing the page brings the house interstitial, closable after two seconds; once it is
  // dismissed the screen goes back to the menu, which opens on the Rush page; Play starts a new
  // Rush round, which waits for its rule card.
  Button* close = page->card->GetComponentInChildren<Button>();
  ASSERT_NE(close, nullptr);
  close->onClick();
  Advance(0.5);
  EXPECT_EQ(Send({{"cmd", "state"}})["advert"]["showing"], "interstitial");
  EXPECT_EQ(Send({{"cmd", "state"}})["scene"], "game") << "the screen stays while the advert is up";
  Advance(2);
  Send({{"cmd", "tap"}, {"target", "CloseAdvert"}});
  Advance(1.0);
  Json menu = Send({{"cmd", "state"}});
  EXPECT_EQ(menu["scene"], "menu");
  EXPECT_EQ(menu["node"], "Rush UI");
  EXPECT_EQ(menu["mode"], "Rush");
  Send({{"cmd", "tap"}, {"target", "Play"}});
  Advance(0.5);
  Popup* rule = Find("Rush Rule");
  ASSERT_NE(rule, nullptr);
  EXPECT_TRUE(rule->visible());
  EXPECT_FALSE(player().gameObject().activeSelf());
  rule->buttonSlots.at(0)->onClick();
  Advance(2);
  EXPECT_TRUE(player().gameObject().activeSelf());
  EXPECT_FALSE(player().isGameOver);
  EXPECT_EQ(Send({{"cmd", "state"}})["rows"].size(), 3u);
}

TEST_F(RoundEndTest, PayingForTheResurrectionRefillsTheBoardAndTakesThePrice) {
  Send({{"cmd", "start"}, {"prefs", {{"bestScore", 500}, {"diamond", 25}, {"classicProgress", NineRowSave()}}}});
  ReachTheTop();
  Advance(1.6);
  Popup* offer = Find("Diamond Resurrect Popup");
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->visible());
  EXPECT_EQ(Labels(*offer), (std::vector<std::string>{"Score :120", "x 10"}));
  offer->buttonSlots.at(1)->onClick();
  Send({{"cmd", "settle"}, {"timeout", 20}});
  EXPECT_FALSE(player().isGameOver);
  EXPECT_GE(player().rowCount(), 3);
  EXPECT_EQ(Send({{"cmd", "prefs"}})["prefs"]["diamond"], 15);
}

TEST_F(RoundEndTest, TooFewDiamondsOpenTheStoreAndDecliningShowsTheResults) {
  Send({{"cmd", "start"}, {"prefs", {{"bestScore", 500}, {"diamond", 9}, {"classicProgress", NineRowSave()}}}});
  ReachTheTop();
  Advance(1.6);
  Popup* offer = Find("Diamond Resurrect Popup");
  ASSERT_NE(offer, nullptr);
  offer->buttonSlots.at(1)->onClick();  // 9 diamonds for a price of 10
  Advance(1);
  EXPECT_TRUE(player().isGameOver);
  EXPECT_FALSE(offer->visible());
  EXPECT_TRUE(Find("Store UI")->visible());
  EXPECT_EQ(Send({{"cmd", "prefs"}})["prefs"]["diamond"], 9);
  Send({{"cmd", "tap"}, {"target", "CloseStore"}});
  Advance(4);
  EXPECT_TRUE(Find("Settlement")->visible()) << "still short: the results";

  // A second start on the same board, declining this time.
  Send({{"cmd", "start"}, {"prefs", {{"bestScore", 500}, {"classicProgress", NineRowSave()}}}});
  ReachTheTop();
  Advance(1.6);
  Find("Diamond Resurrect Popup")->buttonSlots.at(0)->onClick();
  Advance(4);
  Popup* page = Find("Settlement");
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->visible());
  EXPECT_EQ(Labels(*page).at(0), "120");
  EXPECT_EQ(Labels(*page).at(1), "Best: 500");
  EXPECT_EQ(Labels(*page).at(2), "Coins: 120") << "the count-up has reached the score";
}

}  // namespace
}  // namespace qf
