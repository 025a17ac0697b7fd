#pragma once
// The simulator's rounds take the game's own authored numbers (content/config.json).
#include <string>

#include "balance/Simulation.h"
#include "board/BoardConfig.h"
#include "data/GameConfig.h"
#include "sim/Options.h"

namespace qf::sim {

struct Authored {
  GameConfig game;
  BoardConfig board;
};

// The shipped content; a missing or broken file is an error, not a silent default, since a
// balance study of the wrong numbers would mislead.
Result<Authored> LoadAuthored();

core::RoundRules RulesFor(Mode mode, const BoardConfig& board);
balance::SimSettings SettingsFor(Mode mode, const Options& o, const Authored& a);

}  // namespace qf::sim
