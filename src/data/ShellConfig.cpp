/*
 * Turns the JSON text of the shell settings into a ShellConfig, or into an error that names what
 * is wrong. Load reads the file and hands its text to Parse, which pulls out one member at a time
 * through the Read helpers. A missing or ill-typed member fails the whole parse, while a link that
 * IsAllowedLink refuses is only emptied and noted in `problems`, so the result still succeeds.
 */
#include "data/ShellConfig.h"

#include <cctype>
#include <cmath>

#include "data/TextFile.h"
#include "engine/Json.h"

namespace qf {

namespace {

// In seconds. The error text in ReadSeconds spells out 60 as well, so the two must change
// together.
constexpr double kLongestPause = 60;

bool ReadSeconds(const Json& j, const char* name, double& out, std::string& error) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number()) {
    error = std::string("member '") + name + "' must be a number of seconds";
    return false;
  }
  const double v = it->get<double>();
  // The finite test comes first because NaN would slip through both comparisons. Exactly 60
  // passes; 0 and 60.5 do not.
  if (!std::isfinite(v) || v <= 0 || v > kLongestPause) {
    error = std::string("member '") + name + "' must be above 0 and at most 60";
    return false;
  }
  out = v;
  return true;
}

bool ReadAngle(const Json& j, const char* name, double& out, std::string& error) {
  auto it = j.find(name);
  // The order matters: `it` may be read only once it is known to exist and hold a number. The
  // limit is on the magnitude, so -30 and -360 pass too.
  if (it == j.end() || !it->is_number() || !std::isfinite(it->get<double>()) || std::fabs(it->get<double>()) > 360) {
    error = std::string("member '") + name + "' must be an angle of at most 360 degrees";
    return false;
  }
  out = it->get<double>();
  return true;
}

bool ReadPrice(const Json& j, const char* name, int& out, std::string& error) {
  auto it = j.find(name);
  // The range is tested as long long before the value is narrowed to int: 3000000000 is refused
  // here rather than mangled there.
  if (it == j.end() || !it->is_number_integer() || it->get<long long>() <= 0 || it->get<long long>() > 1'000'000'000) {
    error = std::string("member '") + name + "' must be a positive whole number of coins";
    return false;
  }
  out = it->get<int>();
  return true;
}

bool ReadText(const Json& j, const char* name, std::string& out, std::string& error) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) {
    error = std::string("member '") + name + "' must be a non-empty string";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

}  // namespace

bool IsAllowedLink(std::string_view url) {
  // Read as unsigned, so the bytes of non-ASCII UTF-8 text count as 0x80 and up; as signed chars
  // they would be negative and fail the first test.
  for (const unsigned char ch : url)
    if (ch < 0x20 || ch == 0x7F) return false;
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) return false;
  std::string scheme(url.substr(0, colon));
  for (char& ch : scheme) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  // Something must follow the scheme: a bare "https:" names nothing to open.
  return (scheme == "https" || scheme == "mailto" || scheme == "market") && colon + 1 < url.size();
}

Result<ShellConfig> ShellConfig::Parse(std::string_view text) {
  auto parsed = ParseJson(text);
  if (!parsed.ok()) return Result<ShellConfig>::Fail(parsed.error());
  const Json& j = parsed.value();
  if (!j.is_object()) return Result<ShellConfig>::Fail("the shell settings must be a JSON object");
  ShellConfig c;
  std::string error;
  // && stops at the first failure, so `error` describes the earliest bad member in this order. The
  // half-filled `c` is then discarded.
  const bool ok = ReadSeconds(j, "timeStep", c.timeStep, error) && ReadAngle(j, "onStepAngle", c.onStepAngle, error) &&
                  ReadSeconds(j, "loadingTextInterval", c.loadingTextInterval, error) &&
                  ReadSeconds(j, "waitSecs", c.waitSecs, error) && ReadPrice(j, "rushPrice", c.rushPrice, error) &&
                  ReadPrice(j, "movePrice", c.movePrice, error) &&
                  ReadText(j, "supportEmail", c.supportEmail, error) &&
                  ReadText(j, "privacyUrl", c.privacyUrl, error) && ReadText(j, "marketUrl", c.marketUrl, error);
  if (!ok) return Result<ShellConfig>::Fail(error);
  // The device hands a link to whatever program it picks for its scheme, so a script, a file or
  // an address that a line break splits never leaves the game.
  auto check = [&c](const char* name, std::string& value, const std::string& link) {
    if (IsAllowedLink(link)) return;
    c.problems.push_back(std::string("shell.json: ") + name +
                         " dropped: only https:, mailto: and market: addresses without control characters are opened");
    // Must follow the test: for the two URLs `link` refers to this same string.
    value.clear();
  };
  // The prefix supplies the scheme, and ReadText has refused an empty address, so only a control
  // character can drop this one.
  check("supportEmail", c.supportEmail, "mailto:" + c.supportEmail);
  check("privacyUrl", c.privacyUrl, c.privacyUrl);
  check("marketUrl", c.marketUrl, c.marketUrl);
  return Result<ShellConfig>::Ok(c);
}

// A failed read passes its error on; falling back to Defaults() is left to the caller.
Result<ShellConfig> ShellConfig::Load(const std::string& path) {
  auto text = ReadTextFile(path);
  if (!text.ok()) return Result<ShellConfig>::Fail(text.error());
  return Parse(text.value());
}

}  // namespace qf
