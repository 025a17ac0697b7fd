#pragma once
// Many rounds played by a bot through the rules core, spread over threads. A round's result
// depends only on the run's seed and the round's number, never on the threads or their timing.
#include <cstdint>
#include <string>
#include <vector>

#include "balance/Bots.h"
#include "core/Mode.h"
#include "core/Round.h"

namespace qf::balance {

enum class Revive { None, Diamonds, All };
const char* ReviveName(Revive r);
std::optional<Revive> ReviveFromName(std::string_view name);

// The props a round still holds (the starting stock; none is bought).
struct PropStock {
  int fengHuoLun = 3;
  int hunTianLing = 3;
  int huoJianQiang = 3;
};

struct SimSettings {
  core::RoundRules rules;               // the mode's rules; rules.mode is the mode played
  BotKind bot = BotKind::Greedy;
  std::uint64_t seed = 1;
  int rounds = 1000;
  int jobs = 1;
  bool props = false;                   // the bot plays its props (ChooseProp)
  PropStock stock;                      // what each round starts with
  double thinkSeconds = 1.5;            // Rush: the player's time per move
  Revive revive = Revive::None;
  int diamonds = 30;                    // what a new player holds, for Revive::Diamonds
  std::vector<int> diamondThresholds{10, 20, 30, 40};
  std::vector<int> diamondThresholdForRv{0, 0, 20, 30};
  int turnRounds = 1000;                // rounds whose every move goes to turns.csv
  int maxMoves = 100000;                // a round still going after this many moves is cut off
};

struct TurnRecord {
  int round = 0;
  int move = 0;
  int rows = 0;
  int score = 0;
  int level = 1;
  int combo = 0;          // cancelLine after the move
  int cleared = 0;        // full rows cleared by the move's turn
  int difficulty = 0;     // baselevelscore after the move
  int low = 0;            // the fewest rows during the move's turn (its clears done, before the refill)
};

struct RoundRecord {
  int round = 0;
  std::uint64_t seed = 0;  // the stream seed the rules drew from
  int moves = 0;
  int score = 0;
  int level = 1;
  core::RoundEnd end = core::RoundEnd::Playing;  // Playing: cut off at maxMoves
  double seconds = 0;      // Rush: countdown time spent
  core::RoundStats stats;
};

struct SimResult {
  std::vector<RoundRecord> rounds;
  std::vector<TurnRecord> turns;  // of the first turnRounds rounds, in round order
  long long totalMoves = 0;
  double wallSeconds = 0;
};

// Whether the revive policy takes the offer after the stack's `gameOverCount`-th time at the
// top; Revive::Diamonds pays the price without a video out of `diamonds`, Revive::All takes
// every offer, the first two as videos.
bool TakeOffer(const SimSettings& s, int gameOverCount, int& diamonds);

// What the bot does with its props before its next move, if anything: spend a full gauge; or,
// with the stack at 8 rows or more, fire FengHuoLun at the block whose blast takes the most
// cells, else HunTianLing (its colour is the prop's own draw, `hunTianLingColor`), else
// HuoJianQiang at the block whose split clears the most, then leaves the fewest rows. Each from
// the level that unlocks it (3, 10, 20) while its stock lasts.
struct PropUse {
  enum Kind { Boom, FengHuoLun, HunTianLing, HuoJianQiang } kind = Boom;
  int y = 0;
  int block = 0;
};
std::optional<PropUse> ChooseProp(const SimSettings& s, const core::RoundState& state, const PropStock& stock);
// Spends the prop `use` names on the round, from `stock`.
void UseProp(const SimSettings& s, core::RoundState& state, const PropUse& use, ShapeColor hunTianLingColor,
             PropStock& stock, core::DrawRef draws);

// One round, start to end. `turns` (may be null) receives every move.
RoundRecord PlayRound(const SimSettings& settings, int round, std::vector<TurnRecord>* turns);

// Every round over settings.jobs threads. `progress` (may be null) is called now and then from
// the calling thread with the rounds done.
using Progress = void (*)(void* context, int done, int total, long long moves, double seconds);
SimResult RunSimulation(const SimSettings& settings, Progress progress = nullptr, void* context = nullptr);

}  // namespace qf::balance
