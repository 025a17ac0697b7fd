#pragma once
// What the driver's command files share: the session a "start" creates and "restart_app" keeps,
// and the shape of replies and optional members. Not for use outside src/cli.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/Driver.h"
#include "cli/DriverStore.h"
#include "data/GameConfig.h"
#include "data/ShellConfig.h"
#include "core/Mode.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/Result.h"
#include "platform/NamedSounds.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/SoundPatch.h"

namespace qf {

inline constexpr int kDriverFramesPerSecond = 60;

// The authored content a driver reads once: what each start's app is configured with, and what
// reading it logged.
struct Driver::Content {
  GameConfig config;
  SoundTable soundTable;
  std::vector<LogLine> lines;
};

// Everything one "start" creates and "restart_app" keeps: the store, the clock, the device.
struct Driver::Session : RecordingPlatform {
  Session(std::int64_t now, int language, int width, int height) : clock(now, kDriverFramesPerSecond) {
    device.SetSystemLanguage(language);
    device.SetScreenSize(width, height);
    games.now = [this] { return clock.LocalNowTicks(); };
  }
  DriverStore prefs;
  ManualClock clock;
  GameConfig config;
  // The recorder in front passes every call on to the facility, which plays what the driver's
  // sound table holds.
  SilentAudioOutput silence;
  std::unique_ptr<NamedSounds> sounds;
  Mode mode = Mode::Classic;
  // Enter through the start-up scene and the menu, as the desktop does.
  bool loaderEntry = false;
  bool ruleCard = false;  // Rush and Move wait at their rule card instead of starting
  // shell.json with the "shell" members of the start in place of its own; none: as shipped.
  std::optional<ShellConfig> shell;
  // How much of each record the last "events" reported.
  std::size_t soundsSeen = 0;
  std::size_t hapticsSeen = 0;
  std::size_t noticesSeen = 0;
  std::size_t analyticsSeen = 0;
  std::size_t urlsSeen = 0;
  // The game screen whose notices were counted: the app it belongs to (counted by Boot) and its
  // component id. An address would not do: a new round's screen may be built where the last one was.
  std::uint64_t appsBooted = 0;
  std::pair<std::uint64_t, std::uint64_t> noticesOwner{0, 0};
};

namespace cli {

inline Json Ok() { return Json{{"ok", true}}; }
inline Json Fail(const std::string& error) { return Json{{"ok", false}, {"error", error}}; }

// Optional members: absent gives the default; present with the wrong type is an error.
inline Result<double> OptNumber(const Json& cmd, const char* member, double def) {
  if (!cmd.contains(member)) return Result<double>::Ok(def);
  const Json& v = cmd[member];
  if (!v.is_number()) return Result<double>::Fail(std::string("member '") + member + "' must be a number");
  const double d = v.get<double>();
  if (!std::isfinite(d)) return Result<double>::Fail(std::string("member '") + member + "' must be finite");
  return Result<double>::Ok(d);
}

inline Result<std::string> OptString(const Json& cmd, const char* member, const std::string& def) {
  if (!cmd.contains(member)) return Result<std::string>::Ok(def);
  if (!cmd[member].is_string()) return Result<std::string>::Fail(std::string("member '") + member + "' must be a string");
  return Result<std::string>::Ok(cmd[member].get<std::string>());
}

inline Result<std::string> RequiredString(const Json& cmd, const char* member) {
  if (!cmd.contains(member)) return Result<std::string>::Fail(std::string("missing member '") + member + "'");
  return OptString(cmd, member, "");
}

// A whole number within [lo, hi] (hi >= 0); `member` names it in the error.
inline Result<int> IntInRange(const Json& v, const char* member, int lo, int hi) {
  // Read through the widest type of the number's own sign, so a huge count cannot wrap into range.
  const bool fits = v.is_number_unsigned()  ? v.get<unsigned long long>() <= static_cast<unsigned long long>(hi) &&
                                                 static_cast<long long>(v.get<unsigned long long>()) >= lo
                    : v.is_number_integer() ? v.get<long long>() >= lo && v.get<long long>() <= hi
                                            : false;
  if (!fits)
    return Result<int>::Fail(std::string("member '") + member + "' must be an integer from " + std::to_string(lo) +
                             " to " + std::to_string(hi));
  return Result<int>::Ok(v.get<int>());
}

// The optional "index" of a command that picks one of several objects of the same name; 0 when
// left out.
inline Result<int> OptIndex(const Json& cmd) {
  constexpr int kLargestIndex = 1000000;
  if (!cmd.contains("index")) return Result<int>::Ok(0);
  return IntInRange(cmd["index"], "index", 0, kLargestIndex);
}

}  // namespace cli
}  // namespace qf
