/*
 * Turns queued pointer events into button state and into press and release calls on one target.
 * Process applies the events in order, offering a press to the interface handler first and then to
 * the colliders in the world, and remembers which side took it so that the release goes the same
 * way.
 */
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"

namespace qf {

// Defined beside the engine's other calls into component hooks.
void DispatchPointer(GameObject& target, bool down);

namespace {
double SaneCoordinate(double v) {
  // Clamping lets NaN through, since every comparison with it is false, so it is caught first.
  if (std::isnan(v)) return 0;
  return std::clamp(v, -kPointerWorldLimit, kPointerWorldLimit);
}
}  // namespace

Vec2 SaneWorldPoint(double x, double y) {
  return {static_cast<float>(SaneCoordinate(x)), static_cast<float>(SaneCoordinate(y))};
}

Camera* Input::MainCamera() const { return engine_->FindObjectOfType<Camera>(); }

Vec2 Input::PointerWorld() const {
  const Camera* cam = MainCamera();
  const Vec2 world = cam ? cam->ScreenToWorld(position_) : position_;
  return SaneWorldPoint(world.x, world.y);
}

void Input::Process() {
  downThisFrame_ = false;
  upThisFrame_ = false;
  std::vector<PointerEvent> events;
  // The queue is emptied before any handler runs, so an event queued by a handler waits for the
  // next Process.
  events.swap(queue_);
  for (const PointerEvent& e : events) {
    position_ = e.screen;
    switch (e.phase) {
      case PointerPhase::Down:
        held_ = true;
        downThisFrame_ = true;
        pressedByInterface_ = ui_ && ui_(e);
        if (!pressedByInterface_) PressWorld();
        break;
      case PointerPhase::Move:
        if (ui_ && pressedByInterface_) ui_(e);
        break;
      case PointerPhase::Up:
        held_ = false;
        upThisFrame_ = true;
        if (pressedByInterface_) {
          if (ui_) ui_(e);
          pressedByInterface_ = false;
        } else {
          ReleaseWorld();
        }
        break;
    }
  }
}

void Input::PressWorld() {
  pressedObject_ = 0;
  const Vec2 world = PointerWorld();
  BoxCollider2D* best = nullptr;
  for (BoxCollider2D* c : engine_->FindObjectsOfType<BoxCollider2D>()) {
    if (!c->isActiveAndEnabled() || !c->Contains(world)) continue;
    // Only a strictly higher order replaces the current best: of orders 2, 5, 5 the first 5 wins.
    if (!best || c->order > best->order) best = c;
  }
  if (!best) return;
  pressedObject_ = best->gameObject().id();
  DispatchPointer(best->gameObject(), true);
}

void Input::ReleaseWorld() {
  // The target is kept as an id and looked up again, because it may have been destroyed since the
  // press.
  GameObject* target = engine_->FindById(pressedObject_);
  pressedObject_ = 0;
  if (target && !target->destroyRequested()) DispatchPointer(*target, false);
}

}  // namespace qf
