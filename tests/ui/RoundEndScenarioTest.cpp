// The round-end flows through the headless driver alone, as a script would play them, with the
// analytics events each one logs read back through "events".
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

// Nine rows; sliding the top 2-block from column 4 to 5 changes nothing and the owed row then
// tops the stack.
std::string NineRows() {
  // The lower rows cover columns 0 to 6 and the top one 0 to 5. Moved to column 5, the 2-block
  // covers 5 and 6 and still rests on the 3-block, so nothing falls, and column 7 stays open in
  // all nine rows.
  std::vector<SavedRow> rows;
  for (int y = 8; y >= 0; --y) rows.push_back({std::to_string(y), {{0, 4, "Blue"}, {4, y == 8 ? 2 : 3, "Blue"}}});
  return SavedRoundText(120, 30, 0, 1, rows);
}

class RoundEndScenario : public ::testing::Test {
 protected:
  DriverSession s;

  void StartAtTheTop(int diamonds, bool videoReady) {
    s.Start(Json{{"bestScore", 500}, {"diamond", diamonds}, {"classicProgress", NineRows()}});
    // Sent before time advances, because the first video request goes out about a second after the
    // start and would otherwise be filled. With a video wanted, 2.1 seconds cover the request and
    // its fill.
    if (!videoReady) s.Send(Json{{"cmd", "ads"}, {"fill", false}});
    s.Advance(videoReady ? 2.1 : 0.1);
    // Empties the event log, so a test's own read holds only what was logged from the last move
    // on.
    Analytics();
    ASSERT_TRUE(s.Drag(4, 8, 5));
    ASSERT_TRUE(s.Settle(10));
    ASSERT_TRUE(s.State()["isGameOver"].get<bool>());
    s.Advance(1.6);
  }
  Json Analytics() { return s.Events()["analytics"]; }
  Json Popups() { return s.State()["popups"]; }
  Json Advert() { return s.State()["advert"]; }
};

TEST_F(RoundEndScenario, ADiamondOfferPaidExactlyLeavesNoneAndLogsRelive) {
  StartAtTheTop(10, false);
  EXPECT_EQ(Popups(), (Json{"Diamond Resurrect Popup"}));
  // Buttons count from 1 in this command, so 2 is the accept button that the fixture's Press
  // reaches as slot 1.
  s.PressButton("Diamond Resurrect Popup", 2);
  ASSERT_TRUE(s.Settle(10));
  const Json st = s.State();
  EXPECT_FALSE(st["isGameOver"].get<bool>());
  EXPECT_EQ(st["inventory"]["diamond"], 0);
  EXPECT_EQ(Analytics(), (Json{"Relive_Diamond"}));
}

TEST_F(RoundEndScenario, OneDiamondShortGoesThroughTheStoreToTheResults) {
  StartAtTheTop(9, false);
  s.PressButton("Diamond Resurrect Popup", 2);
  s.Advance(0.5);
  EXPECT_EQ(Popups(), (Json{"Store UI"}));
  s.Tap("CloseStore");
  s.Advance(5);
  EXPECT_EQ(Popups(), (Json{"Settlement"}));
  EXPECT_EQ(s.State()["inventory"]["diamond"], 9);
  EXPECT_EQ(Analytics(), (Json{"End_Classic"}));
  s.PressButton("Settlement", 1);
  s.Advance(0.5);
  const Json st = s.State();
  EXPECT_EQ(st["advert"]["showing"], "none") << "the house network was told to fill nothing";
  // Leaving waits for an advert to close only when one is shown; here half a second is enough to
  // reach the menu.
  EXPECT_EQ(st["scene"], "menu") << "with no advert the screen leaves at once";
}

TEST_F(RoundEndScenario, TheVideoOfferWatchedToTheEndResumesTheRound) {
  StartAtTheTop(30, true);
  EXPECT_EQ(Popups(), (Json{"Rv Resurrect Popup"}));
  EXPECT_EQ(Advert(), (Json{{"showing", "none"}, {"hasRv", true}}));
  s.PressButton("Rv Resurrect Popup", 2);
  EXPECT_EQ(Advert()["showing"], "video");
  // Long enough for the video to count as watched, while the three seconds of the next test are
  // not. The log then holds the show before the revival, in that order.
  s.Advance(15);
  s.Tap("CloseAdvert");
  ASSERT_TRUE(s.Settle(10));
  EXPECT_FALSE(s.State()["isGameOver"].get<bool>());
  EXPECT_EQ(Analytics(), (Json{"Ad_show_RV", "Relive_RV"}));
}

TEST_F(RoundEndScenario, TheVideoOfferClosedEarlySaysSoThenShowsTheResults) {
  StartAtTheTop(30, true);
  s.PressButton("Rv Resurrect Popup", 2);
  s.Advance(3);
  s.Tap("CloseAdvert");
  s.Advance(0.3);
  EXPECT_EQ(Popups(), (Json{"Rv Not Finish"}));
  s.Advance(5);
  EXPECT_EQ(Popups(), (Json{"Settlement"}));
  EXPECT_EQ(Analytics(), (Json{"Ad_show_RV", "End_Classic"}));
  s.PressButton("Settlement", 1);
  s.Advance(0.5);
  EXPECT_EQ(Advert()["showing"], "interstitial");
  // Holds the interstitial alone, since the read above already took the video and the round's end.
  EXPECT_EQ(Analytics(), (Json{"Ad_show_Interstitial"}));
}

TEST_F(RoundEndScenario, NoVideoReadyFallsBackToTheDiamondOffer) {
  StartAtTheTop(30, false);
  EXPECT_EQ(Popups(), (Json{"Diamond Resurrect Popup"}));
  const Json offer = s.Send(Json{{"cmd", "popup"}, {"name", "Diamond Resurrect Popup"}});
  // The price stays 10 with 30 diamonds in the purse: it does not follow what the player owns.
  EXPECT_EQ(offer["labels"], (Json{"Score :120", "x 10"}));
}

}  // namespace
}  // namespace qf::test
