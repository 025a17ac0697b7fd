// The driver's view of the offline advert network.
#include "cli/Driver.h"

#include <string>
#include <utility>

#include "engine/Engine.h"
#include "scenes/GameApp.h"
#include "services/MopubHelper.h"
#include "services/OfflineAdvertNetwork.h"

namespace qf {

namespace {
// Longer than any wait a script could want, short of a stuck network.
constexpr double kLongestAdvertDelay = 3600;
}  // namespace

// Members are read into locals first and stored only after all of them have passed, so a command
// refused for one bad member changes nothing. A member left out keeps the value set before it.
// app_ must be set by the time this runs.
Json Driver::Ads(const Json& cmd) {
  bool fill = adsFill_;
  double delay = adsDelay_;
  if (cmd.contains("fill")) {
    if (!cmd["fill"].is_boolean()) return Json{{"ok", false}, {"error", "fill must be true or false"}};
    fill = cmd["fill"].get<bool>();
  }
  if (cmd.contains("delay")) {
    if (!cmd["delay"].is_number()) return Json{{"ok", false}, {"error", "delay must be a number of seconds"}};
    delay = cmd["delay"].get<double>();
    // The range test is negated so that a NaN, which fails both comparisons, is refused as well.
    if (!(delay >= 0 && delay <= kLongestAdvertDelay))
      return Json{{"ok", false}, {"error", "delay must be between 0 and 3600"}};
  }
  bool videosFail = adsVideosFail_;
  bool dismiss = adsDismiss_;
  // Each flag is paired with the address of its local, so an accepted value lands there and not
  // yet in the driver.
  for (auto [name, flag] : {std::pair<const char*, bool*>{"videosFail", &videosFail}, {"dismiss", &dismiss}}) {
    if (!cmd.contains(name)) continue;
    if (!cmd[name].is_boolean()) return Json{{"ok", false}, {"error", std::string(name) + " must be true or false"}};
    *flag = cmd[name].get<bool>();
  }
  adsFill_ = fill;
  adsDelay_ = delay;
  adsVideosFail_ = videosFail;
  adsDismiss_ = dismiss;
  adsSet_ = true;
  app_->SetOfflineAdverts(fill, delay);
  app_->SetOfflineAdvertFaults(videosFail, dismiss);
  return Json{{"ok", true}};
}

// What is showing is read from the network that mopub holds, the countdown from the offline
// network; without mopub the reply says nothing is showing and hasRv is false.
Json Driver::AdvertState() {
  const AdvertRefs& ads = app_->adverts();
  const AdvertNetwork* network = ads.mopub ? ads.mopub->network : nullptr;
  Json a = Json::object();
  a["showing"] = AdvertShowingName(network ? network->showing() : AdvertShowing::None);
  a["hasRv"] = ads.mopub && ads.mopub->HasRv();
  // A banner gets no countdown, so secondsLeft is left out for it.
  if (ads.offline && ads.offline->showing() != AdvertShowing::None && ads.offline->showing() != AdvertShowing::Banner)
    a["secondsLeft"] = ads.offline->secondsLeft();
  return a;
}

}  // namespace qf
