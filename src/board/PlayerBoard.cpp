// The board model: rebuilding the records from the hierarchy, gravity, and landing.
#include <string>

#include "board/Marks.h"
#include "board/Player.h"
#include "board/Shape.h"
#include "core/FreeSpan.h"
#include "core/Gravity.h"
#include "data/SceneContract.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"

namespace qf {

// Works on the scene hierarchy: rows are the children of map, blocks are the row children that
// carry a Shape, and rounded positions give heights and columns. ResetMapDict renames rows and
// blocks after where they stand, feeds their records to the solver, keeps the resulting mapdict
// and starts a tween for each block whose target differs from its height. When such a tween ends,
// Updateblockparent hangs the block under the row at its new height. Until then the block is still
// a child of the row it is leaving, so code that reads the hierarchy during a fall sees the old
// arrangement.
int Player::RowY(const GameObject* row) { return RoundHalfEven(row->position().y); }
int Player::BlockX(const GameObject* block) { return RoundHalfEven(block->position().x); }

// An object without a Shape has length 0, so it adds nothing where lengths are summed.
int Player::LenOf(const GameObject* block) const {
  const Shape* s = block->GetComponent<Shape>();
  return s ? s->len : 0;
}

bool Player::GiftActive(const GameObject* block) const {
  const Shape* s = block->GetComponent<Shape>();
  // A Flash block never counts as carrying a gift, even if its "gift" child is switched on.
  if (!s || s->color == ShapeColor::Flash) return false;
  const GameObject* gift = block->FindChild("gift");
  return gift && gift->activeSelf();
}

// Returns a snapshot of raw pointers in child order, which need not be height order. Callers move
// rows and blocks to other parents while looping, which is why they walk this copy and not the
// live child list.
std::vector<GameObject*> Player::Rows() const {
  std::vector<GameObject*> rows;
  if (!map) return rows;
  rows.reserve(static_cast<std::size_t>(map->childCount()));
  for (const auto& r : map->children()) rows.push_back(r.get());
  return rows;
}

// Children without a Shape are filtered out, so callers may use the Shape of a returned block
// without a null check.
std::vector<GameObject*> Player::BlocksOf(const GameObject* row) const {
  std::vector<GameObject*> blocks;
  for (const auto& b : row->children())
    if (b->GetComponent<Shape>()) blocks.push_back(b.get());
  return blocks;
}

int Player::rowCount() const { return map ? map->childCount() : 0; }

void Player::ResetMapDict() {
  // The records go straight into the solver's board, rows merged by name as the mapdict merges
  // them; record k is the k-th block of the walk below, whatever row it was filed under.
  core::GravityBoard board;
  for (GameObject* row : Rows()) {
    const int y = RowY(row);
    const std::string rowName = std::to_string(y);
    // The name has to follow the height, because Boom finds its rows by it: a row standing at 3 is
    // named "3".
    if (row->name() != rowName) row->SetName(rowName);
    const int list = board.AddRow(rowName);
    for (GameObject* block : BlocksOf(row)) {
      Blockinfo rec = RecordOf(block, y);
      if (block->name() != rec.blockname) block->SetName(rec.blockname);
      board.AddRecord(list, std::move(rec));
    }
  }
  board.BlockReferer();
  mapdict = board.ToMapDict();

  // The targets are in the order in which the records were added, so the walk below must visit
  // rows and blocks exactly as the walk above did. Moving or removing a block between the two
  // would shift the targets of the blocks after it.
  const std::vector<int> targets = board.TargetRows();
  std::size_t k = 0;
  needdomoveblockcount = 0;
  for (GameObject* row : Rows()) {
    for (GameObject* block : BlocksOf(row)) {
      const int target = targets[k++];
      // A block already at its target gets no tween and is not counted as moving.
      if (target == RoundHalfEven(block->position().y)) continue;
      ++needdomoveblockcount;
      SetMoving(*block, true);
      engine().tweens().Play(tween::MoveY(*block, static_cast<float>(target), 0.3))
          .OnComplete([this, block] { Updateblockparent(block); });
    }
  }
}

namespace {
// "y_x_y", the name a block standing at column x of row y goes by. Every block is named again
// at every rebuild: short names are built in place, without the formatter's machinery.
std::string BlockName(int y, int x) {
  const std::string row = std::to_string(y);
  std::string name = row;
  name += '_';
  name += std::to_string(x);
  name += '_';
  name += row;
  return name;
}
}  // namespace

// The block must carry a Shape, which BlocksOf guarantees for its results. A block at column 2 of
// row 3 gets the name "3_2_3".
Blockinfo Player::RecordOf(const GameObject* block, int rowY) const {
  const int x = BlockX(block);
  const Shape* s = block->GetComponent<Shape>();
  return Blockinfo{rowY, x, rowY, s->len, ShapeColorName(s->color), BlockName(rowY, x), GiftActive(block)};
}

// With skipLeaving, rows and blocks whose destruction has been requested are left out. The row's y
// is its exact height, so it can be fractional during a tween, while the records inside use the
// rounded one.
std::vector<Player::RowRecords> Player::BoardRecords(bool skipLeaving) const {
  std::vector<RowRecords> rows;
  for (GameObject* row : Rows()) {
    if (skipLeaving && row->destroyRequested()) continue;
    RowRecords r;
    r.y = row->position().y;
    for (GameObject* block : BlocksOf(row))
      if (!skipLeaving || !block->destroyRequested()) r.blocks.push_back(RecordOf(block, RowY(row)));
    rows.push_back(std::move(r));
  }
  return rows;
}

std::array<int, 8> Player::listtoarray(const std::vector<Blockinfo>& row) const { return core::listtoarray(row); }

std::vector<std::pair<std::string, Blockinfo>> Player::BlockReferer() {
  core::GravityBoard board = core::GravityBoard::FromMapDict(mapdict);
  board.BlockReferer();
  mapdict = board.ToMapDict();
  return board.Records();
}

void Player::Updateblockparent(GameObject* block) {
  const int y = RoundHalfEven(block->position().y);
  const std::vector<GameObject*> rows = Rows();
  // The loop does not stop at a match: if two rows round to the same height, the one earlier in
  // child order is set last and keeps the block.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (RowY(*it) == y) block->SetParent(*it, true);
  if (const Shape* s = block->GetComponent<Shape>())
    if (SkeletonAnimation* a = s->Animation()) a->PlayOnce(clip::kDrop);
  StartCoroutine(resetBlockAma(block, 0.15f));
  SetMoving(*block, false);
}

Routine Player::resetBlockAma(GameObject* block, float latertime) {
  // The id is taken before the wait, as the pointer may no longer be valid afterwards.
  const std::uint64_t id = block->id();
  co_await Wait(latertime);
  // The block may have been cleared while it waited.
  GameObject* b = engine().FindById(id);
  if (!b) co_return;
  if (const Shape* s = b->GetComponent<Shape>())
    if (SkeletonAnimation* a = s->Animation()) a->Play(clip::kStill);
}

std::vector<core::BlockSpan> Player::SpansOf(const GameObject* row) const {
  std::vector<core::BlockSpan> spans;
  if (!row) return spans;
  for (GameObject* b : BlocksOf(row)) spans.push_back({BlockX(b), LenOf(b)});
  return spans;
}

// The spans include the block itself, which is why its own column and length are passed along.
std::vector<int> Player::GetAvailableXs(GameObject* block) const {
  return core::GetAvailableXs(SpansOf(block->parent()), BlockX(block), LenOf(block));
}

}  // namespace qf
