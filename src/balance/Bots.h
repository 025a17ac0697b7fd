#pragma once
// The automatic players. Each sees the board as the player does (rows, blocks, the preview) and
// answers one legal move; ties are broken by the bot's own stream, never the rules' draws.
#include <optional>
#include <string_view>
#include <vector>

#include "balance/SimRng.h"
#include "core/Board.h"

namespace qf::balance {

enum class BotKind { Random, Greedy, Lookahead };
const char* BotName(BotKind b);
std::optional<BotKind> BotFromName(std::string_view name);

struct Move {
  int y = 0;      // row, from the bottom
  int block = 0;  // index of the block in its row
  int toX = 0;    // column its first cell is put down at
  friend bool operator==(const Move&, const Move&) = default;
};

// Every move the board allows: each block to each column of its free span, in the order the
// free span lists them (GetAvailableXs).
void LegalMoves(const core::Board& board, std::vector<Move>& out);

// random: uniform over the legal moves. greedy: most rows cleared by the move's own falls, then
// the lowest stack. lookahead: the same over two moves, the previewed row entering between them.
std::optional<Move> ChooseMove(BotKind bot, const core::Board& board, const std::vector<int>& nexrow, SimRng& rng);

}  // namespace qf::balance
