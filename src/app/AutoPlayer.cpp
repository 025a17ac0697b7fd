/*
 * Turns an idle board into a drag that is played back one pointer event per frame. Step plans a
 * move only when the queue of events is empty, then hands the front event to the app's input.
 * PlanMove reads the block objects under the map, lists the slides that the free columns allow and
 * picks one with the seeded generator. A drag is eight events (down, six moves, up), so the board
 * is not read again until all eight are gone.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <array>

#include "board/Player.h"
#include "engine/Camera.h"
#include "input/DragAndDrop.h"
#include "board/Shape.h"
#include "scenes/GameApp.h"

namespace qf {

namespace {
constexpr int kColumns = 8;
constexpr int kSlideFrames = 6;

struct Move {
  Vec2 from, to;  // world points
};
}  // namespace

// Zero would map to itself for ever, which is why the constructor turns seed 0 into 1.
std::uint32_t AutoPlayer::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

bool AutoPlayer::PlanMove(GameApp& app) {
  const Player* p = app.game().player;
  if (!p || !p->map || p->isGameOver || !p->IsIdle()) return false;
  const Camera* cam = app.engine().input().MainCamera();
  if (!cam) return false;

  std::vector<Move> moves;
  for (const auto& row : p->map->children()) {
    std::array<bool, kColumns> used{};
    struct B {
      int x, len;
    };
    std::vector<B> blocks;
    for (const auto& b : row->children()) {
      const Shape* s = b->GetComponent<Shape>();
      if (!s || b->destroyRequested()) continue;
      const int x = RoundHalfEven(b->position().x);
      blocks.push_back({x, s->len});
      for (int c = x; c < x + s->len && c < kColumns; ++c)
        if (c >= 0) used[static_cast<std::size_t>(c)] = true;
    }
    const float y = static_cast<float>(RoundHalfEven(row->position().y)) + 0.5f;
    for (const B& b : blocks) {
      // Widen the range one free column at a time. A block at 2 of length 3, with columns 5 and 6
      // free and 7 taken, gets right = 4, so 3 and 4 become targets.
      int left = b.x, right = b.x;
      while (left > 0 && !used[static_cast<std::size_t>(left - 1)]) --left;
      while (right + b.len < kColumns && !used[static_cast<std::size_t>(right + b.len)]) ++right;
      const float centre = static_cast<float>(b.x) + static_cast<float>(b.len) / 2.f;
      for (int to = left; to <= right; ++to)
        if (to != b.x) moves.push_back({{centre, y}, {centre + static_cast<float>(to - b.x), y}});
    }
  }
  if (moves.empty()) return false;
  const Move m = moves[Next() % moves.size()];
  const Vec2 a = cam->WorldToScreen(m.from), b = cam->WorldToScreen(m.to);
  pending_.push_back({PointerPhase::Down, a});
  for (int i = 1; i <= kSlideFrames; ++i) {
    const float t = static_cast<float>(i) / kSlideFrames;
    pending_.push_back({PointerPhase::Move, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}});
  }
  pending_.push_back({PointerPhase::Up, b});
  ++moves_;
  return true;
}

void AutoPlayer::Step(GameApp& app) {
  if (pending_.empty() && !PlanMove(app)) return;
  app.engine().input().Queue(pending_.front());
  pending_.erase(pending_.begin());
}

}  // namespace qf
