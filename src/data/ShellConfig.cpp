/*
 * Turns a JSON text into a checked ShellConfig or an error. Load reads the file and hands its text
 * to Parse, which runs one reader per member; each reader tests presence, type and range, and
 * fills its output only on success. A failure at any stage comes back as an error result, so a
 * caller never receives a half-filled record.
 */
#include "data/ShellConfig.h"

#include <cmath>

#include "data/TextFile.h"
#include "engine/Json.h"

namespace qf {

namespace {

constexpr double kLongestPause = 60;

bool ReadSeconds(const Json& j, const char* name, double& out, std::string& error) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number()) {
    error = std::string("member '") + name + "' must be a number of seconds";
    return false;
  }
  const double v = it->get<double>();
  // NaN compares false with both bounds, so it needs the isfinite test to be refused. 0 fails and
  // 60 passes.
  if (!std::isfinite(v) || v <= 0 || v > kLongestPause) {
    error = std::string("member '") + name + "' must be above 0 and at most 60";
    return false;
  }
  out = v;
  return true;
}

// The limit is on the size, so -360 to 360 is accepted, zero included. The tests run left to
// right: the value is read only once the member is known to exist and to be a number.
bool ReadAngle(const Json& j, const char* name, double& out, std::string& error) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_number() || !std::isfinite(it->get<double>()) || std::fabs(it->get<double>()) > 360) {
    error = std::string("member '") + name + "' must be an angle of at most 360 degrees";
    return false;
  }
  out = it->get<double>();
  return true;
}

// The range is tested as long long before narrowing to int, so 3000000000 is refused rather than
// cut down to some other price. A value written with a fraction part, such as 30000.0, is not an
// integer to the JSON reader and is refused too.
bool ReadPrice(const Json& j, const char* name, int& out, std::string& error) {
  auto it = j.find(name);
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

Result<ShellConfig> ShellConfig::Parse(std::string_view text) {
  auto parsed = ParseJson(text);
  if (!parsed.ok()) return Result<ShellConfig>::Fail(parsed.error());
  const Json& j = parsed.value();
  if (!j.is_object()) return Result<ShellConfig>::Fail("the shell settings must be a JSON object");
  ShellConfig c;
  std::string error;
  // The chain stops at the first reader that fails, so `error` describes the first bad member in
  // this order and later ones go unreported.
  const bool ok = ReadSeconds(j, "timeStep", c.timeStep, error) && ReadAngle(j, "onStepAngle", c.onStepAngle, error) &&
                  ReadSeconds(j, "loadingTextInterval", c.loadingTextInterval, error) &&
                  ReadSeconds(j, "waitSecs", c.waitSecs, error) && ReadPrice(j, "rushPrice", c.rushPrice, error) &&
                  ReadPrice(j, "movePrice", c.movePrice, error) &&
                  ReadText(j, "supportEmail", c.supportEmail, error) &&
                  ReadText(j, "privacyUrl", c.privacyUrl, error) && ReadText(j, "marketUrl", c.marketUrl, error);
  if (!ok) return Result<ShellConfig>::Fail(error);
  return Result<ShellConfig>::Ok(c);
}

Result<ShellConfig> ShellConfig::Load(const std::string& path) {
  auto text = ReadTextFile(path);
  if (!text.ok()) return Result<ShellConfig>::Fail(text.error());
  return Parse(text.value());
}

}  // namespace qf
