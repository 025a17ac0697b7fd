#include "engine/ui/InterfaceInput.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Popup.h"
#include "engine/ui/UiControl.h"

namespace qf {

namespace {

struct PressState {
  std::uint64_t object = 0;  // the control's object; 0 when the interface holds no press
};

// A renderer or component as a T, through the engine's answers per class: a press looks at
// every renderer, and the language's cast would compare type names for each one that is not.
template <class T>
const T* KindOf(const Component* c) {
  return c->gameObject().As<T>(const_cast<Component*>(c));
}

UiControl* ControlOf(const GameObject& o) {
  for (const auto& c : o.components())
    if (const UiControl* u = KindOf<UiControl>(c.get())) return const_cast<UiControl*>(u);
  return nullptr;
}

// The rectangle a control answers to: its own, grown to a fair finger size.
ScreenRect HitRect(const GameObject& o, const RenderContext& ctx) {
  const UiPlacement p = Place(o, ctx);
  return p.rect.AtLeast(kMinTouchTarget * p.scale, kMinTouchTarget * p.scale);
}

bool InsideHidingPopup(const GameObject& o) {
  for (const GameObject* a = &o; a; a = a->parent())
    if (const Popup* p = a->GetComponent<Popup>(); p && p->state() == PopupState::Hiding) return true;
  return false;
}

// The topmost live, interactable control under the point, among `order` (back to front),
// optionally only inside `within`.
const Renderer* TopControl(const std::vector<const Renderer*>& order, Vec2 point, const RenderContext& ctx,
                           const GameObject* within) {
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Renderer* r = *it;
    const auto* control = KindOf<UiControl>(r);
    if (!control || !control->interactable) continue;
    const GameObject& o = r->gameObject();
    if (within && &o != within && !o.IsChildOf(within)) continue;
    if (InsideHidingPopup(o)) continue;
    if (HitRect(o, ctx).Contains(point)) return r;
  }
  return nullptr;
}

bool Press(Engine& engine, PressState& state, Vec2 point) {
  state.object = 0;
  const Scene* scene = engine.scene();
  if (!scene) return false;
  const RenderContext ctx = InterfaceRenderContext(engine);
  const std::vector<const Renderer*> order = RenderersInDrawOrder(*scene);
  const Renderer* hit = nullptr;
  bool swallowed = false;
  for (auto it = order.rbegin(); it != order.rend() && !hit && !swallowed; ++it) {
    const auto* popup = KindOf<Popup>(*it);
    if (!popup || !popup->visible()) continue;
    hit = TopControl(order, point, ctx, &popup->gameObject());
    swallowed = popup->modal;
  }
  if (!hit && !swallowed) hit = TopControl(order, point, ctx, nullptr);
  if (!hit) return swallowed;
  GameObject& o = hit->gameObject();
  state.object = o.id();
  if (UiControl* c = ControlOf(o)) c->OnUiPress(point, HitRect(o, ctx));
  return true;
}

void Follow(Engine& engine, PressState& state, Vec2 point, bool release) {
  GameObject* o = state.object ? engine.FindById(state.object) : nullptr;
  if (release) state.object = 0;
  if (!o || o->destroyRequested() || !o->activeInHierarchy()) return;
  UiControl* c = ControlOf(*o);
  if (!c) return;
  const ScreenRect rect = HitRect(*o, InterfaceRenderContext(engine));
  const bool inside = rect.Contains(point);
  if (release)
    c->OnUiRelease(point, rect, inside);
  else
    c->OnUiDrag(point, rect, inside);
}

}  // namespace

void InstallInterfaceInput(Engine& engine) {
  auto state = std::make_shared<PressState>();
  Engine* e = &engine;
  engine.input().SetInterfaceHandler([e, state](const PointerEvent& ev) {
    switch (ev.phase) {
      case PointerPhase::Down:
        return Press(*e, *state, ev.screen);
      case PointerPhase::Move:
        Follow(*e, *state, ev.screen, false);
        return true;
      case PointerPhase::Up:
        Follow(*e, *state, ev.screen, true);
        return true;
    }
    return false;
  });
}

}  // namespace qf
