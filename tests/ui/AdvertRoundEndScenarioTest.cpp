// Adverts at the end of a round, through the headless driver: a video page stands over every
// card of the game and takes every press; a round that ends under it waits, pays the video and
// then shows its results; every advert path ends, also when the network fails to play a video
// or never reports an interstitial's dismissal.
#include "support/DriverFixture.h"
#include "services/MopubHelper.h"

namespace qf::test {
namespace {

// OneRowBoard, top row first, with a gift on the bottom row's 4-block: X (row 1, column 5)
// dragged to 7 fills row 0 and clears the gift with it.
std::string GiftRowRound(int score) {
  // Row 0 at the bottom holds Green at columns 0 to 3 and Blue at 4 to 6, with column 7 open. The
  // Yellow block slides over that gap, drops in and completes the row, while Pink at column 4
  // rests on Blue until then.
  return SavedRoundText(score, 10, 0, 1,
                        {{"3", {{0, 4, "Pink"}}},
                         {"2", {{0, 4, "Blue"}}},
                         {"1", {{0, 4, "Red"}, {4, 1, "Pink"}, {5, 1, "Yellow"}}},
                         {"0", {{0, 4, "Green", true}, {4, 3, "Blue"}}}});
}

class AdvertRoundEnd : public ::testing::Test {
 protected:
  DriverSession s;

