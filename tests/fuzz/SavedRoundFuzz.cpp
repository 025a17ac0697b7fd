// The saved Classic round's text, from the store through the round start: the reader must
// accept exactly what it can write back unchanged, the round must start on it or on a fresh
// board with one error line, and the board must stay sound through a few drags.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "board/Player.h"
#include "board/SaveProcess.h"
#include "cli/Driver.h"
#include "engine/Json.h"
#include "scenes/GameApp.h"
#include "support/BoardInvariants.h"
#include "support/LegalDrags.h"

namespace {

using qf::Json;
using qf::fuzz::Check;

constexpr int kDrags = 3;

Json Send(qf::Driver& driver, const Json& cmd) {
  const std::string reply = driver.Handle(qf::DumpCompact(cmd));
  auto parsed = qf::ParseJson(reply);
  Check(parsed.ok() && parsed.value().value("ok", false), "the driver refused a well-formed command",
        qf::DumpCompact(cmd) + "\n-> " + reply);
  return parsed.value();
}

int SavedRoundErrorLines(qf::Driver& driver) {
  int n = 0;
  const Json reply = Send(driver, Json{{"cmd", "log"}});  // held: a temporary's member would dangle
  for (const Json& l : reply["lines"])
    if (l["error"].get<bool>() && l["text"].get<std::string>().find("saved round") != std::string::npos) ++n;
  return n;
}

void CheckSound(qf::Driver& driver, const Json& state, const std::string& when) {
  const std::string wrong = qf::test::CheckAtRest(*driver.app()->game().player, state);
  Check(wrong.empty(), when + ": " + wrong, qf::DumpCompact(state));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The store holds text; a JSON string cannot carry bytes that are not UTF-8, so those are
  // replaced on the way in, and the stored text is what the checks below speak of.
  const std::string raw(reinterpret_cast<const char*>(data), size);
  const Json rawJson = raw;
  const std::string quoted = rawJson.dump(-1, ' ', false, Json::error_handler_t::replace);
  const std::string stored = qf::ParseJson(quoted).value().get<std::string>();

  const auto read = qf::SaveProcess::FromJsonText(stored);
  if (read.ok()) {
    const std::string written = read.value().ToJsonText();
    const auto again = qf::SaveProcess::FromJsonText(written);
    Check(again.ok(), "a round read back from its own text is refused: " + again.error(), written);
    Check(again.value().ToJsonText() == written, "a round does not survive writing and reading", written);
  }

  qf::Driver driver;
  Send(driver, Json{{"cmd", "start"}, {"prefs", Json{{"bestScore", 100}, {"classicProgress", stored}}}});
  // An empty text is no save at all, as the store's default reads.
  const bool damaged = !stored.empty() && !read.ok();
  const bool resumed = read.ok() && read.value().totalscore != 0;
  Check(SavedRoundErrorLines(driver) == (damaged ? 1 : 0), "a damaged save must be reported once, an intact one never",
        stored);
  Json state = Send(driver, Json{{"cmd", "state"}});
  Check(state["totalscore"] == (resumed ? read.value().totalscore : 0), "the round does not start at the saved score",
        qf::DumpCompact(state));
  if (resumed) Check(state["level"] == read.value().level, "the round does not start at the saved level");

  Check(Send(driver, Json{{"cmd", "settle"}})["idle"].get<bool>(), "the round start never comes to rest", stored);
  state = Send(driver, Json{{"cmd", "state"}});
  CheckSound(driver, state, "after the start");

  // A few legal drags, chosen by the input's bytes so that different saves try different moves.
  std::size_t pick = size;
  for (int i = 0; i < kDrags && !state["isGameOver"].get<bool>(); ++i) {
    const auto drops = qf::test::LegalDrops(state);
    Check(!drops.empty(), "no legal move on a board in play", qf::DumpCompact(state));
    pick = pick * 131 + (size ? data[static_cast<std::size_t>(i) % size] : 0);
    const qf::test::Drop d = drops[pick % drops.size()];
    Send(driver, Json{{"cmd", "drag"}, {"x", d.x}, {"y", d.y}, {"to", d.to}});
    Check(Send(driver, Json{{"cmd", "settle"}})["idle"].get<bool>(), "a drag never comes to rest", stored);
    state = Send(driver, Json{{"cmd", "state"}});
    CheckSound(driver, state, "after a drag");
  }
  return 0;
}
