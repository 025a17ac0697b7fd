/*
 * Loads the authored configuration and maps it onto the settings of the rules core and the
 * simulator. The board arrives as JSON inside the game config, so it is parsed in a second step
 * with its own error prefix.
 */
#include "sim/Rules.h"

#include "data/ContentPath.h"

namespace qf::sim {

Result<Authored> LoadAuthored() {
  const std::string path = ContentPath("config.json");
  auto game = GameConfig::Load(path);
  if (!game.ok()) return Result<Authored>::Fail(path + ": " + game.error());
  auto board = BoardConfig::FromJson(game.value().board);
  if (!board.ok()) return Result<Authored>::Fail(path + ": board: " + board.error());
  return Result<Authored>::Ok(Authored{game.value(), board.value()});
}

core::RoundRules RulesFor(Mode mode, const BoardConfig& board) {
  core::RoundRules r;
  r.mode = mode;
  r.moveLimit = board.moveLimit;
  // Ticks of 100 ns, ten million to the second: 1 min 30 s gives 90 * 10,000,000 = 900,000,000.
  // The cast makes the whole product 64-bit; 32 bits would overflow from 215 s on.
  r.rushTicks = (static_cast<std::int64_t>(board.durationMin) * 60 + board.durationSec) * 10'000'000;
  r.gauge.totalPower = board.totalPower;
  r.gauge.addPower = board.addPower;
  r.gauge.subtractPower = board.subtractPower;
  return r;
}

balance::SimSettings SettingsFor(Mode mode, const Options& o, const Authored& a) {
  balance::SimSettings s;
  s.rules = RulesFor(mode, a.board);
  s.bot = o.bot;
  s.seed = o.seed;
  s.rounds = o.rounds;
  s.jobs = o.jobs;
  s.props = o.props;
  s.thinkSeconds = o.think;
  s.revive = o.revive;
  s.diamonds = a.game.inventory.diamond;
  s.stock = {a.game.inventory.flash, a.game.inventory.sameColor, a.game.inventory.hammer};
  s.diamondThresholds = a.board.diamondThresholds;
  s.diamondThresholdForRv = a.board.diamondThresholdForRv;
  return s;
}

}  // namespace qf::sim
