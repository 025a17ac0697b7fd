/*
 * Stands in for an advertising SDK with delayed calls and pages made from the engine's own UI. A
 * request arms a timer that ends in a failure event or marks its unit ready; showing uses up that
 * readiness, opens a page and stamps the opening time. The countdown is worked out from that
 * stamp, both when Update redraws the page and when CloseAdvert decides whether it may close or
 * has earned its reward. Interstitial and video share one page slot, so one cannot open over the
 * other, while the banner has flags of its own. Events go out through Tell after the state they
 * report has been changed.
 */
#include "services/OfflineAdvertNetwork.h"

#include <algorithm>
#include <cmath>

#include "data/MasterManager.h"
#include "data/RegistryCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

namespace qf {

namespace {

// Neutral greys: a house page must never pass for part of the game.
const Color kPageTop{0.42f, 0.44f, 0.47f, 1};
const Color kPageBottom{0.27f, 0.28f, 0.31f, 1};
const Color kPageInk{0.95f, 0.95f, 0.95f, 1};
const Color kPageSoft{0.78f, 0.79f, 0.81f, 1};
const Color kCloseOff{1, 1, 1, 0.25f};


GameObject* Rect(GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 position,
                 Vec2 size) {
  GameObject* o = parent.CreateChild(name);
  auto& rt = o->AddComponent<RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return o;
}

// Adds a line of text spanning the parent's width less 120 units; `y` counts upwards from the
// parent's middle.
Text& Line(GameObject& parent, const char* name, float y, float height, float size, Color color,
           const std::string& text) {
  GameObject* o = Rect(parent, name, {0, 0.5f}, {1, 0.5f}, {0, y}, {-120, height});
  auto& t = o->AddComponent<Text>();
  t.fontSize = size;
  t.color = color;
  t.bold = true;
  t.text = text;
  return t;
}

}  // namespace

// The two page lengths are read again at each countdown query, so a change also reaches a page
// already up; a new load delay counts only for later requests.
void OfflineAdvertNetwork::Configure(const AdvertConfig& config) {
  loadDelaySeconds = config.loadDelaySeconds;
  videoSeconds = config.videoSeconds;
  interstitialCloseSeconds = config.interstitialCloseSeconds;
}

template <class F>
void OfflineAdvertNetwork::Tell(F&& f) {
  // A listener may unsubscribe while being told.
  const std::vector<AdvertEvents*> now = listeners_;
  // Walking a copy keeps the loop valid when a handler changes the list, and the lookup in the
  // live list skips a listener that an earlier one removed: if A's handler unsubscribes B, B is
  // not called. One that subscribes during the walk first hears the next event.
  for (AdvertEvents* l : now)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) f(*l);
}

void OfflineAdvertNetwork::LoadBannerPlugin(const std::vector<std::string>& units) { bannerUnits_ = units; }
void OfflineAdvertNetwork::LoadInterstitialPlugin(const std::vector<std::string>& units) { interstitialUnits_ = units; }
void OfflineAdvertNetwork::LoadRewardedVideoPlugin(const std::vector<std::string>& units) { rvUnits_ = units; }

