#pragma once
// The house advert network: what an advertising SDK does in its test mode, with pages the game
// draws itself. A request fills after `loadDelaySeconds` of engine time unless `fill` is off; an
// interstitial is a full-screen "Advert" page that may be closed after a short wait; a rewarded
// video is a full-screen "Video" page with a countdown, which pays only when it is closed after
// the countdown; the banner is a strip at the bottom. Nothing here is a real advert, and every
// wait runs on engine time, so tests and the driver control it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "platform/AdvertNetwork.h"
#include "services/AdvertConfig.h"

namespace qf {

class Button;
class GameObject;
class Popup;
class Text;

// The object name of the pages' close control.
inline constexpr const char* kCloseAdvert = "CloseAdvert";

class OfflineAdvertNetwork : public ComponentT<OfflineAdvertNetwork>, public AdvertNetwork {
 public:
  bool fill = true;
  double loadDelaySeconds = 1;
  double videoSeconds = 15;
  double interstitialCloseSeconds = 2;
  // Test seams for the paths a real network takes now and then: a loaded video that fails to
  // play when shown, and an interstitial whose dismissal is never reported (its page still
  // closes).
  bool videosFail = false;
  bool reportDismissal = true;
  // Where the pages are built; without one they get a canvas of their own.
  GameObject* pageParent = nullptr;

  void Configure(const AdvertConfig& config);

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
  AdvertShowing showing() const override;

  // The close control of the page that is up: a video closed after its countdown pays first.
  void CloseAdvert();
  // Whole seconds left on the page's countdown (0 once it may be closed or has paid).
  int secondsLeft() const;

 protected:
  // The pages are built up front, so showing one never adds to the scene.
  void Start() override { BuildPages(); }
  void Update() override;
  void OnDestroy() override;

 private:
  enum class Page { None, Interstitial, Video };
  template <class F>
  void Tell(F&& f);
  void BuildPages();
  Popup* BuildPage(const char* name, const std::string& title);
  void OpenPage(Page page, const std::string& unit);
  void Refresh();

  std::vector<AdvertEvents*> listeners_;
  std::vector<std::string> bannerUnits_, interstitialUnits_, rvUnits_;
  std::string interstitialReady_, rvReady_;  // the unit whose advert has loaded, empty when none
  bool interstitialLoading_ = false, rvLoading_ = false, bannerLoading_ = false;
  bool bannerLoaded_ = false, bannerShown_ = false;
  std::string bannerUnit_;
  Page page_ = Page::None;
  std::string pageUnit_;
  double pageOpenedAt_ = 0;
  Popup* interstitialPage_ = nullptr;
  Popup* videoPage_ = nullptr;
  GameObject* banner_ = nullptr;
  Text* interstitialCount_ = nullptr;
  Text* videoCount_ = nullptr;
  Button* interstitialClose_ = nullptr;
  GameObject* videoBar_ = nullptr;
};

}  // namespace qf
