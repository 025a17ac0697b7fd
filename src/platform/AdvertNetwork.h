#pragma once
// The advertising network as the game sees it: a banner, interstitials and rewarded videos,
// each asked for by advert-unit id, and the events the network raises as they load, show and
// close. The game's one contact with it is MopubHelper; the desktop and the driver run on the
// offline house network, tests on the recording one below.
#include <string>
#include <vector>

namespace qf {

// What the network reports, in the order a subscriber is told about each kind of advert.
class AdvertEvents {
 public:
  virtual ~AdvertEvents() = default;
  virtual void OnBannerLoaded(const std::string& unit, float height) = 0;
  virtual void OnBannerFailed(const std::string& unit, const std::string& error) = 0;
  virtual void OnInterstitialLoaded(const std::string& unit) = 0;
  virtual void OnInterstitialFailed(const std::string& unit, const std::string& error) = 0;
  virtual void OnInterstitialDismissed(const std::string& unit) = 0;
  virtual void OnInterstitialExpired(const std::string& unit) = 0;
  virtual void OnInterstitialShown(const std::string& unit) = 0;
  virtual void OnInterstitialClicked(const std::string& unit) = 0;
  virtual void OnRewardedVideoLoaded(const std::string& unit) = 0;
  virtual void OnRewardedVideoFailed(const std::string& unit, const std::string& error) = 0;
  virtual void OnRewardedVideoExpired(const std::string& unit) = 0;
  virtual void OnRewardedVideoShown(const std::string& unit) = 0;
  virtual void OnRewardedVideoClicked(const std::string& unit) = 0;
  virtual void OnRewardedVideoFailedToPlay(const std::string& unit, const std::string& error) = 0;
  virtual void OnRewardedVideoReceivedReward(const std::string& unit, const std::string& label, float amount) = 0;
  virtual void OnRewardedVideoClosed(const std::string& unit) = 0;
  virtual void OnRewardedVideoLeavingApplication(const std::string& unit) = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

// What is on screen from the network right now; one thing at a time, full-screen pages first.
enum class AdvertShowing { None, Interstitial, Video, Banner };
const char* AdvertShowingName(AdvertShowing showing);  // "none", "interstitial", "video", "banner"

class AdvertNetwork {
 public:
  virtual ~AdvertNetwork() = default;

  // Each kind of advert is made ready for the listed units before any is requested.
  virtual void LoadBannerPlugin(const std::vector<std::string>& units) = 0;
  virtual void LoadInterstitialPlugin(const std::vector<std::string>& units) = 0;
  virtual void LoadRewardedVideoPlugin(const std::vector<std::string>& units) = 0;
  // Subscribers are told about every event; a subscriber must unsubscribe before it goes.
  virtual void Subscribe(AdvertEvents& listener) = 0;
  virtual void Unsubscribe(AdvertEvents& listener) = 0;

  // Banner: the largest size is width x height in screen units of the reference screen.
  virtual void RequestBanner(const std::string& unit, BannerPosition position, float width, float height) = 0;
  virtual void ShowBanner(const std::string& unit, bool show) = 0;
  virtual void DestroyBanner(const std::string& unit) = 0;

  virtual void RequestInterstitial(const std::string& unit, const std::string& keywords,
                                   const std::string& userDataKeywords) = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;

  // 99999 for latitude and longitude means no location is known.
  virtual void RequestRewardedVideo(const std::string& unit, const std::string& keywords,
                                    const std::string& userDataKeywords, double latitude, double longitude,
                                    const std::string& customerId) = 0;
  virtual bool HasRewardedVideo(const std::string& unit) const = 0;
  virtual void ShowRewardedVideo(const std::string& unit, const std::string& customData) = 0;

  virtual AdvertShowing showing() const = 0;
};

// A network that only records what it was asked and raises the events a test tells it to.
class RecordingAdvertNetwork final : public AdvertNetwork {
 public:
  void LoadBannerPlugin(const std::vector<std::string>& units) override;
  void LoadInterstitialPlugin(const std::vector<std::string>& units) override;
  void LoadRewardedVideoPlugin(const std::vector<std::string>& units) override;
  void Subscribe(AdvertEvents& listener) override;
  void Unsubscribe(AdvertEvents& listener) override;
  void RequestBanner(const std::string& unit, BannerPosition position, float width, float height) override;
  void ShowBanner(const std::string& unit, bool show) override;
  void DestroyBanner(const std::string& unit) override;
  void RequestInterstitial(const std::string& unit, const std::string& keywords,
                           const std::string& userDataKeywords) override;
  void ShowInterstitial(const std::string& unit) override;
  void RequestRewardedVideo(const std::string& unit, const std::string& keywords, const std::string& userDataKeywords,
                            double latitude, double longitude, const std::string& customerId) override;
  bool HasRewardedVideo(const std::string& unit) const override;
  void ShowRewardedVideo(const std::string& unit, const std::string& customData) override;
  AdvertShowing showing() const override { return AdvertShowing::None; }

  // Every call, as "RequestRv rv-unit lat=99999 lon=99999", "ShowInterstitial i-unit" ...
  const std::vector<std::string>& calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  // Whether HasRewardedVideo answers true (for any unit).
  bool rvReady = false;
  // The subscribers, in order, for a test to raise events on.
  const std::vector<AdvertEvents*>& listeners() const { return listeners_; }

 private:
  std::vector<std::string> calls_;
  std::vector<AdvertEvents*> listeners_;
};

}  // namespace qf
