/*
 * Stands between the game and the advert network: the game's calls go out as requests for the
 * chosen units, and the network's answers come back through the On... methods. Awake sets this up
 * and schedules the first fetches; after that, a dismissed interstitial or a closed video fetches
 * its own successor. Flags set by the callbacks link the two directions, telling whether a banner
 * is loaded, an interstitial is up or a reward was earned. Without a network, requests do nothing.
 */
#include "services/MopubHelper.h"

#include "data/MasterManager.h"
#include "engine/Engine.h"
#include "engine/Random.h"

#include <memory>
#include "services/AdvertScreen.h"

namespace qf {

// The order matters: the units must be chosen before they are loaded, and the subscription stands
// before the delayed fetches so that their answers are heard.
void MopubHelper::Awake() {
  InitAdUnitForPlatform();
  LoadAdUnits();
  AddCallbacks();
  Invoke(
      "FetchRv", [this] { FetchRv(); }, kFirstFetchDelaySeconds);
  Invoke(
      "FetchInterstitial", [this] { FetchInterstitial(); }, kFirstFetchDelaySeconds);
}

// The network was given a reference to this object, so it has to be withdrawn before the object
// goes.
void MopubHelper::OnDestroy() {
  if (network && subscribed_) network->Unsubscribe(*this);
  subscribed_ = false;
}

void MopubHelper::InitAdUnitForPlatform() {
  // The game ships on Android first; the iOS units are configured alongside for the day it
  // ships there.
  _bannerAdUnit = bannerAdUnitAndroid;
  _interstitialAdUnit = interstitialAdUnitAndroid;
  _rvAdUnit = rvAdUnitAndroid;
}

void MopubHelper::LoadAdUnits() {
  if (!network) return;
  network->LoadBannerPlugin({_bannerAdUnit});
  network->LoadInterstitialPlugin({_interstitialAdUnit});
  network->LoadRewardedVideoPlugin({_rvAdUnit});
}

void MopubHelper::AddCallbacks() {
  if (!network || subscribed_) return;
  network->Subscribe(*this);
  subscribed_ = true;
}

void MopubHelper::Log(const char* event) {
  if (AppsflyerManager* a = MasterManager::AppsflyerManager()) a->LogEvent(event);
}

void MopubHelper::RequestBanner() {
  if (network) network->RequestBanner(_bannerAdUnit, BannerPosition::BottomCenter, kBannerWidth, kBannerHeight);
}

void MopubHelper::RequestBannerOverTop() {
  if (network) network->RequestBanner(_bannerAdUnit, BannerPosition::TopCenter, kBannerWidth, kBannerHeight);
}

// Until OnBannerLoaded has been seen there is nothing to show, so a banner is requested instead.
void MopubHelper::ShowBanner() {
  Log("Ad_show_Banner");
  if (_isBannerLoaded) {
    if (network) network->ShowBanner(_bannerAdUnit, true);
  } else {
    RequestBanner();
  }
}

void MopubHelper::HideBanner() {
  if (network) network->ShowBanner(_bannerAdUnit, false);
}

void MopubHelper::DestroyBanner() {
  if (network) network->DestroyBanner(_bannerAdUnit);
}

void MopubHelper::FetchInterstitial() {
  if (network) network->RequestInterstitial(_interstitialAdUnit, "", "");
}

void MopubHelper::ShowInterstitial() {
  if (network) network->ShowInterstitial(_interstitialAdUnit);
}

// Runs `then` exactly once, at once if no interstitial came up. This relies on OnInterstitialShown
// arriving before ShowInterstitial returns, since interstitialShowing_ is read straight
// afterwards.
void MopubHelper::ShowInterstitialThen(std::function<void()> then) {
  ShowInterstitial();
  if (!interstitialShowing_) {
    if (then) then();
    return;
  }
  // Shared because `run` is copied to both the dismissal and the timer, and both copies must see
  // the same function. With a wait of 8 s and a dismissal after 3 s, `then` runs at 3 s and the
  // timer later finds it empty.
  auto once = std::make_shared<std::function<void()>>(std::move(then));
  auto run = [once] {
    if (!*once) return;
    // Moved out before the call, so a second trigger from inside f finds nothing left to run.
    auto f = std::move(*once);
    *once = nullptr;
    f();
  };
  afterInterstitial = run;
  Invoke("InterstitialWait", run, interstitialWaitSeconds);
}

void MopubHelper::FetchRv() {
  if (network) network->RequestRewardedVideo(_rvAdUnit, "", "", kNoLocation, kNoLocation, "");
}

bool MopubHelper::HasRv() const { return network && network->HasRewardedVideo(_rvAdUnit); }

void MopubHelper::ShowRv() {
  // HasRv also covers a null network, which makes the dereference valid.
  if (HasRv()) network->ShowRewardedVideo(_rvAdUnit, "");
}

// The drawn amount stays in rvReward until OnRewardedVideoReceivedReward pays it, so drawing again
// between offer and reward changes what the player gets.
void MopubHelper::SetReward() { rvReward = SeededDraw(randomCounter_, engine().LocalNowTicks(), kRvRewardMin, kRvRewardEnd); }

void MopubHelper::OnInitialized() { engine().log().Info("-------OnInitialized------"); }

void MopubHelper::OnBannerLoaded(const std::string&, float) { _isBannerLoaded = true; }
void MopubHelper::OnBannerFailed(const std::string&, const std::string&) {
  engine().log().Info("Banner Loaded Failed!!");
}
void MopubHelper::OnInterstitialLoaded(const std::string&) {}
void MopubHelper::OnInterstitialFailed(const std::string&, const std::string&) {}
void MopubHelper::OnInterstitialDismissed(const std::string&) {
  interstitialShowing_ = false;
  FetchInterstitial();
  // Taken out and cleared before the call, so a continuation that registers a new
  // afterInterstitial does not have it wiped on return.
  if (auto then = std::move(afterInterstitial)) {
    afterInterstitial = nullptr;
    then();
  }
}
void MopubHelper::OnInterstitialExpired(const std::string&) {}
void MopubHelper::OnInterstitialShown(const std::string&) {
  interstitialShowing_ = true;
  Log("Ad_show_Interstitial");
}
void MopubHelper::OnInterstitialClicked(const std::string&) {}
void MopubHelper::OnRewardedVideoLoaded(const std::string&) {}
void MopubHelper::OnRewardedVideoFailed(const std::string&, const std::string&) {}
void MopubHelper::OnRewardedVideoExpired(const std::string&) {}

void MopubHelper::OnRewardedVideoShown(const std::string&) {
  Log("Ad_show_RV");
  // Cleared for each video, or a reward from an earlier one would hide that this one was left
  // early.
  _isRvComplete = false;
  videoShowing_ = true;
  if (AdvertScreen* screen = engine().FindObjectOfType<AdvertScreen>()) screen->HideRvButton();
}

void MopubHelper::OnRewardedVideoClicked(const std::string&) {}
void MopubHelper::OnRewardedVideoFailedToPlay(const std::string&, const std::string& error) {
  // The offer that asked for it has already gone, so the player is told and whatever waited on
  // the video (a round's resurrection) goes on without it; the spent video is replaced.
  engine().log().Info("Rewarded video failed to play: " + error);
  videoShowing_ = false;
  if (AdvertScreen* screen = engine().FindObjectOfType<AdvertScreen>()) screen->ShowRvNotFinish();
  FetchRv();
}

void MopubHelper::OnRewardedVideoReceivedReward(const std::string&, const std::string&, float) {
  // The network's own label and amount are not ours to pay: the offer named the amount.
  _isRvComplete = true;
  // Pays the amount held in rvReward at this moment; the callback stays set for later videos.
  if (rvCallbacks) rvCallbacks(rvReward);
}

void MopubHelper::OnRewardedVideoClosed(const std::string&) {
  videoShowing_ = false;
  // The reward has to be reported before the close: a flag still false here counts as a video left
  // early. A replacement is fetched in both cases.
  if (!_isRvComplete)
    if (AdvertScreen* screen = engine().FindObjectOfType<AdvertScreen>()) screen->ShowRvNotFinish();
  FetchRv();
}

void MopubHelper::OnRewardedVideoLeavingApplication(const std::string&) {}

}  // namespace qf
