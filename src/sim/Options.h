#pragma once
// The command line of quillfall-sim (docs/sim.md).
#include <string>
#include <vector>

#include "balance/Simulation.h"
#include "engine/Result.h"

namespace qf::sim {

struct Options {
  std::vector<Mode> modes{Mode::Classic, Mode::Rush, Mode::Move};
  int rounds = 1000;
  balance::BotKind bot = balance::BotKind::Greedy;
  std::uint64_t seed = 1;
  int jobs = 1;
  std::string out = "sim-out";
  bool props = false;
  double think = 1.5;
  balance::Revive revive = balance::Revive::None;
  int check = 0;  // rounds per mode played through both the core and the game; 0: no check
  bool help = false;
};

Result<Options> ParseOptions(const std::vector<std::string>& args);
const char* Usage();

}  // namespace qf::sim
