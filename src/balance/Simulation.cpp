/*
 * Plays whole rounds with a bot against the rules core and gathers their records. RunSimulation
 * hands round numbers to its threads, and each number goes through PlayRound, which loops over
 * three questions in a fixed order: has the round ended and is a revival taken, is a prop worth
 * using, and which move comes next. The round's state, random streams, diamonds and prop stock are
 * local to PlayRound, so threads share only the settings, a few atomic counters and result slots
 * that each belong to one round.
 */
#include "balance/Simulation.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "core/Resurrection.h"

namespace qf::balance {

namespace {
// The rules and the bot draw from separate streams, so a bot that takes more or fewer random
// numbers doesn't shift the sequence the rules draw from.
constexpr std::uint64_t kRulesStream = 0;
constexpr std::uint64_t kBotStream = 1;
constexpr double kTicksPerSecond = 1e7;
constexpr int kFengHuoLunLevel = 3;  // the prop is usable from this level on
constexpr int kHunTianLingLevel = 10;
constexpr int kHuoJianQiangLevel = 20;
constexpr int kPropRows = 8;         // the bot reaches for a prop at this stack

}  // namespace

bool TakeOffer(const SimSettings& s, int gameOverCount, int& diamonds) {
  if (s.revive == Revive::None) return false;
  // Diamonds only: no video is ever watched, so the offer is the price without one.
  const bool video = s.revive == Revive::All;
  const core::ResurrectOffer offer = core::Resurrect(gameOverCount, video, s.diamondThresholds, s.diamondThresholdForRv);
  if (offer.kind == core::OfferKind::Results) return false;
  if (offer.kind == core::OfferKind::Video) return true;
  // The balance is left untouched here, so under this policy diamonds never limit the number of
  // revivals.
  if (s.revive == Revive::All) return true;  // the policy pays whatever is asked
  // A balance equal to the price is enough: 30 held against a price of 20 leaves 10, and a next
  // price of 20 is then declined.
  if (diamonds < offer.price) return false;
  diamonds -= offer.price;
  return true;
}

const char* ReviveName(Revive r) {
  switch (r) {
    case Revive::None:
      return "none";
    case Revive::Diamonds:
      return "diamonds";
    case Revive::All:
      return "all";
  }
  return "none";
}

// Matching is exact, case included. A new policy must be added to this list as well as to
// ReviveName, or its name won't be found.
std::optional<Revive> ReviveFromName(std::string_view name) {
  for (Revive r : {Revive::None, Revive::Diamonds, Revive::All})
    if (name == ReviveName(r)) return r;
  return std::nullopt;
}

std::optional<PropUse> ChooseProp(const SimSettings& settings, const core::RoundState& s, const PropStock& stock) {
  if (!settings.props || s.isGameOver) return std::nullopt;
  // A full gauge comes before the row check, so it is spent at any stack height and needs neither
  // stock nor level.
  if (core::IsFull(s.gauge)) return PropUse{PropUse::Boom, 0, 0};
  if (s.board.rows() < kPropRows) return std::nullopt;
  if (stock.fengHuoLun > 0 && s.level >= kFengHuoLunLevel) {
    // The block whose blast takes the most cells; the first of the board's order on a tie.
    std::optional<PropUse> best;
    // Starting from 0 with a strict comparison leaves best empty when no blast takes a cell, and
    // the choice then falls through to the next prop.
    int most = 0;
    for (int y = 0; y < s.board.rows(); ++y)
      for (int i = 0; i < s.board.row(y).count; ++i)
        if (const int c = core::FengHuoLunCells(s.board, y, i); c > most) {
          most = c;
          best = PropUse{PropUse::FengHuoLun, y, i};
        }
    if (best) return best;
  }
  // There is no test of what it would clear, so the split below is reached only once this stock is
  // used up: its level of 20 already satisfies the 10 asked here.
  if (stock.hunTianLing > 0 && s.level >= kHunTianLingLevel) return PropUse{PropUse::HunTianLing, 0, 0};
  if (stock.huoJianQiang > 0 && s.level >= kHuoJianQiangLevel) {
    // The split that clears the most, then leaves the fewest rows; only blocks that split.
    std::optional<PropUse> best;
    // With -1 as the start, the first block that can split becomes the choice even if it clears
    // nothing, so the initial 0 in rows is never compared.
    int cleared = -1, rows = 0;
    for (int y = 0; y < s.board.rows(); ++y)
      for (int i = 0; i < s.board.row(y).count; ++i) {
        const core::Block b = s.board.row(y).blocks[static_cast<std::size_t>(i)];
        if (b.len < 2) continue;
        core::Board split = s.board;
        split.row(y).Erase(i);
        // A block of length 3 at x 2 becomes three single cells at x 2, 3 and 4 in the same
        // colour, tried on a copy so the round's own board stays as it is.
        for (int k = 0; k < b.len; ++k) split.row(y).Append(core::Block{static_cast<std::int8_t>(b.x + k), 1, b.color, false});
        const core::Settled after = core::SettleBoard(split);
        if (after.rowsCleared > cleared || (after.rowsCleared == cleared && after.board.rows() < rows)) {
          cleared = after.rowsCleared;
          rows = after.board.rows();
          best = PropUse{PropUse::HuoJianQiang, y, i};
        }
      }
    if (best) return best;
  }
  return std::nullopt;
}

// The stock is taken without a check, so `use` must come from ChooseProp for this same state and
// stock; its row and block indexes are stale once the board changes.
void UseProp(const SimSettings& settings, core::RoundState& s, const PropUse& use, ShapeColor hunTianLingColor,
             PropStock& stock, core::DrawRef draws) {
  const core::RoundRules& rules = settings.rules;
  switch (use.kind) {
    case PropUse::Boom:
      core::Boom(s, rules, draws);
      break;
    case PropUse::FengHuoLun:
      --stock.fengHuoLun;
      core::FengHuoLun(s, rules, use.y, use.block, draws);
      break;
    case PropUse::HunTianLing:
      --stock.hunTianLing;
      core::HunTianLing(s, rules, hunTianLingColor, draws);
      break;
    case PropUse::HuoJianQiang:
      --stock.huoJianQiang;
      core::HuoJianQiang(s, rules, use.y, use.block, draws);
      break;
  }
}

RoundRecord PlayRound(const SimSettings& settings, int round, std::vector<TurnRecord>* turns) {
  RoundRecord rec;
  rec.round = round;
  rec.seed = StreamSeed(settings.seed, static_cast<std::uint64_t>(round), kRulesStream);
  SimRng draws(rec.seed);
  SimRng botRng(StreamSeed(settings.seed, static_cast<std::uint64_t>(round), kBotStream));
  const core::RoundRules& rules = settings.rules;
  const auto think = static_cast<std::int64_t>(std::llround(settings.thinkSeconds * kTicksPerSecond));
  int diamonds = settings.diamonds;
  PropStock stock = settings.stock;

  core::RoundState s = core::StartRound(rules, draws);
  // Only moves count towards the cap; prop uses and revivals go round the loop without adding to
  // it.
  while (rec.moves < settings.maxMoves) {
    if (s.isGameOver) {
      if (rules.mode == Mode::Classic && s.end == core::RoundEnd::Stack && TakeOffer(settings, s.gameOverCount, diamonds)) {
        core::reActiveGame(s, rules, draws);
        continue;
      }
      break;
    }
    if (const auto use = ChooseProp(settings, s, stock)) {
      // HunTianLing's colour is the prop's own draw, not the board's: the bot's stream deals it.
      const ShapeColor colour = kNormalColors[static_cast<std::size_t>(botRng(0, static_cast<int>(std::size(kNormalColors))))];
      UseProp(settings, s, *use, colour, stock, draws);
      continue;
    }
    const std::optional<Move> m = ChooseMove(settings.bot, s.board, s.nexrow, botRng);
    if (!m) {
      // No block can move at all: the player can only wait for the countdown, or is stuck.
      s.isGameOver = true;
      if (rules.mode == Mode::Rush) {
        // Puts the clock at least one tick past the limit, so the record shows the whole countdown
        // as spent.
        s.elapsedTicks = std::max(s.elapsedTicks, rules.rushTicks + 1);
        s.end = core::RoundEnd::Time;
      }
      break;
    }
    // The statistic runs over the whole round, so the move's share is a difference: 12 before and
    // 14 after gives 2.
    const int clearedBefore = s.stats.rowsCleared;
    if (core::PlayMove(s, rules, m->y, m->block, m->toX, think, draws) != core::MoveResult::Played) break;
    ++rec.moves;
    if (turns)
      turns->push_back({round, rec.moves, s.board.rows(), s.totalscore, s.level, s.cancelLine,
                        s.stats.rowsCleared - clearedBefore, s.baselevelscore, s.turnLowRows});
  }
  rec.score = s.totalscore;
  rec.level = s.level;
  // Playing covers a round cut off at the cap and also one stopped because a move was not
  // accepted.
  rec.end = s.isGameOver ? s.end : core::RoundEnd::Playing;
  rec.seconds = static_cast<double>(s.elapsedTicks) / kTicksPerSecond;
  rec.stats = s.stats;
  return rec;
}

SimResult RunSimulation(const SimSettings& settings, Progress progress, void* context) {
  SimResult result;
  const int n = std::max(settings.rounds, 0);
  // Sized before any thread starts, so workers can write their own elements without a lock and
  // nothing is reallocated under them.
  result.rounds.resize(static_cast<std::size_t>(n));
  const int turnRounds = std::min(settings.turnRounds, n);
  std::vector<std::vector<TurnRecord>> turnsOf(static_cast<std::size_t>(turnRounds));
  std::atomic<int> next{0};
  std::atomic<int> done{0};
  std::atomic<long long> moves{0};
  const auto start = std::chrono::steady_clock::now();
  const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  auto work = [&] {
    // Each number is handed out once, and a slow round holds up only its own thread. Every worker
    // overshoots once to learn that it is finished: 10 rounds on 4 jobs leave the counter at 14.
    for (int r; (r = next.fetch_add(1)) < n;) {
      std::vector<TurnRecord>* turns = r < turnRounds ? &turnsOf[static_cast<std::size_t>(r)] : nullptr;
      result.rounds[static_cast<std::size_t>(r)] = PlayRound(settings, r, turns);
      moves += result.rounds[static_cast<std::size_t>(r)].moves;
      ++done;
    }
  };
  const int jobs = std::clamp(settings.jobs, 1, 256);
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread is a worker too: 4 jobs start 3 threads.
  for (int j = 1; j < jobs; ++j) threads.emplace_back(work);
  if (progress) {
    // The calling thread reports while the others play, and plays too once they are under way.
    std::thread reporter;
    std::atomic<bool> finished{false};
    reporter = std::thread([&] {
      while (!finished) {
        // Waits about half a second in 10 ms slices, so the end of the run is noticed quickly
        // instead of after a full interval.
        for (int i = 0; i < 50 && !finished; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Runs on the reporter thread, so `context` must be usable from there while rounds are
        // being played.
        if (!finished) progress(context, done.load(), n, moves.load(), seconds());
      }
    });
    work();
    for (auto& t : threads) t.join();
    // Set only after the workers have joined; joining the reporter next keeps the last call from
    // overlapping an earlier one, and it reports the final totals.
    finished = true;
    reporter.join();
    progress(context, done.load(), n, moves.load(), seconds());
  } else {
    work();
    for (auto& t : threads) t.join();
  }
  result.wallSeconds = seconds();
  result.totalMoves = moves.load();
  // Joined by round index after all play has ended, so the order doesn't depend on which thread
  // finished first.
  for (auto& t : turnsOf) result.turns.insert(result.turns.end(), t.begin(), t.end());
  return result;
}

}  // namespace qf::balance
