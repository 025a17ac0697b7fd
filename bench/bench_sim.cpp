// The simulator's speed: one turn through the rules core (the move, its falls and clears, the
// owed row, the refill, score, level and difficulty), with and without the bot's choice.
// Items are turns; the goal is 200,000 turns per second per core or more.
#include <benchmark/benchmark.h>

#include "balance/Bots.h"
#include "balance/SimRng.h"
#include "core/Round.h"

namespace {

using namespace qf;

core::RoundRules Rules(Mode mode) {
  core::RoundRules r;
  r.mode = mode;
  r.rushTicks = 180 * 10'000'000LL;
  return r;
}

// Turns of rounds played by `bot`; a round that ends is followed by a new one, whose start is
// counted in the time but not as a turn.
void Turns(benchmark::State& state, Mode mode, balance::BotKind bot, bool timeTheChoice) {
  const core::RoundRules rules = Rules(mode);
  balance::SimRng draws(1), botRng(2);
  core::RoundState s = core::StartRound(rules, draws);
  std::vector<balance::Move> moves;
  for (auto _ : state) {
    if (s.isGameOver) s = core::StartRound(rules, draws);
    std::optional<balance::Move> m;
    if (timeTheChoice) {
      m = balance::ChooseMove(bot, s.board, s.nexrow, botRng);
    } else {
      state.PauseTiming();
      m = balance::ChooseMove(bot, s.board, s.nexrow, botRng);
      state.ResumeTiming();
    }
    if (!m) {
      s.isGameOver = true;
      continue;
    }
    core::PlayMove(s, rules, m->y, m->block, m->toX, 15'000'000, draws);
    benchmark::DoNotOptimize(s.totalscore);
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CoreTurn(benchmark::State& state) { Turns(state, static_cast<Mode>(state.range(0)), balance::BotKind::Greedy, false); }
void BM_CoreTurnWithGreedyBot(benchmark::State& state) {
  Turns(state, static_cast<Mode>(state.range(0)), balance::BotKind::Greedy, true);
}
void BM_CoreTurnWithRandomBot(benchmark::State& state) {
  Turns(state, static_cast<Mode>(state.range(0)), balance::BotKind::Random, true);
}
void BM_CoreTurnWithLookaheadBot(benchmark::State& state) {
  Turns(state, static_cast<Mode>(state.range(0)), balance::BotKind::Lookahead, true);
}

// The range is the mode: 0 Classic, 1 Rush, 2 Move.
BENCHMARK(BM_CoreTurn)->DenseRange(0, 2);
BENCHMARK(BM_CoreTurnWithGreedyBot)->DenseRange(0, 2);
BENCHMARK(BM_CoreTurnWithRandomBot)->Arg(0);
BENCHMARK(BM_CoreTurnWithLookaheadBot)->Arg(0);

}  // namespace

BENCHMARK_MAIN();
