// The popups around the end of a round and around rewards, played through the real game screen
// with the house advert network: each offer accepted, declined, paid short or watched, and
// every way out of a round ending in its results page.
#include <gtest/gtest.h>

#include "board/MoveManager.h"
#include "board/Shape.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/RoundEndFixture.h"

namespace qf::test {
namespace {

using RoundEndFlows = RoundEndFixture;

TEST_F(RoundEndFlows, PayingExactlyThePriceResurrectsAndLeavesNoDiamonds) {
  EnterNearTheTop(10, /*fill=*/false);
  ReachTheTop();
  Seconds(1.6);
  ASSERT_TRUE(Shown("Diamond Resurrect Popup")) << "no video ready: the diamond offer";
  EXPECT_EQ(Labels("Diamond Resurrect Popup"), (std::vector<std::string>{"Score :120", "x 10"}));
  // Slots count from 0 here: slot 1 accepts the offer, and in the video offer slot 0 declines it.
  // The price equals the purse, 10 - 10 = 0, so this is the boundary where paying must still
  // succeed.
  Press("Diamond Resurrect Popup", 1);
  Seconds(3);
  EXPECT_FALSE(player().isGameOver);
  EXPECT_EQ(inventory().diamond, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(prefs.GetInt("diamond", -1), 0);
  EXPECT_EQ(Logged("Relive_Diamond"), 1);
}

TEST_F(RoundEndFlows, OneDiamondShortGoesToTheStoreAndClosingItShowsTheResults) {
  EnterNearTheTop(9, /*fill=*/false);
  ReachTheTop();
  Seconds(1.6);
  // With 9 diamonds against a price of 10 the same button opens the store instead of paying, and
  // the offer gives way to it.
  Press("Diamond Resurrect Popup", 1);
  Seconds(0.5);
  ASSERT_TRUE(store().isOpen()) << "the store page is up";
  EXPECT_FALSE(Shown("Diamond Resurrect Popup"));
  EXPECT_EQ(store().diamondsText->text, "9");
  EXPECT_FALSE(store().rvOffer->activeSelf()) << "no video ready: no video offer";
  EXPECT_TRUE(store().noVideoText->gameObject().activeSelf());
  // Closing the store weighs the purse against the price again. Nothing was earned, so the flow
  // goes on to the results, and the round's end is logged once.
  store().Close();
  Seconds(3);
  EXPECT_TRUE(Shown("Settlement")) << "still short: the round ends in its results";
  EXPECT_EQ(inventory().diamond, 9) << "nothing taken";
  EXPECT_EQ(Logged("Relive_Diamond"), 0);
  EXPECT_EQ(Logged("End_Classic"), 1);
}

TEST_F(RoundEndFlows, DiamondsEarnedInTheStoreBringTheOfferBack) {
  EnterNearTheTop(9, /*fill=*/true);
  // The third game over is a diamond offer even with a video ready, so the store has one.
  player().gameOverCount = 2;
  // The video has to be ready before the round ends, because the offer and its price depend on it.
  Seconds(2.1);
  ReachTheTop();
  Seconds(1.6);
  ASSERT_TRUE(Shown("Diamond Resurrect Popup"));
  // The label reads "x 20", so skipping two characters leaves the number.
  const int price = std::stoi(Labels("Diamond Resurrect Popup").at(1).substr(2));
  EXPECT_EQ(price, 20) << "the third offer with a video ready";
  Press("Diamond Resurrect Popup", 1);
  Seconds(0.5);
  ASSERT_TRUE(store().isOpen());
  ASSERT_TRUE(store().rvOffer->activeSelf()) << "a video is ready: the store offers it";
  const int reward = ads().rvReward;
  EXPECT_EQ(store().rvRewardText->text, "x " + std::to_string(reward));
  // Two different calls share a name: the store's one starts the video, and the fixture's one
  // below plays it to its end and closes it.
  store().WatchVideo();
  Frames(1);
  WatchVideo();
  EXPECT_EQ(inventory().diamond, 9 + reward);
  store().Close();
  Seconds(2.5);  // after the reward card
  ASSERT_TRUE(Shown("Diamond Resurrect Popup")) << "enough diamonds now: back to the offer";
  Press("Diamond Resurrect Popup", 1);
  Seconds(3);
  EXPECT_FALSE(player().isGameOver);
  // The reward is added to the 9 diamonds first and the price of 20 then comes off, so the purse
  // must hold exactly the difference.
  EXPECT_EQ(inventory().diamond, 9 + reward - price);
}

TEST_F(RoundEndFlows, WatchingTheResurrectionVideoToTheEndResumesTheRound) {
  EnterNearTheTop(30, /*fill=*/true);
  Seconds(2.1);  // asked for a second after start-up, filled a second later
  ASSERT_TRUE(ads().HasRv());
  ReachTheTop();
  Seconds(1.6);
  ASSERT_TRUE(Shown("Rv Resurrect Popup")) << "a video is ready at the first game over";
  EXPECT_EQ(Labels("Rv Resurrect Popup"), (std::vector<std::string>{"Score :120", "x 1"}));
  Press("Rv Resurrect Popup", 1);
  EXPECT_EQ(network().showing(), AdvertShowing::Video);
  EXPECT_FALSE(ads().HasRv()) << "a video shown is no longer ready";
  EXPECT_FALSE(ui().rvIcon->activeSelf()) << "the video button hides while the video plays";
  WatchVideo();
  Seconds(3);
  EXPECT_FALSE(player().isGameOver);
  EXPECT_EQ(Logged("Ad_show_RV"), 1);
  EXPECT_EQ(Logged("Relive_RV"), 1);
  EXPECT_EQ(inventory().diamond, 30) << "a resurrection video pays no diamonds";
  EXPECT_FALSE(Shown("Rv Not Finish"));
  // The network takes a second to fill a request, so the replacement can be ready just after that.
  Seconds(1.1);
  EXPECT_TRUE(ads().HasRv()) << "a new video was asked for as the last one closed";
}

TEST_F(RoundEndFlows, AResurrectionVideoClosedEarlySaysSoAndShowsTheResults) {
  EnterNearTheTop(30, /*fill=*/true);
  Seconds(2.1);
  ReachTheTop();
  Seconds(1.6);
  Press("Rv Resurrect Popup", 1);
  // Five seconds is short of the video's end, so closing it earns no resurrection: the round stays
  // over and the notice comes before the results.
  WatchVideo(5);
  EXPECT_TRUE(Shown("Rv Not Finish"));
  EXPECT_TRUE(player().isGameOver);
  Seconds(4);
  EXPECT_TRUE(Shown("Settlement"));
  EXPECT_EQ(Logged("Relive_RV"), 0);
  EXPECT_EQ(Logged("End_Classic"), 1);
}

TEST_F(RoundEndFlows, TheWatchButtonWithNoVideoLeftSaysSoAndShowsTheResults) {
  EnterNearTheTop(30, /*fill=*/true);
  Seconds(2.1);
  ReachTheTop();
  Seconds(1.6);
  ASSERT_TRUE(Shown("Rv Resurrect Popup"));
  // The ready video goes before the press (played elsewhere), and no other fills.
  network().fill = false;
  // Filling is switched off before this video is used up. In the other order, the request made as
  // it closes could be filled and leave a video for the button under test.
  ads().ShowRv();
  network().CloseAdvert();
  // Longer than the one-second fill delay, so a late fill would show up in the check below.
  Seconds(1.5);
  ASSERT_FALSE(ads().HasRv());
  Press("Rv Resurrect Popup", 1);
  EXPECT_NE(network().showing(), AdvertShowing::Video);
  EXPECT_TRUE(Shown("Rv Not Finish"));
  Seconds(4);
  EXPECT_TRUE(Shown("Settlement"));
}

TEST_F(RoundEndFlows, DecliningTheVideoOfferShowsTheResultsAndLeavingThemShowsAnInterstitial) {
  EnterNearTheTop(30, /*fill=*/true);
  Seconds(2.1);
  ReachTheTop();
  Seconds(1.6);
  Press("Rv Resurrect Popup", 0);
  Seconds(5);
  ASSERT_TRUE(Shown("Settlement"));
  // The score comes from the saved round, and 120 does not beat the stored best of 500. The single
  // slide cleared nothing, which leaves blocks and combos at 0.
  EXPECT_EQ(Labels("Settlement"),
            (std::vector<std::string>{"120", "Best: 500", "Coins: 120", "Blocks: 0", "Combos: 0"}));
  ASSERT_EQ(tasks->reports.size(), 1u);
  EXPECT_EQ(tasks->reports[0], std::make_pair(TaskType::ClassicRound, 1));

  // The leave button is found through the card, as the first Button under it, and not through the
  // popup's slots.
  popup("Settlement")->card->GetComponentInChildren<Button>()->onClick();
  Seconds(0.5);
  EXPECT_EQ(network().showing(), AdvertShowing::Interstitial);
  EXPECT_EQ(Logged("Ad_show_Interstitial"), 1);
  // This close comes about half a second into the interstitial and must be ignored. After two more
  // seconds the advert has run about 2.5, past its limit, and the same call works.
  network().CloseAdvert();
  Frames(1);
  EXPECT_EQ(network().showing(), AdvertShowing::Interstitial) << "closable only after two seconds";
  Seconds(2);
  network().CloseAdvert();
  Frames(2);
  EXPECT_EQ(app->sceneName(), "menu") << "after the advert the screen left for the menu";
}

TEST_F(RoundEndFlows, AGiftRowWithAVideoReadyPaysItsDiamondsWithTheRewardCard) {
  prefs.SetInt("diamond", 30);
  // The two-row combo round with a gift on the bottom row's yellow block.
  std::string round = TwoRowComboRound(5);
  const std::string plain = R"("color":"Yellow","blockname":"b","gitfactive":false)";
  // Replaces the first match only, so one yellow block carries the gift. The key has to keep the
  // spelling used in the saved text, or the search finds nothing.
  round.replace(round.find(plain), plain.size(), R"("color":"Yellow","blockname":"b","gitfactive":true)");
  prefs.SetString("classicProgress", round);
  EnterWithTasks(Mode::Classic, true);
  Frames(1);
  Seconds(2.1);
  // Arguments are column, row, length and target column: the one-cell block on row 1 slides from 6
  // to 7.
  Drag(6, 1, 1, 7);
  Seconds(1);
  ASSERT_TRUE(Shown("Rv Popup"));
  const std::vector<std::string> offer = Labels("Rv Popup");
  ASSERT_EQ(offer.size(), 1u);
  // The reward varies from run to run within the range checked below, so it is read off the offer
  // and the later sums are built on it.
  const int reward = std::stoi(offer[0].substr(2));
  EXPECT_GE(reward, 20);
  EXPECT_LE(reward, 59);
  Press("Rv Popup", 0);
  WatchVideo();
  EXPECT_EQ(inventory().diamond, 30 + reward);
  EXPECT_EQ(prefs.GetInt("diamond", -1), 30 + reward);
  EXPECT_EQ(Labels("Rv Reward"), (std::vector<std::string>{"+ " + std::to_string(reward)}));
  EXPECT_GE(ui().diamondsInFlight(), 4);
  EXPECT_LE(ui().diamondsInFlight(), 6);
  ASSERT_FALSE(tasks->reports.empty());
  EXPECT_EQ(tasks->reports.back(), std::make_pair(TaskType::DiamondGot, reward));
  // The purse and the store already hold the full sum at this point; only the number on screen
  // lags behind. A third of a second in, it must lie strictly between the old and the new value.
  Seconds(0.3);
  const int midway = std::stoi(ui().diamondText->text);
  EXPECT_GT(midway, 30);
  EXPECT_LT(midway, 30 + reward) << "the counter counts up";
  Seconds(2.5);
  EXPECT_EQ(ui().diamondText->text, std::to_string(30 + reward));
  EXPECT_EQ(ui().diamondsInFlight(), 0) << "every flying diamond landed and went";
  EXPECT_EQ(Logged("Ad_show_RV"), 1);
}

TEST_F(RoundEndFlows, AGiftOfferIsNotMadeWithoutAVideoAndCanBeDeclined) {
  EnterNearTheTop(30, /*fill=*/false);
  // Called directly, without a gift row, to test the offer's own condition: it needs a ready
  // video.
  ui().ShowRvPopup();
  Frames(1);
  EXPECT_FALSE(Shown("Rv Popup")) << "no video ready: no offer";
  app->SetOfflineAdverts(true, 1);
  // The network's new setting does not fill the past request, so another is made by hand and given
  // its second to arrive.
  ads().FetchRv();
  Seconds(1.1);
  ui().ShowRvPopup();
  Seconds(0.3);
  ASSERT_TRUE(Shown("Rv Popup"));
  popup("Rv Popup")->card->GetComponentInChildren<Button>()->onClick();  // "No thanks"
  Seconds(0.3);
  EXPECT_FALSE(Shown("Rv Popup"));
  EXPECT_EQ(network().showing(), AdvertShowing::None);
}

TEST_F(RoundEndFlows, TheLockedPropNoticeClearsTheQueueFirst) {
  EnterNearTheTop(30, false);
  auto* manager = ui().gameObject().GetComponent<PopupManager>();
  manager->Enqueue(*popup("Game Over Text"));
  manager->Enqueue(*popup("Rv Reward"));
  manager->Enqueue(*popup("Settlement"));
  // Three popups were queued but two wait, because the first went up at once.
  ASSERT_EQ(manager->waitingNames().size(), 2u);
  // Drops the two that wait and queues its own notice, but leaves the popup that is up to finish.
  // That is why the notice is looked for two seconds later.
  ui().ShowUnlockNotice(10);
  EXPECT_EQ(manager->waitingNames(), (std::vector<std::string>{"Props Unlock"}));
  EXPECT_EQ(Labels("Props Unlock"), (std::vector<std::string>{"Level 10 To Unlock!"}));
  Seconds(2);
  EXPECT_TRUE(Shown("Props Unlock")) << "after the popup that was up";
  Seconds(2);
  EXPECT_FALSE(Shown("Props Unlock")) << "a notice leaves by itself";
}

// One mode and the seven labels its results page must show. An empty string marks a label the test
// blanks out before comparing.
struct ResultsCase {
  Mode mode;
  std::vector<std::string> labels;
};

class ModeResults : public RoundEndFixture, public ::testing::WithParamInterface<ResultsCase> {};

TEST_P(ModeResults, ThePageShowsTheRoundsLines) {
  prefs.SetInt("bestScoreR", 40);
  prefs.SetInt("bestScoreM", 70);
  prefs.SetString("classicProgress", TwoRowComboRound(5));
  EnterWithTasks(GetParam().mode, false);
  Frames(1);
  if (GetParam().mode == Mode::Rush) {
    // Half a second more than the three minutes that the page reports as "03:00".
    Seconds(180.5);
  } else {
    // The last of the thirty moves.
    app->game().moveManager->move = app->game().moveManager->moveLimit - 1;
    // The counter was set to one below the limit, 29 of 30, so this single slide uses up the last
    // move and ends the round.
    Drag(6, 1, 1, 7);
  }
  Seconds(7);
  ASSERT_TRUE(player().isGameOver);
  ASSERT_TRUE(Shown("New Settlement"));
  std::vector<std::string> labels = Labels("New Settlement");
  ASSERT_EQ(labels.size(), 7u);
  // Leaves labels 1, 5 and 6 to compare: the best score of the mode, its name and its limit.
  labels[0] = labels[2] = labels[3] = labels[4] = "";  // the score and counts of the round
  EXPECT_EQ(labels, GetParam().labels);
  ASSERT_EQ(tasks->reports.size(), 1u);
  EXPECT_EQ(tasks->reports[0].first, GetParam().mode == Mode::Rush ? TaskType::RushRound : TaskType::MoveRound);
  EXPECT_EQ(Logged(GetParam().mode == Mode::Rush ? "End_Rush" : "End_Move"), 1);
}

// The lambda names the cases after their modes, so a failure report says Rush or Move and not an
// index.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeResults,
    ::testing::Values(ResultsCase{Mode::Rush, {"", "Best: 40", "", "", "", "Rush", "Time: 03:00"}},
                      ResultsCase{Mode::Move, {"", "Best: 70", "", "", "", "Moves", "Moves: 30"}}),
    [](const auto& info) { return std::string(info.param.mode == Mode::Rush ? "Rush" : "Move"); });

}  // namespace
}  // namespace qf::test

