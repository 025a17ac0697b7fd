// The driver's command stream: each input is a script of JSON lines, run on a fresh driver, so
// a start followed by drags, pointer events, taps and settles explores the round's states.
// Every reply must be one JSON object with a boolean "ok" (and an "error" text when false), and
// every board that "settle" reports idle must pass the board checks.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "board/Player.h"
#include "cli/Driver.h"
#include "engine/Json.h"
#include "scenes/GameApp.h"
#include "support/BoardInvariants.h"

namespace {

using qf::Json;

// Bounds per input, so one input costs milliseconds, not minutes of simulated time.
constexpr int kMostCommands = 48;
constexpr double kMostSecondsPerInput = 40.0;
constexpr double kMostSecondsPerCommand = 12.0;

// Long advances and settles are cut to what is left of the input's time; anything else goes
// to the driver as it came, malformed or not.
std::string Bounded(const std::string& line, double& secondsLeft) {
  auto parsed = qf::ParseJson(line);
  if (!parsed.ok() || !parsed.value().is_object()) return line;
  Json cmd = parsed.value();
  if (!cmd.contains("cmd") || !cmd["cmd"].is_string()) return line;
  const std::string name = cmd["cmd"].get<std::string>();
  const char* member = name == "advance" ? "seconds" : name == "settle" ? "timeout" : nullptr;
  if (!member) return line;
  double want = name == "settle" ? 30.0 : 0.0;
  if (cmd.contains(member)) {
    if (!cmd[member].is_number()) return line;  // the driver's own error to give
    want = cmd[member].get<double>();
  }
  if (!(want > 0)) return line;
  const double cap = std::min(secondsLeft, kMostSecondsPerCommand);
  if (want > cap) want = cap;
  secondsLeft -= want;
  cmd[member] = want;
  return qf::DumpCompact(cmd);
}

void CheckReply(const std::string& line, const std::string& reply) {
  auto parsed = qf::ParseJson(reply);
  qf::fuzz::Check(parsed.ok() && parsed.value().is_object(), "the reply is not one JSON object", line + "\n-> " + reply);
  const Json& r = parsed.value();
  qf::fuzz::Check(r.contains("ok") && r["ok"].is_boolean(), "the reply has no boolean ok", line + "\n-> " + reply);
  if (!r["ok"].get<bool>())
    qf::fuzz::Check(r.contains("error") && r["error"].is_string(), "a failing reply says no error", line + "\n-> " + reply);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  qf::Driver driver;
  double secondsLeft = kMostSecondsPerInput;
  int commands = 0;
  std::size_t at = 0;
  while (at < text.size() && commands < kMostCommands) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    const std::string line(text.substr(at, end - at));
    at = end + 1;
    if (line.empty()) continue;
    ++commands;
    const std::string sent = Bounded(line, secondsLeft);
    const std::string reply = driver.Handle(sent);
    CheckReply(sent, reply);
    auto r = qf::ParseJson(reply);
    if (!r.value().value("idle", false) || !driver.app()) continue;
    // A board at rest after settle: the checks must all hold.
    const std::string stateReply = driver.Handle(R"({"cmd":"state"})");
    const Json state = qf::ParseJson(stateReply).value();
    const qf::Player* player = driver.app()->game().player;
    // The loader and the menu are idle with no board: nothing to check.
    if (!player && !state.contains("rows")) continue;
    const std::string wrong = player ? qf::test::CheckAtRest(*player, state) : qf::test::CheckBoardAtRest(state);
    qf::fuzz::Check(wrong.empty(), "board not sound at rest: " + wrong, sent + "\n" + stateReply);
  }
  return 0;
}
