/*
 * Turns random draws into the plan of a row in three stages: a pattern of filled and empty cells,
 * a descriptor of gaps and block lengths, and the blocks with their columns and templates. Each
 * stage takes the form of data the one before it returns. Nothing is kept between calls: the Flash
 * streak and the gift flag come in with the context and go back in the plan, for the caller to
 * carry on. How many draws are taken depends on the values drawn, so a draw added, dropped or
 * moved shifts the ones after it.
 */
#include "core/RowGen.h"

#include <algorithm>

namespace qf::core {

namespace {


struct MarkLine {
  int blockIndex;
  int preparedRowsLeft;
  int mark;
};
constexpr MarkLine kTutorialMarks[] = {{1, 14, 1}, {2, 11, 2}, {2, 9, 4}, {1, 7, 3}, {0, 6, 5}, {2, 4, 6}};

int ListOfLength(int len) { return len >= 1 && len <= 3 ? len - 1 : 3; }

// Brings a pattern within the bounds: gaps opened from the right, cells filled from the left.
void TrimInto(RowCells& cells, int fewestFilled, int mostFilled) {
  // With fewestFilled at most mostFilled, only one of the two loops changes anything. For bounds
  // of 4 to 6 filled cells, a full pattern of 8 loses cells 7 and 6.
  for (int c = kBoardWidth - 1; c >= 0 && sumblock(cells) > mostFilled; --c) cells[static_cast<std::size_t>(c)] = 0;
  for (int c = 0; c < kBoardWidth && sumblock(cells) < fewestFilled; ++c) cells[static_cast<std::size_t>(c)] = 1;
}

}  // namespace

GapBounds GapBoundsFor(int baselevelscore) {
  if (baselevelscore <= 19) return {2, 4};
  if (baselevelscore <= 39) return {1, 4};
  if (baselevelscore <= 49) return {1, 3};
  if (baselevelscore <= 59) return {1, 2};
  return {1, 1};
}

RowCells RandomCreateLine(DrawRef draw) {
  RowCells cells{};
  for (auto& c : cells) c = draw(0, 100) >= kFilledFrom ? 1 : 0;
  return cells;
}

int sumblock(const RowCells& blocks) {
  int s = 0;
  for (int b : blocks) s += b;
  return s;
}

LastRow createLastRow(int baselevelscore, DrawRef draw, int lineblockwidth) {
  LastRow out;
  out.cells = RandomCreateLine(draw);
  out.bounds = GapBoundsFor(baselevelscore);
  const int mostFilled = lineblockwidth - out.bounds.minblankblock;
  const int fewestFilled = lineblockwidth - out.bounds.maxblankblock;
  const auto acceptable = [&] { return sumblock(out.cells) <= mostFilled && sumblock(out.cells) >= fewestFilled; };
  // The count starts at 1 because the first pattern is already drawn above. A bad pattern is
  // redrawn whole, not repaired, until the cap ends the loop.
  for (int draws = 1; !acceptable(); ++draws) {
    if (draws >= kMaxPatternDraws) {
      TrimInto(out.cells, fewestFilled, mostFilled);
      out.forced = true;
      break;
    }
    out.cells = RandomCreateLine(draw);
  }
  return out;
}

std::vector<int> generateList(int blockcount, int baselevelscore, DrawRef draw) {
  std::vector<int> lengths;
  int sum = 0;
  while (sum < blockcount) {
    const int r = blockcount - sum;
    int next;
    if (r <= 3) {
      next = std::clamp(draw(1, r + 1), 1, r);  // a source out of its range must not stall the cut
    } else {
      // A difficulty of 45 gives b = 40: d below 45 cuts a 4, 45 to 89 a 3, and 90 to 100 a 1 or
      // 2. From b = 50 the second limit is 105, so the short lengths come only from the last 3
      // cells.
      const int b = baselevelscore / 10 * 10;
      const int d = draw(0, 101);
      if (d < b + 5)
        next = 4;
      else if (d < b + b / 2 + 30)
        next = 3;
      else
        next = std::clamp(draw(1, 3), 1, 2);
    }
    lengths.push_back(next);
    sum += next;
  }
  return lengths;
}

std::vector<int> blocktransform(const RowCells& blocks, int baselevelscore, DrawRef draw) {
  std::vector<int> row;
  std::size_t i = 0;
  while (i < blocks.size()) {
    if (blocks[i] == 0) {
      row.push_back(0);
      ++i;
      continue;
    }
    std::size_t run = 0;
    while (i + run < blocks.size() && blocks[i + run] != 0) ++run;
    for (int len : generateList(static_cast<int>(run), baselevelscore, draw)) row.push_back(len);
    i += run;
  }
  return row;
}

int TutorialMark(int blockIndex, int preparedRowsLeft) {
  int mark = 0;
  for (const MarkLine& m : kTutorialMarks)
    if (m.blockIndex == blockIndex && m.preparedRowsLeft == preparedRowsLeft) mark = m.mark;
  return mark;
}

bool isdisplaygift(bool giftOnBoard, int rowCount, int& displaygift, DrawRef draw) {
  if (giftOnBoard) return false;  // at most one gift on the board
  // Drawn before the other conditions are tested, so the row count and an earlier grant do not
  // change how many draws are used.
  const int d = draw(0, 100);
  if (rowCount == kGiftRows && d >= kFilledFrom && displaygift == 0) {
    displaygift = 1;
    return true;
  }
  return false;
}

RowPlan lastrowgenerator(const std::vector<int>& rowblocks, const RowTemplates& templates, const RowContext& board,
                         DrawRef draw) {
  RowPlan plan;
  plan.movenotcancelblock = board.movenotcancelblock;
  plan.displaygift = board.displaygift;
  const int g = draw(0, 100);
  int c = 0;
  int i = 0;
  for (int v : rowblocks) {
    // Counts columns from 1, while a block's entry stands for several cells, hence the v - 1 added
    // at the end. {2, 0, 3} puts its blocks at columns 0 and 3.
    ++c;
    if (v == 0) continue;
    PlannedBlock block;
    block.column = c - 1;
    block.len = v;
    const int r = draw(0, 100);
    // The streak is read from the plan, which a Flash block sets to 0, so a row gets at most one
    // Flash block.
    const bool normal = r >= kFlashBelow || plan.movenotcancelblock < 2 || board.isNeedtutorial;
    if (normal) {
      const int count = templates.normal[static_cast<std::size_t>(ListOfLength(v))];
      if (count > 0) block.templateIndex = draw(0, count);
      if (g <= kGiftAtMost && isdisplaygift(board.giftOnBoard, board.rowCount, plan.displaygift, draw)) block.gift = true;
      if (board.isNeedtutorial) block.tutorialMark = TutorialMark(i, board.preparedRowsLeft);
    } else {
      block.flash = true;
      if (v >= 1 && v <= templates.flash) block.templateIndex = v - 1;
      plan.movenotcancelblock = 0;
    }
    plan.blocks.push_back(block);
    c += v - 1;
    ++i;
  }
  return plan;
}

}  // namespace qf::core
