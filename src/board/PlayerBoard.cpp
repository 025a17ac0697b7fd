// The board model: rebuilding the records from the hierarchy, gravity, and landing.
#include <string>
#include <string_view>
#include <unordered_map>

#include <fmt/format.h>

#include "board/Marks.h"
#include "board/Player.h"
#include "engine/Engine.h"
#include "engine/SkeletonAnimation.h"
#include "board/Shape.h"
#include "data/SceneContract.h"

namespace qf {

int Player::RowY(const GameObject* row) { return RoundHalfEven(row->position().y); }
int Player::BlockX(const GameObject* block) { return RoundHalfEven(block->position().x); }

int Player::LenOf(const GameObject* block) const {
  const Shape* s = block->GetComponent<Shape>();
  return s ? s->len : 0;
}

bool Player::GiftActive(const GameObject* block) const {
  const Shape* s = block->GetComponent<Shape>();
  if (!s || s->color == ShapeColor::Flash) return false;
  const GameObject* gift = block->FindChild("gift");
  return gift && gift->activeSelf();
}

std::vector<GameObject*> Player::Rows() const {
  std::vector<GameObject*> rows;
  if (!map) return rows;
  rows.reserve(static_cast<std::size_t>(map->childCount()));
  for (const auto& r : map->children()) rows.push_back(r.get());
  return rows;
}

std::vector<GameObject*> Player::BlocksOf(const GameObject* row) const {
  std::vector<GameObject*> blocks;
  for (const auto& b : row->children())
    if (b->GetComponent<Shape>()) blocks.push_back(b.get());
  return blocks;
}

int Player::rowCount() const { return map ? map->childCount() : 0; }

void Player::ResetMapDict() {
  mapdict.Clear();
  for (GameObject* row : Rows()) {
    const int y = RowY(row);
    const std::string rowName = std::to_string(y);
    row->SetName(rowName);
    MapDict::Row& list = mapdict.GetOrAdd(rowName);
    for (GameObject* block : BlocksOf(row)) {
      const int x = BlockX(block);
      std::string name = fmt::format("{}_{}_{}", y, x, y);
      block->SetName(name);
      const Shape* s = block->GetComponent<Shape>();
      list.push_back(Blockinfo{y, x, y, s->len, ShapeColorName(s->color), std::move(name), GiftActive(block)});
    }
  }

  const auto targets = BlockReferer();
  std::unordered_map<std::string_view, const Blockinfo*> byName;
  byName.reserve(targets.size());
  for (const auto& [name, info] : targets) byName[name] = &info;  // names are unique at rest
  needdomoveblockcount = 0;
  for (GameObject* row : Rows()) {
    for (GameObject* block : BlocksOf(row)) {
      const auto found = byName.find(block->name());
      const Blockinfo* rec = found == byName.end() ? nullptr : found->second;
      if (!rec || rec->blocky == RoundHalfEven(block->position().y)) continue;
      ++needdomoveblockcount;
      SetMoving(*block, true);
      engine().tweens().Play(tween::MoveY(*block, static_cast<float>(rec->blocky), 0.3))
          .OnComplete([this, block] { Updateblockparent(block); });
    }
  }
}

std::array<int, 8> Player::listtoarray(const std::vector<Blockinfo>& row) const {
  std::array<int, 8> cells{};
  for (const auto& b : row)
    for (int c = b.blockx; c < b.blockx + b.lenth; ++c)
      if (c >= 0 && c < 8) cells[static_cast<std::size_t>(c)] = 1;
  return cells;
}

std::vector<std::pair<std::string, Blockinfo>> Player::BlockReferer() {
  // Ten sweeps: a block falls at most one row per sweep, and the board is ten rows high.
  for (int sweep = 0; sweep < 10; ++sweep) {
    for (std::size_t m = 1; m < mapdict.size(); ++m) {
      MapDict::Row* lower = mapdict.Find(std::to_string(m - 1));
      MapDict::Row* upper = mapdict.Find(std::to_string(m));
      if (!lower || !upper) continue;  // rows are named 0 ... n-1 on a board at rest
      const std::array<int, 8> occupied = listtoarray(*lower);
      std::vector<Blockinfo> falling;
      for (const auto& rec : *upper) {
        bool free = true;
        for (int c = rec.blockx; c < rec.blockx + rec.lenth; ++c)
          if (c < 0 || c >= 8 || occupied[static_cast<std::size_t>(c)]) free = false;
        if (free) {
          Blockinfo copy = rec;
          copy.blocky = static_cast<int>(m) - 1;
          falling.push_back(std::move(copy));
        }
      }
      for (auto& copy : falling) {
        const std::string name = copy.blockname;
        lower->push_back(std::move(copy));
        for (auto it = upper->begin(); it != upper->end(); ++it) {
          if (it->blockname == name) {
            upper->erase(it);
            break;
          }
        }
      }
    }
  }
  std::vector<std::pair<std::string, Blockinfo>> result;
  for (const auto& [key, list] : mapdict.entries())
    for (const auto& rec : list) result.emplace_back(rec.blockname, rec);
  return result;
}

void Player::Updateblockparent(GameObject* block) {
  const int y = RoundHalfEven(block->position().y);
  const std::vector<GameObject*> rows = Rows();
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (RowY(*it) == y) block->SetParent(*it, true);
  if (const Shape* s = block->GetComponent<Shape>())
    if (SkeletonAnimation* a = s->Animation()) a->PlayOnce(clip::kDrop);
  StartCoroutine(resetBlockAma(block, 0.15f));
  SetMoving(*block, false);
}

Routine Player::resetBlockAma(GameObject* block, float latertime) {
  const std::uint64_t id = block->id();
  co_await Wait(latertime);
  // The block may have been cleared while it waited.
  GameObject* b = engine().FindById(id);
  if (!b) co_return;
  if (const Shape* s = b->GetComponent<Shape>())
    if (SkeletonAnimation* a = s->Animation()) a->Play(clip::kStill);
}

std::vector<int> Player::GetAvailableXs(GameObject* block) const {
  std::array<int, 8> cells{};
  if (GameObject* row = block->parent())
    for (GameObject* b : BlocksOf(row))
      for (int c = BlockX(b); c < BlockX(b) + LenOf(b); ++c)
        if (c >= 0 && c < 8) cells[static_cast<std::size_t>(c)] = 1;
  const int a = BlockX(block);
  const int len = LenOf(block);
  std::vector<int> result;
  for (int i = a - 1; i >= 0 && !cells[static_cast<std::size_t>(i)]; --i) result.push_back(i);
  for (int k = 1;; ++k) {
    const int cell = a + len + k - 1;
    if (cell > 7 || cells[static_cast<std::size_t>(cell)]) break;
    result.push_back(a + k);
  }
  return result;
}

}  // namespace qf
