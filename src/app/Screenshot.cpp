/*
 * Plays a script through the headless driver and paints the resulting state into a PNG. PlanShot
 * splits the script into one start command and the lines after it; RunScreenshot feeds these to
 * the driver, advances the requested seconds, and copies the game's logged errors into the log.
 * SDL is started only after that, and the engine's frame is built as a draw list, painted
 * offscreen and written out. A failed start, advance or drawing setup ends the run, while a failed
 * script line is only logged.
 */
#include "app/Screenshot.h"

#include <algorithm>
#include <string>

#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "app/SdlSystem.h"
#include "cli/Driver.h"
#include "platform/WholeFile.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

namespace qf {

namespace {

bool IsBlank(const std::string& line) { return line.find_first_not_of(" \t\r") == std::string::npos; }

// Members are read by type, never with value(): a member of another type must not throw.
bool BoolMember(const Json& j, const char* name) {
  if (!j.is_object()) return false;
  auto it = j.find(name);
  return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::string StringMember(const Json& j, const char* name) {
  if (!j.is_object()) return {};
  auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A reply that is not JSON, or has no boolean "ok", counts as a failure.
bool ReplyOk(const std::string& reply) {
  auto parsed = ParseJson(reply);
  return parsed.ok() && BoolMember(parsed.value(), "ok");
}

}  // namespace

ShotPlan PlanShot(const std::string& scriptText, std::optional<Mode> mode) {
  ShotPlan plan;
  plan.start = Json{{"cmd", "start"}};
  bool first = true;
  for (std::size_t at = 0; at < scriptText.size();) {
    // Without a further newline, find returns npos, which min cuts to the text's size; the last
    // line is then taken whole and `at` passes the end, which stops the loop.
    const std::size_t nl = std::min(scriptText.find('\n', at), scriptText.size());
    std::string line = scriptText.substr(at, nl - at);
    at = nl + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (IsBlank(line)) continue;
    if (first) {
      // Cleared before the line is parsed, so only the first non-blank line can become the start.
      // A later "start" stays in plan.lines and reaches the driver in its place.
      first = false;
      auto parsed = ParseJson(line);
      if (parsed.ok() && StringMember(parsed.value(), "cmd") == "start") {
        plan.start = parsed.value();
        continue;
      }
    }
    plan.lines.push_back(line);
  }
  // Done after the loop so that it overrides a mode the script's own start carries. plan.start is
  // an object in both cases, since StringMember finds "cmd" only in one.
  if (mode) plan.start["mode"] = ModeName(*mode);
  return plan;
}

Result<bool> RunScreenshot(const Options& options, Log& log) {
  using R = Result<bool>;
  std::string script;
  if (!options.script.empty()) {
    auto text = ReadWholeFile(options.script);
    if (!text.ok()) return R::Fail("cannot read the script: " + text.error());
    script = std::move(text.value());
  }
  const ShotPlan plan = PlanShot(script, options.modeGiven ? std::optional<Mode>(options.mode) : std::nullopt);

  Driver driver;
  const std::string started = driver.Handle(DumpCompact(plan.start));
  if (!ReplyOk(started) || !driver.app()) return R::Fail("the start command failed: " + started);
  for (std::size_t i = 0; i < plan.lines.size(); ++i) {
    const std::string reply = driver.Handle(plan.lines[i]);
    // The number counts plan.lines from 1, so blank lines and a start taken from the script are
    // left out: in a script of start, blank line, tap, the tap is command 1.
    if (!ReplyOk(reply)) log.Error("script command " + std::to_string(i + 1) + ": " + reply);
  }
  const std::string advanced = driver.Handle(DumpCompact(Json{{"cmd", "advance"}, {"seconds", options.seconds}}));
  if (!ReplyOk(advanced)) return R::Fail("running the seconds failed: " + advanced);
  // The game's own log lines, so a screenshot run shows what the game complained about.
  if (auto lines = ParseJson(driver.Handle(R"({"cmd":"log"})")); lines.ok() && lines.value().is_object()) {
    auto it = lines.value().find("lines");
    if (it != lines.value().end() && it->is_array())
      for (const Json& l : *it)
        if (BoolMember(l, "error")) log.Error("game: " + StringMember(l, "text"));
  }

  auto sdl = SdlSystem::Start(SdlSystem::Display::Headless);
  if (!sdl.ok()) return R::Fail(sdl.error());
  auto canvas = Offscreen::Create(options.width, options.height, FindGameFonts(), log);
  if (!canvas) return R::Fail("no picture could be made");
  // This refers into the app that `driver` holds, so the driver has to stay alive until the list
  // is built and painted.
  const Engine& engine = driver.app()->engine();
  DrawList list;
  BuildFrameDrawList(engine, list);
  canvas->Paint(list, static_cast<float>(engine.screenWidth()), static_cast<float>(engine.screenHeight()));
  return WritePng(options.screenshot, canvas->Read());
}

}  // namespace qf
