#pragma once
// The proof that the rules core plays the game: the same rounds played through the core and
// through the whole game (the headless driver's scenes, components and timings), with the same
// draws and the same moves, compared after every move.
#include <functional>
#include <iosfwd>

#include "sim/Options.h"
#include "sim/Rules.h"

namespace qf::sim {

struct CheckResult {
  int rounds = 0;
  long long moves = 0;
  int resurrections = 0;
  int props = 0;       // gauges spent and FengHuoLun fired
  int fengHuoLun = 0;  // of which FengHuoLun,
  int hunTianLing = 0;   // HunTianLing
  int huoJianQiang = 0;  // and HuoJianQiang
  int failures = 0;
  double gameSeconds = 0;   // the game's own clock over all turns
  double modelSeconds = 0;  // what the core's turn-time model says those turns took
};

// `rounds` rounds of `mode`; every difference is written to `err` with the round, the move and
// both boards. Stops a round at its first difference. `alterCore`, when given, changes the
// core's rules alone: the check's own proof that it catches a core that plays otherwise.
CheckResult CheckMode(Mode mode, int rounds, const Options& o, const Authored& a, std::ostream& err,
                      const std::function<void(core::RoundRules&)>& alterCore = {});

}  // namespace qf::sim