// Listeners are borrowed, not owned, so each must unsubscribe before it is destroyed. Subscribing
// twice changes nothing, which keeps an event from reaching the same listener twice.
void OfflineAdvertNetwork::Subscribe(AdvertEvents& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void OfflineAdvertNetwork::Unsubscribe(AdvertEvents& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void OfflineAdvertNetwork::OnDestroy() { listeners_.clear(); }

// While one request is pending a further one is dropped without an event, even for another unit or
// position. A filled banner comes up by itself, with no ShowBanner call.
void OfflineAdvertNetwork::RequestBanner(const std::string& unit, BannerPosition position, float width, float height) {
  if (bannerLoading_) return;
  bannerLoading_ = true;
  Invoke(
      "Banner",
      [this, unit, position, width, height] {
        // Cleared before any event goes out, so a listener can request again from inside its own
        // handler.
        bannerLoading_ = false;
        // `fill` is read when the delay ends, not when the request is made, so switching it off
        // also fails requests already waiting.
        if (!fill) {
          Tell([&](AdvertEvents& l) { l.OnBannerFailed(unit, "no fill"); });
          return;
        }
        BuildPages();
        if (banner_) {
          auto* rt = banner_->GetComponent<RectTransform>();
          const bool top = position == BannerPosition::TopCenter;
          // Anchor and pivot sit on the same screen edge, 1 for the top and 0 for the bottom, so
          // the strip lies inside the screen.
          rt->anchorMin = rt->anchorMax = {0.5f, top ? 1.f : 0.f};
          rt->pivot = {0.5f, top ? 1.f : 0.f};
          // The banner's size is in the density-independent points of a phone, three canvas
          // units each on the 1080-wide reference screen.
          rt->sizeDelta = {width * 3, height * 3};
          banner_->SetActive(true);
        }
        bannerUnit_ = unit;
        bannerLoaded_ = bannerShown_ = true;
        // The height is reported in points, as it was requested: 50, not the 150 canvas units
        // drawn.
        Tell([&](AdvertEvents& l) { l.OnBannerLoaded(unit, height); });
      },
      loadDelaySeconds);
}

void OfflineAdvertNetwork::ShowBanner(const std::string& unit, bool show) {
  if (!bannerLoaded_ || unit != bannerUnit_) return;
  bannerShown_ = show;
  if (banner_) banner_->SetActive(show);
}

// Unlike hiding, this also forgets the load, so ShowBanner does nothing until a new request fills.
// The scene object is kept for that next banner.
void OfflineAdvertNetwork::DestroyBanner(const std::string& unit) {
  if (unit != bannerUnit_) return;
  bannerLoaded_ = bannerShown_ = false;
  if (banner_) banner_->SetActive(false);
}

// There is one slot for a loaded interstitial. Asking again for the unit already in it, or while a
// load is pending, is ignored and brings no event.
void OfflineAdvertNetwork::RequestInterstitial(const std::string& unit, const std::string&, const std::string&) {
  if (interstitialLoading_ || interstitialReady_ == unit) return;
  interstitialLoading_ = true;
  Invoke(
      "Interstitial",
      [this, unit] {
        interstitialLoading_ = false;
        if (!fill) {
          Tell([&](AdvertEvents& l) { l.OnInterstitialFailed(unit, "no fill"); });
          return;
        }
        interstitialReady_ = unit;
        Tell([&](AdvertEvents& l) { l.OnInterstitialLoaded(unit); });
      },
      loadDelaySeconds);
}

void OfflineAdvertNetwork::ShowInterstitial(const std::string& unit) {
  // As with a real network, nothing loaded means nothing shows and the game goes on.
  if (page_ != Page::None || interstitialReady_.empty() || interstitialReady_ != unit) return;
  // One load pays for one showing. Clearing it before the shown event lets a listener request the
  // next advert from that handler without being turned away as already loaded.
  interstitialReady_.clear();
  OpenPage(Page::Interstitial, unit);
  Tell([&](AdvertEvents& l) { l.OnInterstitialShown(unit); });
}

void OfflineAdvertNetwork::RequestRewardedVideo(const std::string& unit, const std::string&, const std::string&,
                                                double, double, const std::string&) {
  if (rvLoading_ || rvReady_ == unit) return;
  rvLoading_ = true;
  Invoke(
      "Video",
      [this, unit] {
        rvLoading_ = false;
        if (!fill) {
          Tell([&](AdvertEvents& l) { l.OnRewardedVideoFailed(unit, "no fill"); });
          return;
        }
        rvReady_ = unit;
        Tell([&](AdvertEvents& l) { l.OnRewardedVideoLoaded(unit); });
      },
      loadDelaySeconds);
}

// The empty check keeps an empty unit name from matching an empty slot.
bool OfflineAdvertNetwork::HasRewardedVideo(const std::string& unit) const {
  return !rvReady_.empty() && rvReady_ == unit;
}

// With no video loaded the caller gets a failed-to-play event, where ShowInterstitial stays
// silent; with a page already up, this too returns without an event.
void OfflineAdvertNetwork::ShowRewardedVideo(const std::string& unit, const std::string&) {
  if (page_ != Page::None) return;
  if (!HasRewardedVideo(unit)) {
    Tell([&](AdvertEvents& l) { l.OnRewardedVideoFailedToPlay(unit, "no video loaded"); });
    return;
  }
  // The video is spent even if it then fails to play, so another try needs a new request.
  rvReady_.clear();
  if (videosFail) {
    Tell([&](AdvertEvents& l) { l.OnRewardedVideoFailedToPlay(unit, "the video could not be played"); });
    return;
  }
  OpenPage(Page::Video, unit);
  Tell([&](AdvertEvents& l) { l.OnRewardedVideoShown(unit); });
}

AdvertShowing OfflineAdvertNetwork::showing() const {
  if (page_ == Page::Interstitial) return AdvertShowing::Interstitial;
  if (page_ == Page::Video) return AdvertShowing::Video;
  if (bannerShown_) return AdvertShowing::Banner;
  return AdvertShowing::None;
}

// Rounds up, so the count reaches 0 only when the time is over: a 15 second video opened at 100
// has 2.7 seconds left at 112.3 and shows 3, and at 115 it gives 0.
int OfflineAdvertNetwork::secondsLeft() const {
  if (page_ == Page::None) return 0;
  const double length = page_ == Page::Video ? videoSeconds : interstitialCloseSeconds;
  const double left = length - (engine().timeSeconds() - pageOpenedAt_);
  // A hair of rounding must not hold the reward back a whole frame.
  return left <= 1e-6 ? 0 : static_cast<int>(std::ceil(left - 1e-6));
}

// Callers make sure no page is up. The opening time must be set before Refresh, which would
// otherwise draw the first countdown from the previous page's stamp.
void OfflineAdvertNetwork::OpenPage(Page page, const std::string& unit) {
  BuildPages();
  page_ = page;
  pageUnit_ = unit;
  pageOpenedAt_ = engine().timeSeconds();
  Refresh();
  if (Popup* p = page == Page::Video ? videoPage_ : interstitialPage_) p->Show();
}

void OfflineAdvertNetwork::CloseAdvert() {
  if (page_ == Page::None) return;
  // Copied because a handler told below may open another page and overwrite `pageUnit_`.
  const std::string unit = pageUnit_;
  // Must be read before `page_` is cleared: with no page up secondsLeft gives 0, and a video
  // closed early would then count as watched.
  const bool ended = secondsLeft() == 0;
  const Page page = page_;
  if (page == Page::Interstitial && !ended) return;  // its close control is not there yet
  page_ = Page::None;
  if (Popup* p = page == Page::Video ? videoPage_ : interstitialPage_) p->Hide();
  if (page == Page::Interstitial) {
    if (reportDismissal) Tell([&](AdvertEvents& l) { l.OnInterstitialDismissed(unit); });
    return;
  }
  // The reward goes out before the closed event, so a listener knows at closing whether the video
  // paid. A 15 second video closed after 9 seconds sends only the closed event.
  if (ended) Tell([&](AdvertEvents& l) { l.OnRewardedVideoReceivedReward(unit, "house", 1); });
  Tell([&](AdvertEvents& l) { l.OnRewardedVideoClosed(unit); });
}

void OfflineAdvertNetwork::Update() {
  if (page_ != Page::None) Refresh();
}

void OfflineAdvertNetwork::Refresh() {
  const int left = secondsLeft();
  if (page_ == Page::Interstitial && interstitialCount_) {
    interstitialCount_->text = left > 0 ? Word("AdvertCloseIn", "Close in ") + std::to_string(left) : "";
    if (interstitialClose_) {
      // Uses the same count that CloseAdvert tests, so the button comes alive just when a press
      // would be accepted.
      interstitialClose_->interactable = left == 0;
      interstitialClose_->color = left == 0 ? kPageInk : kCloseOff;
    }
  }
  if (page_ == Page::Video && videoCount_) {
    videoCount_->text = left > 0 ? Word("VideoRewardIn", "Reward in ") + std::to_string(left)
                                 : Word("VideoRewardReady", "Reward earned: close to collect");
    if (videoBar_) {
      // Capped at 1 because the page stays up after the countdown until it is closed; a video of
      // no length counts as done, which avoids dividing by zero. After 6 of 15 seconds the bar
      // fills 0.4 of its track.
      const double done = videoSeconds > 0 ? std::min(1.0, (engine().timeSeconds() - pageOpenedAt_) / videoSeconds) : 1;
      auto* rt = videoBar_->GetComponent<RectTransform>();
      rt->anchorMax = {static_cast<float>(done), 1};
    }
  }
}

Popup* OfflineAdvertNetwork::BuildPage(const char* name, const std::string& title) {
  GameObject* layer = pageParent->CreateChild(name);
  auto& lrt = layer->AddComponent<RectTransform>();
  lrt.anchorMin = {0, 0};
  lrt.anchorMax = {1, 1};
  lrt.sizeDelta = {0, 0};
  auto& popup = layer->AddComponent<Popup>();
  popup.queue = false;
  popup.cover = true;  // over every card and notice of the game, and taking every press
  GameObject* card = Rect(*layer, "Card", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& face = card->AddComponent<UiImage>();
  face.gradient = true;
  face.color = kPageTop;
  face.color2 = kPageBottom;
  popup.card = card;

  // A broad frame and a big label say at once what this is.
  GameObject* frame = Rect(*card, "Frame", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {820, 520});
  auto& fi = frame->AddComponent<UiImage>();
  fi.color = {0, 0, 0, 0.18f};
  fi.radius = 40;
  fi.outlineColor = kPageSoft;
  fi.outlineWidth = 6;
  Line(*card, "Title", 280, 180, 150, kPageInk, title);
  Line(*card, "Note", 80, 90, 44, kPageSoft, Word("AdvertNote", "House placeholder, not a real advert"));

  GameObject* close = Rect(*card, kCloseAdvert, {1, 1}, {1, 1}, {-110, -150}, {140, 140});
  auto& b = close->AddComponent<Button>();
  b.ellipse = true;
  b.color = kPageInk;
  b.onClick = [this] { CloseAdvert(); };
  GameObject* cross = Rect(*close, "Cross", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto& ct = cross->AddComponent<Text>();
  ct.text = "X";
  ct.fontSize = 72;
  ct.bold = true;
  ct.color = kPageBottom;
  layer->SetActive(false);
  // Only the interstitial's close control is kept, for Refresh to hold back. The video's works
  // from the start, since leaving early just forfeits the reward. Comparing as strings matters, as
  // `==` on the bare pointers would compare addresses.
  if (std::string(name) == "Advert") interstitialClose_ = &b;
  return &popup;
}

// Start, a filled banner and OpenPage all call this, so whichever comes first builds everything;
// `interstitialPage_` marks it as done.
void OfflineAdvertNetwork::BuildPages() {
  if (interstitialPage_) return;
  if (!pageParent) {
    pageParent = engine().scene()->CreateObject("AdvertCanvas");
    pageParent->AddComponent<CanvasScaler>();
  }
  interstitialPage_ = BuildPage("Advert", Word("AdvertTitle", "Advert"));
  interstitialCount_ = &Line(*interstitialPage_->card, "Countdown", -200, 90, 56, kPageInk, "");

  videoPage_ = BuildPage("Video", Word("VideoTitle", "Video"));
  videoCount_ = &Line(*videoPage_->card, "Countdown", -200, 90, 56, kPageInk, "");
  GameObject* track = Rect(*videoPage_->card, "Track", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -290}, {760, 36});
  auto& ti = track->AddComponent<UiImage>();
  ti.color = {0, 0, 0, 0.3f};
  ti.radius = 18;
  // Both anchors start on the track's left edge, giving no width; Refresh widens the bar by moving
  // the right anchor alone.
  videoBar_ = Rect(*track, "Bar", {0, 0}, {0, 1}, {0, 0}, {0, 0});
  auto* brt = videoBar_->GetComponent<RectTransform>();
  brt->pivot = {0, 0.5f};
  auto& bi = videoBar_->AddComponent<UiImage>();
  bi.color = kPageInk;
  bi.radius = 18;

  // This is a 320 by 50 banner at three units a point; RequestBanner sets size and edge again
  // before showing it.
  banner_ = Rect(*pageParent, "Banner", {0.5f, 0}, {0.5f, 0}, {0, 0}, {960, 150});
  auto& bg = banner_->AddComponent<UiImage>();
  bg.color = kPageBottom;
  bg.outlineColor = kPageSoft;
  bg.outlineWidth = 4;
  Line(*banner_, "Label", 0, 120, 56, kPageInk, Word("AdvertTitle", "Advert"));
  banner_->SetActive(false);
}

}  // namespace qf
