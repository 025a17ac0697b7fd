// Row generation: a cell pattern within the gap bounds, its runs cut into blocks, the blocks
// made from the theme's templates, and the preview of the row after it.
#include <fmt/format.h>

#include "board/Marks.h"
#include "board/Player.h"
#include "board/Shape.h"
#include "core/RowGen.h"
#include "engine/Engine.h"
#include "engine/Random.h"

namespace qf {

// Describes a row as a list in which 0 is one empty cell and any other number is the length of a
// block. gennextrow keeps the upcoming row in nexrow, and lastrowgenerator turns such a list into
// scene objects, lifts the rows on the board and then prepares the next row with its preview. The
// random choices are made by the core functions, while this code passes state in and stores what
// comes back. The finished row is returned outside map, and the caller must attach it.
int Player::randomNum(int mins, int maxs) {
  return SeededDraw(randomintspeed, engine().LocalNowTicks(), mins, maxs);
}

void Player::gennextrow() {
  // Prepared rows are used up from the front. When they run out, random rows follow even if the
  // tutorial flag is still set.
  if (isNeedtutorial && !Tutorialrows.empty()) {
    nexrow = Tutorialrows.front();
    Tutorialrows.erase(Tutorialrows.begin());
    return;
  }
  nexrow = blocktransform(createLastRow());
}

std::array<int, 8> Player::RandomCreateLine() {
  auto draw = BoardDraw();
  return core::RandomCreateLine(draw);
}

int Player::sumblock(const std::array<int, 8>& blocks) const { return core::sumblock(blocks); }

std::array<int, 8> Player::createLastRow() {
  auto draw = BoardDraw();
  const core::LastRow row = core::createLastRow(baselevelscore, draw, lineblockwidth);
  // The gap bounds used for this draw are kept in members, and the message below reports them.
  minblankblock = row.bounds.minblankblock;
  maxblankblock = row.bounds.maxblankblock;
  // A forced row is still returned and used; the log only records that no draw met the bounds.
  if (row.forced)
    engine().log().Error(fmt::format("no row pattern with {} to {} gaps in {} draws; the last one was trimmed",
                                     minblankblock, maxblankblock, core::kMaxPatternDraws));
  return row.cells;
}

std::vector<int> Player::blocktransform(const std::array<int, 8>& blocks) {
  auto draw = BoardDraw();
  return core::blocktransform(blocks, baselevelscore, draw);
}

std::vector<int> Player::generateList(int blockcount) {
  auto draw = BoardDraw();
  return core::generateList(blockcount, baselevelscore, draw);
}

GameObject* Player::NewRow() { return gameObject().scene()->CreateObject(); }

bool Player::GiftOnBoard() const {
  for (GameObject* row : Rows())
    for (GameObject* b : BlocksOf(row))
      if (GiftActive(b)) return true;
  return false;
}

GameObject* Player::lastrowgenerator(const std::vector<int>& rowblocks) {
  GameObject* row = NewRow();
  // The plan sees only how many templates each length has, in the order 1 to 4 and then Flash, and
  // answers with indexes into those same lists. The theme must therefore not change before the
  // blocks are made.
  const core::RowTemplates templates{{static_cast<int>(blockTheme.block1.size()), static_cast<int>(blockTheme.block2.size()),
                                      static_cast<int>(blockTheme.block3.size()), static_cast<int>(blockTheme.block4.size())},
                                     static_cast<int>(blockTheme.flashBlock.size())};
  core::RowContext context;
  context.movenotcancelblock = movenotcancelblock;
  context.isNeedtutorial = isNeedtutorial;
  context.preparedRowsLeft = static_cast<int>(Tutorialrows.size());
  context.giftOnBoard = GiftOnBoard();  // the new row is not on the board until the caller puts it there
  context.rowCount = rowCount();
  context.displaygift = displaygift;
  auto draw = BoardDraw();
  const core::RowPlan plan = core::lastrowgenerator(rowblocks, templates, context, draw);
  // These two carry over from row to row: the plan received the old values through the context,
  // and the next row starts from the new ones.
  movenotcancelblock = plan.movenotcancelblock;
  displaygift = plan.displaygift;

  for (const core::PlannedBlock& p : plan.blocks) {
    // A negative index means that no template exists for this length. Skipping the block leaves a
    // gap but keeps the other columns right, since each planned block has its own column.
    if (p.templateIndex < 0) {
      engine().log().Error(fmt::format("the theme has no {} template for length {}; the cells stay empty",
                                       p.flash ? "Flash" : "normal", p.len));
      continue;
    }
    const auto& list = p.flash ? blockTheme.flashBlock : blockTheme.BlocksOfLength(p.len);
    GameObject* block = engine().Instantiate(*list[static_cast<std::size_t>(p.templateIndex)], row);
    if (p.gift)
      if (GameObject* gift = block->FindChild("gift")) gift->SetActive(true);
    block->SetActive(true);
    block->SetLocalPosition({static_cast<float>(p.column), 0, 0});
    if (p.tutorialMark != 0) SetTutorialMark(*block, p.tutorialMark);
  }
  // The new row is not under map yet, so only the older rows rise by one. DoFinishedCreateLine is
  // called once for each of them, and on an empty board not at all.
  for (GameObject* existing : Rows()) {
    SetMoving(*existing, true);
    engine().tweens().Play(tween::MoveY(*existing, existing->position().y + 1.f, 0.3))
        .OnComplete([this, existing] { DoFinishedCreateLine(existing); });
  }
  // Must come after the plan is made: rowblocks is a reference and may be nexrow itself, as in
  // createAfterBoomtLine, and this call overwrites nexrow.
  gennextrow();
  displaynexrowtops();
  return row;
}

bool Player::isdisplaygift() {
  auto draw = BoardDraw();
  return core::isdisplaygift(GiftOnBoard(), rowCount(), displaygift, draw);
}

void Player::displaynexrowtops() {
  if (!TipsRow) return;
  for (const auto& child : TipsRow->children()) engine().Destroy(child.get());
  const Vec3 origin = TipsRow->position();
  // Tracks the column reached so far. For {1, 0, 0, 3, 1, 1} the tips stand at columns 0, 3, 6 and
  // 7, and the row ends at 8 cells.
  int a = 0;
  for (int v : nexrow) {
    if (v == 0) {
      ++a;
      continue;
    }
    if (v < 1 || v > static_cast<int>(blocktips.size())) continue;
    GameObject* tip = engine().Instantiate(*blocktips[static_cast<std::size_t>(v - 1)], TipsRow);
    tip->SetActive(true);
    // The column is used directly as x; only height and depth come from TipsRow.
    tip->SetPosition({static_cast<float>(a), origin.y, origin.z});
    a += v;
  }
}

}  // namespace qf
