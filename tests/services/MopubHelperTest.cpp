// The advert component against a network that only records, and against the house network.
#include <gtest/gtest.h>

#include <set>

#include "platform/AdvertNetwork.h"
#include "ui/RoundEndFixture.h"

namespace qf::test {
namespace {

// Puts a recorder in place of the house network: net notes the calls the component makes, the
// tests fire the network's events by hand through events(), and paid collects what the reward
// callback hands out.
struct MopubOnRecordingNetwork : RoundEndFixture {
  RecordingAdvertNetwork net;
  std::vector<int> paid;

  void SetUp() override {
    prefs.SetInt("bestScore", 100);
    app = std::make_unique<GameApp>(clock, prefs, platform, log, GameConfig::Defaults());
    // Set before LoadStartup, because the start-up already loads the plugins, and those calls have
    // to land in net.
    app->UseAdvertNetwork(&net);
    app->LoadStartup();
    app->EnterGame(Mode::Classic);
    Frames(1);
    ads().rvCallbacks = [this](int amount) { paid.push_back(amount); };
  }
  // at(0) throws when nothing has subscribed. Ask again after a change of scene instead of keeping
  // the reference, as the listener is then the new scene's component.
  AdvertEvents& events() { return *net.listeners().at(0); }
};

TEST_F(MopubOnRecordingNetwork, StartUpPicksTheAndroidUnitsLoadsSubscribesAndFetchesASecondLater) {
  EXPECT_EQ(ads()._rvAdUnit, ads().rvAdUnitAndroid);
  EXPECT_EQ(ads()._bannerAdUnit, "house-banner-android");
  EXPECT_EQ(net.calls(), (std::vector<std::string>{"LoadBannerPlugin house-banner-android",
                                                   "LoadInterstitialPlugin house-interstitial-android",
                                                   "LoadRewardedVideoPlugin house-rv-android", "Subscribe"}));
  net.ClearCalls();
  // 63 frames, just past the one second the component waits before it asks for adverts.
  Seconds(1.05);
  EXPECT_EQ(net.calls(), (std::vector<std::string>{
                             "RequestRv house-rv-android kw='' ud='' lat=99999 lon=99999 id=''",
                             "RequestInterstitial house-interstitial-android kw='' ud=''"}));
}

TEST_F(MopubOnRecordingNetwork, OnlyTheAdvertComponentOfTheSceneUpListensToTheNetwork) {
  ASSERT_EQ(net.listeners().size(), 1u);
  // Two round trips would show up a component that stayed subscribed after its scene went: the
  // count would pass 1.
  for (int trip = 0; trip < 2; ++trip) {
    app->EnterMenu();
    Frames(1);
    ASSERT_EQ(net.listeners().size(), 1u) << "the menu's, for its banner";
    EXPECT_EQ(net.listeners()[0], app->adverts().mopub);
    app->EnterGame(Mode::Classic);
    Frames(1);
    ASSERT_EQ(net.listeners().size(), 1u);
    EXPECT_EQ(net.listeners()[0], app->adverts().mopub);
  }
}

TEST_F(MopubOnRecordingNetwork, ShowingTheBannerBeforeItLoadsRequestsItEachTime) {
  // Until the banner is loaded, a call to ShowBanner is logged as a show but becomes a request;
  // once the network reports it loaded, the same call shows it.
  net.ClearCalls();
  ads().ShowBanner();
  ads().ShowBanner();
  EXPECT_EQ(net.calls(), (std::vector<std::string>{"RequestBanner house-banner-android bottom 320x50",
                                                   "RequestBanner house-banner-android bottom 320x50"}));
  EXPECT_EQ(Logged("Ad_show_Banner"), 2);
  events().OnBannerLoaded("house-banner-android", 50);
  net.ClearCalls();
  ads().ShowBanner();
  EXPECT_EQ(net.calls(), (std::vector<std::string>{"ShowBanner house-banner-android true"}));
  EXPECT_EQ(Logged("Ad_show_Banner"), 3);
}

TEST_F(MopubOnRecordingNetwork, AVideoThatPaysAndThenClosesPaysOnceAndSaysNothing) {
  // The event offers 999 coins, yet 37 is paid, taken from rvReward. The calls are cleared after
  // the reward, so the single request seen comes from the close.
  ads().rvReward = 37;
  events().OnRewardedVideoShown("house-rv-android");
  EXPECT_EQ(Logged("Ad_show_RV"), 1);
  events().OnRewardedVideoReceivedReward("house-rv-android", "coins", 999);
  net.ClearCalls();
  events().OnRewardedVideoClosed("house-rv-android");
  EXPECT_EQ(paid, (std::vector<int>{37})) << "the offer's amount, not the network's";
  EXPECT_EQ(std::count(ui().notices.begin(), ui().notices.end(), "RvNotFinish"), 0);
  ASSERT_EQ(net.calls().size(), 1u);
  EXPECT_EQ(net.calls()[0].rfind("RequestRv", 0), 0u) << "the next video is asked for";
}

TEST_F(MopubOnRecordingNetwork, AVideoClosedBeforeItsRewardShowsTheNoticeAndFetchesAgain) {
  events().OnRewardedVideoShown("house-rv-android");
  net.ClearCalls();
  events().OnRewardedVideoClosed("house-rv-android");
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(std::count(ui().notices.begin(), ui().notices.end(), "RvNotFinish"), 1);
  ASSERT_EQ(net.calls().size(), 1u);
  // rfind with position 0 can match at the start alone, so 0 means the call begins with RequestRv,
  // whatever its arguments.
  EXPECT_EQ(net.calls()[0].rfind("RequestRv", 0), 0u);
}

TEST_F(MopubOnRecordingNetwork, ShowRvPlaysOnlyAReadyVideo) {
  net.ClearCalls();
  ads().ShowRv();
  EXPECT_TRUE(net.calls().empty());
  net.rvReady = true;
  ads().ShowRv();
  EXPECT_EQ(net.calls(), (std::vector<std::string>{"ShowRv house-rv-android"}));
}

TEST_F(MopubOnRecordingNetwork, TheRewardIsDrawnFromTwentyToFiftyNine) {
  std::set<int> seen;
  // 20 to 59 inclusive makes 40 values. If the draws are even, a given value is missed by all 2000
  // with a chance of (39/40)^2000, about 1e-22, so the exact count below is no gamble.
  for (int i = 0; i < 2000; ++i) {
    ads().SetReward();
    seen.insert(ads().rvReward);
  }
  EXPECT_EQ(*seen.begin(), 20);
  EXPECT_EQ(*seen.rbegin(), 59);
  EXPECT_EQ(seen.size(), 40u);
}

TEST_F(MopubOnRecordingNetwork, ADismissedInterstitialLogsItsShowAndAsksForTheNext) {
  events().OnInterstitialShown("house-interstitial-android");
  EXPECT_EQ(Logged("Ad_show_Interstitial"), 1);
  EXPECT_TRUE(ads().IsInterstitialShowing());
  net.ClearCalls();
  events().OnInterstitialDismissed("house-interstitial-android");
  EXPECT_FALSE(ads().IsInterstitialShowing());
  EXPECT_EQ(net.calls(), (std::vector<std::string>{"RequestInterstitial house-interstitial-android kw='' ud=''"}));
}

using HouseNetwork = RoundEndFixture;

TEST_F(HouseNetwork, ALoadFillsAfterItsDelayAndAVideoIsReadyUntilShown) {
  EnterNearTheTop(30, true);
  // The request leaves after one second and the fill takes 2.5 more, so the video is due at about
  // 3.5 s: the checks fall at 1.05, 3.45 and 3.65 s.
  app->SetOfflineAdverts(true, 2.5);
  Seconds(1.05);  // the first request goes out now
  EXPECT_FALSE(ads().HasRv());
  Seconds(2.4);
  EXPECT_FALSE(ads().HasRv());
  Seconds(0.2);
  EXPECT_TRUE(ads().HasRv());
  ads().ShowRv();
  EXPECT_EQ(network().showing(), AdvertShowing::Video);
  EXPECT_FALSE(ads().HasRv());
  EXPECT_EQ(network().secondsLeft(), 15);
  EXPECT_TRUE(popup("Video")->visible()) << "the house page is drawn by the game";
}

TEST_F(HouseNetwork, ANetworkSetToFailFillsNothing) {
  EnterNearTheTop(30, false);
  Seconds(5);
  EXPECT_FALSE(ads().HasRv());
  ads().ShowInterstitial();
  EXPECT_EQ(network().showing(), AdvertShowing::None) << "nothing loaded, nothing shows";
}

TEST_F(HouseNetwork, AVideoClosedBeforeItsCountdownPaysNothing) {
  EnterNearTheTop(30, true);
  Seconds(2.1);
  std::vector<int> paid;
  ads().rvCallbacks = [&](int a) { paid.push_back(a); };
  ads().ShowRv();
  // 14.8 of the 15 seconds leave 0.2, which secondsLeft rounds up to 1, so the video still counts
  // as unfinished.
  Seconds(14.8);
  EXPECT_EQ(network().secondsLeft(), 1);
  network().CloseAdvert();
  EXPECT_TRUE(paid.empty());
  EXPECT_EQ(network().showing(), AdvertShowing::None);
  // Gives the next video, requested on the close, time to fill; ShowRv does nothing until one is
  // ready.
  Seconds(2.1);
  ads().ShowRv();
  Seconds(15);
  EXPECT_EQ(network().secondsLeft(), 0);
  network().CloseAdvert();
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(HouseNetwork, TheBannerIsAStripAtTheBottom) {
  EnterNearTheTop(30, true);
  ads().ShowBanner();
  // ShowBanner came before a banner was loaded, so it became a request, and the strip appears by
  // itself once that fills.
  Seconds(1.1);
  EXPECT_TRUE(ads()._isBannerLoaded);
  EXPECT_EQ(network().showing(), AdvertShowing::Banner);
  ads().HideBanner();
  EXPECT_EQ(network().showing(), AdvertShowing::None);
}

}  // namespace
}  // namespace qf::test
