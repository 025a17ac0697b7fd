/*
 * Counts Classic openings in the preference store and schedules the rating popup when the count
 * for the day reaches two. Start reads the stored first opening, compares calendar days, writes
 * both counts back and leaves Rate to a delayed Invoke. Without a store or settings, or in another
 * mode, it returns before anything is counted.
 */
#include "ui/RateHelper.h"

#include "core/Saturate.h"
#include "data/MasterManager.h"
#include "data/SceneContract.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "platform/PreferenceStore.h"
#include "ui/SettingHandler.h"

namespace qf {

namespace {
constexpr const char* kFirstOpenTime = "firstOpenTime";
constexpr const char* kOpenTimes = "openTimes";
constexpr const char* kSecDayOpenTimes = "secDayOpenTimes";

// Whole days, not 24-hour spans: 23:50 and 00:10 the same night are already one day apart.
std::int64_t DayOf(std::int64_t ticks) { return ticks / kTicksPerDay; }

// A stored count the game never writes (negative) is read as absent, with one error line.
int ReadCount(PreferenceStore& prefs, const char* key, Log& log) {
  const int v = prefs.GetInt(key, 0);
  if (v >= 0) return v;
  log.Error(std::string("rating prompt: stored \"") + key + "\" is negative, read as absent");
  return 0;
}
}  // namespace

void RateHelper::Start() {
  const Settings* settings = MasterManager::Settings();
  if (!prefs || !settings || settings->mode != Mode::Classic) return;
  Log& log = engine().log();
  const std::int64_t now = engine().LocalNowTicks();

  const std::string stored = prefs->GetString(kFirstOpenTime, "");
  std::optional<std::int64_t> first = stored.empty() ? std::nullopt : ParseDateTime(stored);
  if (!stored.empty() && !first)
    log.Error("rating prompt: stored \"firstOpenTime\" is not a date-time, read as absent");
  if (!first) {
    // Seconds only: what is stored is what is read back next time.
    first = ParseDateTime(FormatDateTime(now));
    prefs->SetString(kFirstOpenTime, FormatDateTime(now));
  }
  firstOpenTime = first.value_or(now);
  openTimes = core::SaturatingAdd(ReadCount(*prefs, kOpenTimes, log), 1);
  // Written back as 0 on every day except the one after the first.
  secDayOpenTimes = 0;

  // A clock set back gives a negative difference, which, like two days or more, offers nothing.
  const std::int64_t days = DayOf(now) - DayOf(firstOpenTime);
  if (days == 0) {
    // Equality keeps a third opening that day from offering again.
    if (openTimes == 2) offerScheduled = true;
  } else if (days == 1) {
    secDayOpenTimes = core::SaturatingAdd(ReadCount(*prefs, kSecDayOpenTimes, log), 1);
    if (secDayOpenTimes == 2) offerScheduled = true;
  }
  prefs->SetInt(kOpenTimes, openTimes);
  prefs->SetInt(kSecDayOpenTimes, secDayOpenTimes);
  if (offerScheduled)
    Invoke(
        "Rate", [this] { Rate(); }, kRateDelay);
}

void RateHelper::Rate() { ShowFeedbackOn(*this, canvas::kClassic); }

}  // namespace qf
