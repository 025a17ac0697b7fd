#pragma once
// Drawing the row that enters next: a cell pattern within the difficulty's gap bounds, its
// filled runs cut into blocks, and the plan of the row's blocks (normal or Flash, template,
// gift, tutorial mark). Every draw comes from the caller's source, in the order listed here.
#include <array>
#include <vector>

#include "core/Cells.h"
#include "core/Draw.h"

namespace qf::core {

// The draws' thresholds, each out of 0 ... 99: a cell is filled at kFilledFrom or more; a row may
// carry a gift at kGiftAtMost or less, and a block is granted it at kFilledFrom or more on a
// board of exactly kGiftRows rows; a block may be Flash below kFlashBelow.
inline constexpr int kFilledFrom = 26;
inline constexpr int kGiftAtMost = 25;
inline constexpr int kFlashBelow = 40;
inline constexpr int kGiftRows = 7;

struct GapBounds {
  int minblankblock = 1;
  int maxblankblock = 3;
  friend bool operator==(const GapBounds&, const GapBounds&) = default;
};

// createLastRow's table: fewest and most gaps by difficulty. From 60 on only one gap is
// allowed, and the fewest is 1 there too (a 2 would leave no acceptable pattern).
GapBounds GapBoundsFor(int baselevelscore);

// RandomCreateLine: one draw of 0 ... 99 per cell, left to right; 26 or more fills the cell.
RowCells RandomCreateLine(DrawRef draw);

// sumblock: the filled cells of a pattern.
int sumblock(const RowCells& blocks);

struct LastRow {
  RowCells cells{};
  GapBounds bounds;
  // The source gave no acceptable pattern in kMaxPatternDraws draws (a stuck source, or a row
  // width the 8 cells cannot meet); the last pattern was trimmed into the bounds instead.
  bool forced = false;
};
inline constexpr int kMaxPatternDraws = 1000;

// createLastRow: raw patterns are drawn until the filled cells lie within
// lineblockwidth - maxblankblock ... lineblockwidth - minblankblock.
LastRow createLastRow(int baselevelscore, DrawRef draw, int lineblockwidth = kBoardWidth);

// generateList: block lengths that fill a run of `blockcount` cells. With 3 or fewer cells left
// the next length is drawn from 1 ... left; otherwise d of 0 ... 100 against the difficulty
// rounded down to tens, b: 4 when d < b + 5, 3 when d < b + b / 2 + 30, else 1 or 2 drawn.
std::vector<int> generateList(int blockcount, int baselevelscore, DrawRef draw);

// blocktransform: the row descriptor of a pattern: 0 per gap, the lengths of generateList per
// run of filled (non-zero) cells.
std::vector<int> blocktransform(const RowCells& blocks, int baselevelscore, DrawRef draw);

// The scripted first round marks one block of certain rows, by its index in the row and how many
// prepared rows are still waiting; 0 when the block carries no mark.
int TutorialMark(int blockIndex, int preparedRowsLeft);

// isdisplaygift: a gift is granted only with no gift on the board, on a board of exactly 7
// rows, with d (0 ... 99, drawn unless a gift is already on the board) of 26 or more, and once
// per turn (`displaygift`, set to 1 by a grant).
bool isdisplaygift(bool giftOnBoard, int rowCount, int& displaygift, DrawRef draw);

// How many templates the theme has for each kind of block.
struct RowTemplates {
  std::array<int, 4> normal{};  // block1 ... block4
  int flash = 0;                // flashBlock, by length - 1
};

// What lastrowgenerator reads of the board.
struct RowContext {
  int movenotcancelblock = 0;
  bool isNeedtutorial = false;
  int preparedRowsLeft = 0;  // prepared tutorial rows still waiting
  bool giftOnBoard = false;  // a normal block on the board shows its gift
  int rowCount = 0;          // rows on the board, the new one not among them
  int displaygift = 0;
};

struct PlannedBlock {
  int column = 0;
  int len = 1;
  bool flash = false;
  // Index in the template list of this length (block1 ... block4; lengths other than 1 ... 3 use
  // block4) or in flashBlock; -1 when the theme has no template for it, so no block is made.
  int templateIndex = -1;
  bool gift = false;
  int tutorialMark = 0;  // the block's local scale z is -mark when non-zero
  friend bool operator==(const PlannedBlock&, const PlannedBlock&) = default;
};

struct RowPlan {
  std::vector<PlannedBlock> blocks;
  int movenotcancelblock = 0;  // a Flash block resets the streak
  int displaygift = 0;
};

// lastrowgenerator's rules: g (0 ... 99) once for the row, gifts only if g <= 25; per block r
// (0 ... 99): normal when r >= 40, when movenotcancelblock < 2, or during the tutorial, then t
// from 0 below the size of the list it indexes and, if g <= 25, the gift decision; otherwise a
// Flash block, which resets movenotcancelblock.
RowPlan lastrowgenerator(const std::vector<int>& rowblocks, const RowTemplates& templates, const RowContext& board,
                         DrawRef draw);

}  // namespace qf::core
