/*
 * Turns a JSON section into an AdvertConfig that is usable whatever the section holds. FromJson
 * starts from the defaults and passes each field to a Reader, which overwrites it only after type
 * and range have passed, so one bad member does not affect the others.
 */
#include "services/AdvertConfig.h"

#include <cmath>

namespace qf {

namespace {

// Holds a reference to the section, so it must not outlive the FromJson call that creates it.
struct Reader {
  const Json& obj;
  std::vector<std::string>* problems;

  void Bad(const char* member, const char* why) {
    if (problems) problems->push_back(std::string("advert.") + member + " " + why);
  }
  void Text(const char* member, std::string& out) {
    const auto it = obj.find(member);
    if (it == obj.end()) return;
    if (!it->is_string()) return Bad(member, "is not a string");
    out = it->get<std::string>();
  }
  void Whole(const char* member, int& out, int min, int max) {
    const auto it = obj.find(member);
    if (it == obj.end()) return;
    if (!it->is_number_integer()) return Bad(member, "is not a whole number");
    // Read wide and compared before narrowing, so 3000000000 is reported as out of range instead
    // of wrapping into some other int.
    const long long v = it->get<long long>();
    if (v < min || v > max) return Bad(member, "is out of range");
    out = static_cast<int>(v);
  }
  void Seconds(const char* member, double& out, double min, double max) {
    const auto it = obj.find(member);
    if (it == obj.end()) return;
    if (!it->is_number()) return Bad(member, "is not a number");
    const double v = it->get<double>();
    // The finite check is needed because NaN compares false with both bounds and would otherwise
    // pass.
    if (!std::isfinite(v) || v < min || v > max) return Bad(member, "is out of range");
    out = v;
  }
};

}  // namespace

AdvertConfig AdvertConfig::FromJson(const Json& section, std::vector<std::string>* problems) {
  AdvertConfig c;
  if (!section.is_object()) {
    if (problems) problems->push_back("advert is not an object");
    return c;
  }
  Reader r{section, problems};
  r.Text("bannerAdUnitAndroid", c.bannerAdUnitAndroid);
  r.Text("bannerAdUnitIos", c.bannerAdUnitIos);
  r.Text("interstitialAdUnitAndroid", c.interstitialAdUnitAndroid);
  r.Text("interstitialAdUnitIos", c.interstitialAdUnitIos);
  r.Text("rvAdUnitAndroid", c.rvAdUnitAndroid);
  r.Text("rvAdUnitIos", c.rvAdUnitIos);
  r.Whole("rvReward", c.rvReward, 0, 1000000);
  r.Seconds("loadDelaySeconds", c.loadDelaySeconds, 0, 3600);
  r.Seconds("videoSeconds", c.videoSeconds, 0, 3600);
  r.Seconds("interstitialCloseSeconds", c.interstitialCloseSeconds, 0, 3600);
  r.Seconds("interstitialWaitSeconds", c.interstitialWaitSeconds, 0, 3600);
  return c;
}

}  // namespace qf
