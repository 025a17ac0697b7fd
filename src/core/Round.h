#pragma once
// A whole round as plain functions on plain data: the turn cycle of the board (falls, clears
// and the rows that drop, the owed row and its rise, the refill to MinRows, score, combo,
// level, difficulty, the end of the round), in the order the board's pollers, routines and
// tween completions take those steps, without any of their waiting. What the board draws, it
// draws here in the same order from the caller's source, so the same draws give the same round.
#include <cstdint>
#include <vector>

#include "core/Board.h"
#include "core/Draw.h"
#include "core/Mode.h"
#include "core/PowerGauge.h"

namespace qf::core {

// What a round's rules read of the scene's settings.
struct RoundRules {
  Mode mode = Mode::Classic;
  int basescore = 8;
  int moveLimit = 30;                 // Move
  std::int64_t rushTicks = 0;         // Rush: the countdown, 100 ns ticks
  PowerGauge gauge;                   // capacity and steps; the charge starts at 0
  int normalTemplates = 5;            // block1 ... block4 entries per length (one per colour)
  int flashTemplates = 4;             // flashBlock, by length - 1
  // How long the board takes over a turn's steps, for the Rush countdown; the game's fixed
  // delays (see TurnSeconds). Off, a turn takes no time at all.
  bool timedTurns = true;
};

enum class RoundEnd { Playing, Stack, Moves, Time };
const char* RoundEndName(RoundEnd e);

// Counts a balance study wants and the board does not keep.
struct RoundStats {
  int rowsCleared = 0;      // full rows
  int bestCombo = 0;        // highest cancelLine reached
  int rowsMade = 0;         // rows that entered the board
  int blocksMade = 0;
  int flashBlocks = 0;      // Flash blocks that entered the board
  int flashChances = 0;     // block draws that could have been Flash (the streak was 2 or more)
  int flashFired = 0;       // Flash blasts
  int giftRows = 0;         // rows that entered carrying a gift
  double giftExpected = 0;  // the chance of a gift summed over the rows that entered
  int rvOffers = 0;         // cleared gift blocks that offered their reward
  int resurrections = 0;
  int levelUps = 0;
  int propsUsed = 0;        // props fired and gauges spent
};

struct RoundState {
  Board board;
  std::vector<int> nexrow;
  int MinRows = 3;
  int baselevelscore = 0;
  int totalscore = 0;
  int level = 1;
  int displaygift = 0;
  bool rvdisplay = false;
  bool userTrige = false;
  int cancelLine = 0;
  int movenotcancelblock = 0;
  bool iscancel = false;
  bool isGameOver = false;
  int shapeCount = 0;
  int comboCount = 0;
  int gameOverCount = 0;
  PowerGauge gauge;
  int move = 0;                   // Move: moves made
  std::int64_t elapsedTicks = 0;  // Rush: time since the countdown started
  RoundEnd end = RoundEnd::Playing;
  double turnSeconds = 0;         // what the last turn took on the board's clock
  int turnLowRows = 0;            // the fewest rows the last turn's clears left, before any refill
  RoundStats stats;
};

// A round's start on a fresh board: the first row previewed and entered, the board filled.
RoundState StartRound(const RoundRules& rules, DrawRef draw);

// One committed move: the block at index `block` of row `y` put down at column `toX` (a column
// GetAvailableXs allows), and its whole turn. In Rush `thinkTicks` pass first; a countdown run
// out by then ends the round without the move.
enum class MoveResult { Played, TimeUp, Refused };  // Refused: the round is over or the move illegal
MoveResult PlayMove(RoundState& s, const RoundRules& rules, int y, int block, int toX, std::int64_t thinkTicks, DrawRef draw);

// Rush: the countdown's whole seconds left (GetTimeLeft), and whether it has run out.
int TimeLeftSeconds(const RoundState& s, const RoundRules& rules);
bool TimeRunOut(const RoundState& s, const RoundRules& rules);

// A resurrection after the stack reached the top in Classic: the board is gone, the round goes
// on from an empty board at a raised difficulty.
void reActiveGame(RoundState& s, const RoundRules& rules, DrawRef draw);

// The FengHuoLun prop fired at the block at `index` of row `y`: its blast pattern leaves, every
// cell scoring `level`, and the board settles as after any prop (no owed row). Answers the cells
// taken; 0 and no change when the round is over or there is no such block.
int FengHuoLun(RoundState& s, const RoundRules& rules, int y, int index, DrawRef draw);
// The cells FengHuoLun would take at that block, without taking them.
int FengHuoLunCells(const Board& board, int y, int index);

// The HuoJianQiang prop at the block at `index` of row `y`: it splits into blocks of length 1 of
// its colour (a gift does not survive the split), and the board settles as after any prop.
bool HuoJianQiang(RoundState& s, const RoundRules& rules, int y, int index, DrawRef draw);
// The HunTianLing prop with its colour: every block of that colour leaves, scoring nothing, and
// the board settles as after any prop. Answers the blocks taken.
int HunTianLing(RoundState& s, const RoundRules& rules, ShapeColor color, DrawRef draw);

// The full gauge's clearing (Boom): every cell scores `level`, the board starts again.
bool Boom(RoundState& s, const RoundRules& rules, DrawRef draw);

// The part of a turn that draws nothing: the move, then falls and clears until the board would
// wait for its owed row. For bots weighing a move; `rowsCleared` counts full rows.
struct Settled {
  Board board;
  int rowsCleared = 0;
};
Settled SettleMove(const Board& board, int y, int block, int toX);
// The same for a board as it stands (after a prop, or a row entering): falls and clears until
// nothing moves.
Settled SettleBoard(Board board);

}  // namespace qf::core
