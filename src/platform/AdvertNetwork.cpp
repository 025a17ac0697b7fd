/*
 * Turns each request into one line of text in calls_, so a test can compare what was asked, and in
 * what order, with what it expected. No request here raises an event: a test takes the subscribers
 * from listeners() and calls them itself. The HasRewardedVideo query leaves no line, and neither
 * does Unsubscribe.
 */
#include "platform/AdvertNetwork.h"

#include <algorithm>

#include <fmt/format.h>

namespace qf {

// There is no default case, so a compiler can warn when a new enumerator lacks a name; the return
// after the switch covers a value outside the enumerators.
const char* AdvertShowingName(AdvertShowing showing) {
  switch (showing) {
    case AdvertShowing::None: return "none";
    case AdvertShowing::Interstitial: return "interstitial";
    case AdvertShowing::Video: return "video";
    case AdvertShowing::Banner: return "banner";
  }
  return "none";
}

namespace {
// The comma goes in only once out holds text: {"a", "b"} gives "a,b". An empty list gives "",
// which leaves the caller's line ending in a space.
std::string Units(const std::vector<std::string>& units) {
  std::string out;
  for (const std::string& u : units) out += (out.empty() ? "" : ",") + u;
  return out;
}
}  // namespace

void RecordingAdvertNetwork::LoadBannerPlugin(const std::vector<std::string>& units) {
  calls_.push_back("LoadBannerPlugin " + Units(units));
}
void RecordingAdvertNetwork::LoadInterstitialPlugin(const std::vector<std::string>& units) {
  calls_.push_back("LoadInterstitialPlugin " + Units(units));
}
void RecordingAdvertNetwork::LoadRewardedVideoPlugin(const std::vector<std::string>& units) {
  calls_.push_back("LoadRewardedVideoPlugin " + Units(units));
}

void RecordingAdvertNetwork::Subscribe(AdvertEvents& listener) {
  calls_.push_back("Subscribe");
  listeners_.push_back(&listener);
}

// Removes every entry for this address, so a listener that subscribed twice is gone after one
// call; the others keep their order.
void RecordingAdvertNetwork::Unsubscribe(AdvertEvents& listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void RecordingAdvertNetwork::RequestBanner(const std::string& unit, BannerPosition position, float width,
                                           float height) {
  calls_.push_back(fmt::format("RequestBanner {} {} {}x{}", unit,
                               position == BannerPosition::TopCenter ? "top" : "bottom", width, height));
}
void RecordingAdvertNetwork::ShowBanner(const std::string& unit, bool show) {
  calls_.push_back(fmt::format("ShowBanner {} {}", unit, show));
}
void RecordingAdvertNetwork::DestroyBanner(const std::string& unit) { calls_.push_back("DestroyBanner " + unit); }

void RecordingAdvertNetwork::RequestInterstitial(const std::string& unit, const std::string& keywords,
                                                 const std::string& userDataKeywords) {
  calls_.push_back(fmt::format("RequestInterstitial {} kw='{}' ud='{}'", unit, keywords, userDataKeywords));
}
void RecordingAdvertNetwork::ShowInterstitial(const std::string& unit) { calls_.push_back("ShowInterstitial " + unit); }

void RecordingAdvertNetwork::RequestRewardedVideo(const std::string& unit, const std::string& keywords,
                                                  const std::string& userDataKeywords, double latitude,
                                                  double longitude, const std::string& customerId) {
  calls_.push_back(fmt::format("RequestRv {} kw='{}' ud='{}' lat={} lon={} id='{}'", unit, keywords, userDataKeywords,
                               latitude, longitude, customerId));
}
bool RecordingAdvertNetwork::HasRewardedVideo(const std::string&) const { return rvReady; }
// The custom data is left out of the line, so two calls that differ only in it record the same
// text.
void RecordingAdvertNetwork::ShowRewardedVideo(const std::string& unit, const std::string&) {
  calls_.push_back("ShowRv " + unit);
}

}  // namespace qf
