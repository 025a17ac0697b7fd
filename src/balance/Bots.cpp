#include "balance/Bots.h"

#include "core/Round.h"

namespace qf::balance {

namespace {

// How good a settled board is: rows cleared first, then those cleared by the first move (a
// clear now is worth as much as one later, and surer), then the fewest rows.
struct Value {
  int cleared = 0;
  int now = 0;
  int rows = 0;
  bool better(const Value& o) const {
    if (cleared != o.cleared) return cleared > o.cleared;
    if (now != o.now) return now > o.now;
    return rows < o.rows;
  }
  bool same(const Value& o) const { return cleared == o.cleared && now == o.now && rows == o.rows; }
};

// The best of `moves` by `value`, ties broken uniformly by the bot's stream.
template <typename F>
std::optional<Move> Best(const std::vector<Move>& moves, SimRng& rng, F value) {
  if (moves.empty()) return std::nullopt;
  Value best;
  int ties = 0;
  Move pick{};
  for (const Move& m : moves) {
    const Value v = value(m);
    if (ties == 0 || v.better(best)) {
      best = v;
      pick = m;
      ties = 1;
    } else if (v.same(best)) {
      // Reservoir choice keeps every tied move equally likely in one pass.
      if (rng(0, ++ties) == 0) pick = m;
    }
  }
  return pick;
}

// The preview row entering under a settled board, and what it sets off before the next move.
core::Settled Enter(const core::Board& settled, const std::vector<int>& nexrow) {
  core::Board b = settled;
  b.PushBottom(core::RowOfDescriptor(nexrow));
  return core::SettleBoard(b);
}

}  // namespace

const char* BotName(BotKind b) {
  switch (b) {
    case BotKind::Random:
      return "random";
    case BotKind::Greedy:
      return "greedy";
    case BotKind::Lookahead:
      return "lookahead";
  }
  return "random";
}

std::optional<BotKind> BotFromName(std::string_view name) {
  for (BotKind b : {BotKind::Random, BotKind::Greedy, BotKind::Lookahead})
    if (name == BotName(b)) return b;
  return std::nullopt;
}

void LegalMoves(const core::Board& board, std::vector<Move>& out) {
  out.clear();
  for (int y = 0; y < board.rows(); ++y) {
    const core::BoardRow& row = board.row(y);
    const unsigned all = row.mask();
    for (int i = 0; i < row.count; ++i) {
      const core::Block& b = row.blocks[static_cast<std::size_t>(i)];
      const unsigned others = all & ~b.mask();
      // Leftward while the cell the block would newly cover is free, then rightward.
      for (int t = b.x - 1; t >= 0 && !(others & (1u << t)); --t) out.push_back({y, i, t});
      for (int t = b.x + 1; t + b.len <= core::kBoardWidth && !(others & (1u << (t + b.len - 1))); ++t)
        out.push_back({y, i, t});
    }
  }
}

std::optional<Move> ChooseMove(BotKind bot, const core::Board& board, const std::vector<int>& nexrow, SimRng& rng) {
  std::vector<Move> moves;
  LegalMoves(board, moves);
  if (moves.empty()) return std::nullopt;
  switch (bot) {
    case BotKind::Random:
      return moves[static_cast<std::size_t>(rng(0, static_cast<int>(moves.size())))];
    case BotKind::Greedy:
      return Best(moves, rng, [&](const Move& m) {
        const core::Settled s = core::SettleMove(board, m.y, m.block, m.toX);
        return Value{s.rowsCleared, s.rowsCleared, s.board.rows()};
      });
    case BotKind::Lookahead: {
      std::vector<Move> second;
      return Best(moves, rng, [&](const Move& m) {
        const core::Settled first = core::SettleMove(board, m.y, m.block, m.toX);
        const core::Settled entered = Enter(first.board, nexrow);
        LegalMoves(entered.board, second);
        Value best{first.rowsCleared + entered.rowsCleared, first.rowsCleared, entered.board.rows()};
        for (const Move& n : second) {
          const core::Settled s = core::SettleMove(entered.board, n.y, n.block, n.toX);
          const Value v{first.rowsCleared + entered.rowsCleared + s.rowsCleared, first.rowsCleared, s.board.rows()};
          if (v.better(best)) best = v;
        }
        return best;
      });
    }
  }
  return std::nullopt;
}

}  // namespace qf::balance
