// quillfall-store-check: reads a whole preference store as one JSON object on standard input
// ({"key":value,...}, as the driver's "prefs" reply holds it), starts the game on it in the
// headless driver as the desktop's Classic start would, lets the resumed board come to rest and
// checks it with the board checker the tests use. Prints one JSON line:
//   {"ok":true,"stored":S,"resumed":R,"idle":BOOL,"storedBoard":"","board":"","errors":[...]}
// `stored` is the score of the stored round (0 when there is none), `resumed` the score the
// game came back with, `storedBoard` the checker's first complaint about the resumed board as
// it was stored (before anything moved; "" when sound or when nothing was resumed), `board` its
// complaint once the board has come to rest, and `errors` the game's error lines. Exit code 0 when it could check, 2 on bad input.
#include <iostream>
#include <iterator>
#include <string>

#include "cli/Driver.h"
#include "engine/Json.h"
#include "support/BoardInvariants.h"

namespace {

qf::Json Send(qf::Driver& driver, const qf::Json& cmd) {
  auto parsed = qf::ParseJson(driver.Handle(qf::DumpCompact(cmd)));
  return parsed.ok() ? parsed.value() : qf::Json{{"ok", false}, {"error", "the driver's reply is not JSON"}};
}

int Fail(const std::string& why) {
  std::cout << qf::DumpCompact(qf::Json{{"ok", false}, {"error", why}}) << "\n";
  return 2;
}

// The score of the stored round, 0 when none is stored or its text is not a round.
long long StoredScore(const qf::Json& prefs) {
  if (!prefs.contains("classicProgress") || !prefs["classicProgress"].is_string()) return 0;
  auto round = qf::ParseJson(prefs["classicProgress"].get<std::string>());
  if (!round.ok() || !round.value().is_object()) return 0;
  const qf::Json& score = round.value().value("totalscore", qf::Json());
  return score.is_number_integer() ? score.get<long long>() : 0;
}

}  // namespace

int main() {
  const std::string input((std::istreambuf_iterator<char>(std::cin)), std::istreambuf_iterator<char>());
  auto parsed = qf::ParseJson(input);
  if (!parsed.ok()) return Fail("the input is not JSON: " + parsed.error());
  const qf::Json& prefs = parsed.value();
  if (!prefs.is_object()) return Fail("the input is not a JSON object of stored values");

  qf::Driver driver;
  const qf::Json started = Send(driver, qf::Json{{"cmd", "start"}, {"mode", "Classic"}, {"prefs", prefs}});
  if (started.value("ok", false) != true) return Fail("the driver refused the store: " + started.value("error", ""));
  // The resumed round as stored, before anything moves: a block left hanging or a full row
  // would be mended or scored by the first settling.
  const qf::Json asStored = Send(driver, qf::Json{{"cmd", "state"}});
  const long long stored = StoredScore(prefs);
  const bool resumed = stored > 0 && asStored.value("totalscore", -1) == stored;
  const qf::Json settled = Send(driver, qf::Json{{"cmd", "settle"}, {"timeout", 30}});
  const qf::Json state = Send(driver, qf::Json{{"cmd", "state"}});
  const qf::Json log = Send(driver, qf::Json{{"cmd", "log"}});

  qf::Json errors = qf::Json::array();
  if (log.contains("lines"))
    for (const qf::Json& line : log["lines"])
      if (line.value("error", false)) errors.push_back(line.value("text", ""));
  qf::Json out{{"ok", true},
               {"stored", stored},
               {"resumed", state.value("totalscore", -1)},
               {"idle", settled.value("idle", false)},
               {"storedBoard", resumed ? qf::test::CheckBoardAtRest(asStored) : std::string()},
               {"board", qf::test::CheckBoardAtRest(state)},
               {"errors", errors}};
  std::cout << qf::DumpCompact(out) << "\n";
  return 0;
}
