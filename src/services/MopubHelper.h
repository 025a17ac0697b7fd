#pragma once
// The game's only contact with the advert network: it holds the three advert units, asks for
// adverts ahead of need, shows them when a screen asks, logs an analytics event for each advert
// shown, and hands the reward of a watched video to the handler the asking screen stored.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "platform/AdvertNetwork.h"

namespace qf {

class MopubHelper : public ComponentT<MopubHelper>, public AdvertEvents {
 public:
  // --- configured ---
  std::string bannerAdUnitAndroid;
  std::string bannerAdUnitIos;
  std::string interstitialAdUnitAndroid;
  std::string interstitialAdUnitIos;
  std::string rvAdUnitAndroid;
  std::string rvAdUnitIos;
  // --- active units, chosen at start-up ---
  std::string _bannerAdUnit;
  std::string _interstitialAdUnit;
  std::string _rvAdUnit;
  bool _isBannerLoaded = false;
  bool _isRvComplete = false;
  // The reward handler of the screen that asks for the next video; it stays until replaced.
  std::function<void(int)> rvCallbacks;
  // The amount offered and paid for the next video; only SetReward changes it.
  int rvReward = 20;

  // Set by the scene before the component starts; without one no advert ever shows.
  AdvertNetwork* network = nullptr;
  // Runs once when the interstitial now showing is dismissed.
  std::function<void()> afterInterstitial;
  // How long a screen that leaves after an interstitial waits for its dismissal at most: a
  // network that never reports it must not keep the player on a finished screen.
  double interstitialWaitSeconds = 8;
  // Shows an interstitial and runs `then` once: when it is dismissed, after
  // `interstitialWaitSeconds` if that never comes, or at once when none shows.
  void ShowInterstitialThen(std::function<void()> then);
  bool IsInterstitialShowing() const { return interstitialShowing_; }
  // A video page is up, from its shown event to its closing.
  bool IsVideoShowing() const { return videoShowing_; }

  void InitAdUnitForPlatform();
  void LoadAdUnits();
  void AddCallbacks();
  void RequestBanner();
  void RequestBannerOverTop();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void FetchInterstitial();
  void ShowInterstitial();
  void FetchRv();
  bool HasRv() const;
  void ShowRv();
  void SetReward();
  void OnInitialized();

  // The network's events.
  void OnBannerLoaded(const std::string& unit, float height) override;
  void OnBannerFailed(const std::string& unit, const std::string& error) override;
  void OnInterstitialLoaded(const std::string& unit) override;
  void OnInterstitialFailed(const std::string& unit, const std::string& error) override;
  void OnInterstitialDismissed(const std::string& unit) override;
  void OnInterstitialExpired(const std::string& unit) override;
  void OnInterstitialShown(const std::string& unit) override;
  void OnInterstitialClicked(const std::string& unit) override;
  void OnRewardedVideoLoaded(const std::string& unit) override;
  void OnRewardedVideoFailed(const std::string& unit, const std::string& error) override;
  void OnRewardedVideoExpired(const std::string& unit) override;
  void OnRewardedVideoShown(const std::string& unit) override;
  void OnRewardedVideoClicked(const std::string& unit) override;
  void OnRewardedVideoFailedToPlay(const std::string& unit, const std::string& error) override;
  void OnRewardedVideoReceivedReward(const std::string& unit, const std::string& label, float amount) override;
  void OnRewardedVideoClosed(const std::string& unit) override;
  void OnRewardedVideoLeavingApplication(const std::string& unit) override;

 protected:
  // Everything is set up as the component comes into being, so a screen that shows the banner
  // as it starts finds its units chosen, whichever starts first.
  void Awake() override;
  void OnDestroy() override;

 private:
  void Log(const char* event);
  int randomCounter_ = 0;
  bool subscribed_ = false;
  bool interstitialShowing_ = false;
  bool videoShowing_ = false;
};

// How far ahead of need the first interstitial and video are asked for, after start-up.
inline constexpr double kFirstFetchDelaySeconds = 1.0;
// A video reward is drawn from [min, max).
inline constexpr int kRvRewardMin = 20;
inline constexpr int kRvRewardEnd = 60;
// The network's value for "no location".
inline constexpr double kNoLocation = 99999;
inline constexpr float kBannerWidth = 320;
inline constexpr float kBannerHeight = 50;

}  // namespace qf