namespace qf::test {
namespace {

TEST_F(RoundEndFlows, TheNewRecordRibbonComesOnceAndLeavesAboveTheBoard) {
  EnterNearTheTop(30, false);
  Popup* ribbon = popup("NewRecord");
  ASSERT_NE(ribbon, nullptr);
  // The board asks after every turn while the score stays above the old record.
  for (int turn = 0; turn < 4; ++turn) {
    ui().NewRecordNotice();
    // The ribbon lasts about a second and a half, so if each call showed it again it would still
    // be up 0.8 seconds after the last. Finding it gone proves that only the first call showed it.
    Seconds(0.8);
  }
  EXPECT_EQ(ui().newRecordNotices, 4);
  EXPECT_FALSE(ribbon->visible()) << "shown once, it left after about a second and a half";
  // Its strip lies between the score and the board's top edge.
  const RenderContext ctx = InterfaceRenderContext(engine());
  // Screen coordinates grow downwards: the strip's top must be below 150 and its bottom above 330.
  const ScreenRect strip = Place(*ribbon->card, ctx).rect;
  EXPECT_GT(strip.y, 150.f);
  EXPECT_LT(strip.y + strip.h, 330.f);
}

TEST_F(RoundEndFlows, ANoticeIsNeverWrittenAcrossACardThatAsksSomething) {
  EnterNearTheTop(30, true);
  Seconds(2.1);
  ui().ShowRvPopup();
  Seconds(0.3);
  ASSERT_TRUE(Shown("Rv Popup"));
  // The notice is raised after the offer, so plain order of showing would put it on top. Later
  // siblings are drawn over earlier ones, and the offer must still come later.
  ui().ShowScoreTips("Combo!", "x2");
  const auto& siblings = ui().gameObject().children();
  auto at = [&](const char* name) {
    for (std::size_t i = 0; i < siblings.size(); ++i)
      if (siblings[i]->name() == name) return i;
    // A missing name gives the child count, so the comparison below fails if the notice is not
    // there at all.
    return siblings.size();
  };
  EXPECT_GT(at("Rv Popup"), at("ScoreTips")) << "the offer is drawn over the notice";
}

}  // namespace
}  // namespace qf::test