  void StartGiftRound(const char* mode, int diamonds = 5) {
    s.Send(Json{{"cmd", "start"},
                {"mode", mode},
                {"prefs", Json{{"bestScore", 100}, {"diamond", diamonds}, {"classicProgress", GiftRowRound(40)}}}});
    s.Advance(2.1);  // a video and an interstitial have loaded
    ASSERT_EQ(s.State()["advert"]["hasRv"], true);
    // Drops the events of the start, so Analytics later holds what the test itself caused.
    s.Events();
  }
  // Clears the gift row; the video offer comes up with the amount it names.
  int ClearTheGiftRow() {
    EXPECT_TRUE(s.Drag(5, 1, 7));
    s.Advance(1.0);
    const Json offer = s.Send(Json{{"cmd", "popup"}, {"name", "Rv Popup"}});
    const std::string amount = offer["labels"][0].get<std::string>();  // "x 35"
    // The amount is read off the label, so the payment is compared with what the player was
    // offered. "x 35" without its first two characters gives 35.
    return std::stoi(amount.substr(2));
  }
  Json Popups() { return s.State()["popups"]; }
  Json Analytics() { return s.Events()["analytics"]; }
  // Read from the store and not from the live inventory, so a reward counts here once it has been
  // written.
  int StoredDiamonds() { return s.Prefs()["diamond"].get<int>(); }
  // Runs frames until the popup is up, at most `seconds`.
  bool WaitFor(const std::string& popup, double seconds) {
    // Looks every 0.1 simulated seconds; the check after the loop covers the last step.
    for (double t = 0; t < seconds; t += 0.1) {
      if (Contains(Popups(), popup)) return true;
      s.Advance(0.1);
    }
    return Contains(Popups(), popup);
  }
};

TEST_F(AdvertRoundEnd, ARushGiftVideoAcceptedInTheLastSecondsPaysAndTheResultsFollowIt) {
  StartGiftRound("Rush");
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 10:02:54"}});  // six seconds left
  const int reward = ClearTheGiftRow();
  s.PressButton("Rv Popup", 1);
  ASSERT_EQ(s.State()["advert"]["showing"], "video");

  // Six seconds were left and clearing the row took about one, so eight under the video run the
  // countdown out.
  s.Advance(8);
  Json st = s.State();
  EXPECT_TRUE(st["isGameOver"].get<bool>()) << "the countdown ran out under the video";
  EXPECT_EQ(st["popups"], (Json{"Video"})) << "no card of the round's end comes up under the page";
  s.Tap("Pause");
  s.Advance(0.3);
  EXPECT_EQ(Popups(), (Json{"Video"})) << "the page takes every press";
  EXPECT_EQ(s.State()["advert"]["showing"], "video");

  // 8, 0.3 and 7.1 make 15.4 seconds of video before the page is closed. The reward card comes
  // first and the results follow it.
  s.Advance(7.1);
  s.Tap("CloseAdvert");
  EXPECT_EQ(StoredDiamonds(), 5 + reward) << "paid, and stored with it";
  EXPECT_EQ(s.State()["popups"], (Json{"Rv Reward"}));
  ASSERT_TRUE(WaitFor("New Settlement", 10));
  EXPECT_EQ(Analytics(), (Json{"Ad_show_RV", "End_Rush"}));
  const Json results = s.Send(Json{{"cmd", "popup"}, {"name", "New Settlement"}});
  EXPECT_EQ(results["labels"][6], "Time: 03:00");
}

TEST_F(AdvertRoundEnd, AMoveGiftVideoOnTheLastMovePaysAndTheResultsFollowIt) {
  StartGiftRound("Move");
  // One short of the limit, so the single drag below is the last move and its turn ends the round.
  // The results therefore count 30 moves.
  s.app().game().moveManager->move = s.app().game().moveManager->moveLimit - 1;
  const int reward = ClearTheGiftRow();
  ASSERT_TRUE(s.Settle(10));
  ASSERT_TRUE(s.State()["isGameOver"].get<bool>()) << "the last move's turn ended the round";
  s.Advance(1.5);  // the round's end has queued its cards behind the offer
  EXPECT_EQ(Popups(), (Json{"Rv Popup"}));
  s.PressButton("Rv Popup", 1);
  s.Advance(5);
  EXPECT_EQ(Popups(), (Json{"Video"})) << "the queued cards wait for the video";
  s.Advance(10.1);
  s.Tap("CloseAdvert");
  EXPECT_EQ(StoredDiamonds(), 5 + reward);
  ASSERT_TRUE(WaitFor("Game Over Text", 5));
  ASSERT_TRUE(WaitFor("New Settlement", 10));
  const Json results = s.Send(Json{{"cmd", "popup"}, {"name", "New Settlement"}});
  EXPECT_EQ(results["labels"][6], "Moves: 30");
}

TEST_F(AdvertRoundEnd, TheStoresVideoPaysWhenTheRushRoundEndedUnderIt) {
  StartGiftRound("Rush");
  // Three seconds are left, so the round ends while the video runs.
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 10:02:57"}});
  s.app().game().ui->OpenStore(nullptr);
  s.Advance(0.3);
  ASSERT_EQ(Popups(), (Json{"Store UI"}));
  const int reward = s.app().adverts().mopub->rvReward;
  s.Tap("WatchStoreVideo");
  ASSERT_EQ(s.State()["advert"]["showing"], "video");
  s.Advance(15.1);
  EXPECT_TRUE(s.State()["isGameOver"].get<bool>());
  s.Tap("CloseAdvert");
  EXPECT_EQ(StoredDiamonds(), 5 + reward);
  s.Tap("CloseStore");
  ASSERT_TRUE(WaitFor("New Settlement", 10));
}

TEST_F(AdvertRoundEnd, AVideoThatFailsToPlaySaysSoAndTheRoundGoesOnToItsResults) {
  // Nine full-but-one rows: a slide that changes nothing lets the owed row top the stack.
  std::vector<SavedRow> rows;
  // Rows 0 to 7 leave just column 7 open; row 8 fills columns 0 to 5. Moving its block from 4 to 5
  // covers 5 and 6, so nothing falls and no row gets full.
  for (int y = 8; y >= 0; --y) rows.push_back({std::to_string(y), {{0, 4, "Blue"}, {4, y == 8 ? 2 : 3, "Blue"}}});
  s.Start(Json{{"bestScore", 500}, {"diamond", 30}, {"classicProgress", SavedRoundText(120, 30, 0, 1, rows)}});
  s.Send(Json{{"cmd", "ads"}, {"videosFail", true}});
  s.Advance(2.1);
  ASSERT_TRUE(s.Drag(4, 8, 5));
  ASSERT_TRUE(s.Settle(10));
  s.Advance(1.6);
  ASSERT_EQ(Popups(), (Json{"Rv Resurrect Popup"}));
  s.Events();
  s.PressButton("Rv Resurrect Popup", 2);
  EXPECT_EQ(s.State()["advert"]["showing"], "none");
  EXPECT_EQ(Popups(), (Json{"Rv Not Finish"}));
  ASSERT_TRUE(WaitFor("Settlement", 10)) << "the round ends with its results, not in limbo";
  // There is no Ad_show_RV, as no video was shown, and the 30 diamonds stay as they were.
  EXPECT_EQ(Analytics(), (Json{"End_Classic"}));
  EXPECT_EQ(s.State()["inventory"]["diamond"], 30);
}

TEST_F(AdvertRoundEnd, RushResultsAfterTheClockWentBackNeverReadBelowZero) {
  s.Start(Json::object(), "Rush");
  s.Advance(20);
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 09:00:20"}});  // an hour back
  s.Advance(1);
  // After 20 seconds 160 are left. The hour back neither adds nor takes time, and one more second
  // gives 159, which the 160 below outlast.
  EXPECT_EQ(s.State()["timeLeft"], 159) << "the countdown goes on from where it was";
  s.Advance(160);
  ASSERT_TRUE(WaitFor("New Settlement", 10));
  const Json results = s.Send(Json{{"cmd", "popup"}, {"name", "New Settlement"}});
  EXPECT_EQ(results["labels"][6], "Time: 03:00");
}

struct LeaveCase {
  const char* control;
  const char* scene;  // where it leads
};

// Each test of this fixture runs once per control, with the advert helpers at hand.
class LeaveByPause : public AdvertRoundEnd, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveByPause, QuitAndRestartShowAnInterstitialAndGoOnWhenItIsDismissed) {
  s.Start();
  s.Advance(2.1);
  s.Tap("Pause");
  s.Advance(0.3);
  s.Events();
  s.Tap(GetParam().control);
  Json st = s.State();
  EXPECT_EQ(st["advert"]["showing"], "interstitial");
  EXPECT_EQ(st["scene"], "game") << "the screen stays until the advert is dismissed";
  // Entry 0 comes from leaving itself, like Quit_Rush in the Rush test further down; the advert's
  // event follows it.
  EXPECT_EQ(Analytics()[1], "Ad_show_Interstitial");
  s.Advance(2.1);
  s.Tap("CloseAdvert");
  s.Advance(0.5);
  EXPECT_EQ(s.State()["scene"], GetParam().scene);
}

TEST_P(LeaveByPause, ADismissalThatNeverComesStillLeavesAfterTheWait) {
  s.Start();
  // The page still closes at a tap, but no dismissal is reported, so the game has to go on by its
  // own wait.
  s.Send(Json{{"cmd", "ads"}, {"dismiss", false}});
  s.Advance(2.1);
  s.Tap("Pause");
  s.Advance(0.3);
  s.Tap(GetParam().control);
  s.Advance(2.1);
  s.Tap("CloseAdvert");
  s.Advance(1);
  EXPECT_EQ(s.State()["scene"], "game") << "waiting for the dismissal";
  // At 3.1 seconds after the advert came up the game still waits; 5.5 more make 8.6, past the
  // eight.
  s.Advance(5.5);
  EXPECT_EQ(s.State()["scene"], GetParam().scene) << "eight seconds after the advert came up";
}

INSTANTIATE_TEST_SUITE_P(Controls, LeaveByPause,
                         ::testing::Values(LeaveCase{"OnclickQuit", "menu"}, LeaveCase{"OnclickRestart", "game"}));

TEST_F(AdvertRoundEnd, ARushRoundQuitInItsLastSecondsDoesNotEndBehindTheAdvert) {
  s.Send(Json{{"cmd", "start"}, {"mode", "Rush"}, {"prefs", Json{{"bestScore", 100}, {"coins", 7}}}});
  s.Advance(2.1);
  // One second is left. The 0.3 after Pause and the 2.1 under the advert would outlast it, so a
  // countdown that ran on would end the round.
  s.Send(Json{{"cmd", "set_clock"}, {"now", "12/23/2026 10:02:59"}});
  s.Tap("Pause");
  s.Advance(0.3);
  s.Events();
  s.Tap("OnclickQuit");
  s.Advance(2.1);
  EXPECT_FALSE(s.State()["isGameOver"].get<bool>()) << "the countdown stopped as the player left";
  s.Tap("CloseAdvert");
  s.Advance(0.5);
  EXPECT_EQ(s.State()["scene"], "menu");
  // End_Rush is not among them, as the round was quit and not finished.
  EXPECT_EQ(Analytics(), (Json{"Quit_Rush", "Ad_show_Interstitial", "Ad_show_Banner"}));
  EXPECT_EQ(s.Prefs()["coins"], 7) << "a round left is not paid";
}

TEST_F(AdvertRoundEnd, ResultsLeaveAfterTheWaitWhenTheDismissalNeverComes) {
  s.Start(Json::object(), "Rush");
  s.Send(Json{{"cmd", "ads"}, {"dismiss", false}});
  s.Advance(181);
  ASSERT_TRUE(WaitFor("New Settlement", 10));
  s.PressButton("New Settlement", 1);
  s.Advance(0.5);
  ASSERT_EQ(s.State()["advert"]["showing"], "interstitial");
  s.Advance(2);
  s.Tap("CloseAdvert");
  // 0.5, 2 and 6 make 8.5 seconds since the press, past the wait of eight.
  s.Advance(6);
  EXPECT_EQ(s.State()["scene"], "menu");
}

}  // namespace
}  // namespace qf::test
