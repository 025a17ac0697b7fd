#include "app/AutoPlayer.h"

#include <algorithm>
#include <array>

#include "board/Player.h"
#include "board/Shape.h"
#include "data/SceneContract.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "engine/ui/UiLayout.h"
#include "input/DragAndDrop.h"
#include "scenes/GameApp.h"

namespace qf {

namespace {
constexpr int kColumns = 8;
constexpr int kSlideFrames = 6;
// A card grows in over 0.2 s and the screen behind it may change after a press: half a second.
constexpr int kAnswerWaitFrames = 30;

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

void AutoPlayer::PlanPress(Vec2 screen) {
  pending_.push_back({PointerPhase::Down, screen});
  pending_.push_back({PointerPhase::Up, screen});
  ++answers_;
  waitFrames_ = kAnswerWaitFrames;
}

namespace {

GameObject* FirstActive(const Scene& scene, const std::string& name) {
  for (GameObject* o : scene.FindAll(name))
    if (o->activeInHierarchy()) return o;
  return nullptr;
}

// What answers a card: the pause panel's Quit, so the session goes on through the menu's Play;
// a close cross when the card has one; else its first button that can be pressed (a decline
// comes first on every two-button card), in the card's own order.
const GameObject* AnswerOf(const Scene& scene, Popup& card) {
  std::vector<Button*> buttons;
  card.gameObject().GetComponentsInChildren<Button>(buttons);
  auto usable = [](const Button* b) { return b->interactable && b->gameObject().activeInHierarchy(); };
  if (card.name() == popup::kPausePanel)
    for (const Button* b : buttons)
      if (usable(b) && b->gameObject().name() == "OnclickQuit") return &b->gameObject();
  if (const GameObject* cross = FirstActive(scene, "Close " + card.name())) return cross;
  for (const Button* b : buttons)
    if (usable(b)) return &b->gameObject();
  return nullptr;
}

}  // namespace

bool AutoPlayer::PlanAnswer(GameApp& app) {
  Engine& engine = app.engine();
  const Scene* scene = engine.scene();
  if (!scene) return false;
  const GameObject* target = nullptr;
  if (const PopupManager* popups = engine.FindObjectOfType<PopupManager>(true)) {
    const std::vector<Popup*> up = popups->shownPopups();
    // The topmost card that stops play, once it has fully come up; short notices pass by.
    for (auto it = up.rbegin(); it != up.rend() && !target; ++it)
      if ((*it)->modal) {
        if ((*it)->state() != PopupState::Shown) return true;  // in the way, not yet to be pressed
        target = AnswerOf(*scene, **it);
        if (!target) return true;
      }
  }
  // The menu: the next round.
  if (!target && !app.game().player) target = FirstActive(*scene, "Play");
  if (!target) return false;
  PlanPress(Place(*target, InterfaceRenderContext(engine)).rect.Center());
  return true;
}

void AutoPlayer::Step(GameApp& app) {
  if (waitFrames_ > 0) {
    --waitFrames_;
    return;
  }
  if (pending_.empty()) {
    // A card in front of the board takes every press: it is answered before any move.
    if (!PlanAnswer(app)) PlanMove(app);
    if (pending_.empty()) return;
  }
  app.engine().input().Queue(pending_.front());
  pending_.erase(pending_.begin());
}

}  // namespace qf
