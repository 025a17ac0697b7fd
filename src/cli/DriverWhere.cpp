// The driver's layout query: where an object, a block, a popup's card or one of its label slots
// is drawn, in pixels of the picture, so tests can check what a player would see.
#include <cmath>
#include <string>
#include <vector>

#include "board/Player.h"
#include "board/Shape.h"
#include "cli/Driver.h"
#include "cli/DriverSession.h"
#include "core/Rounding.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "engine/ui/Text.h"
#include "scenes/GameApp.h"

namespace qf {

namespace {

using cli::Fail;

// Upper bound for "label"; the popup's own slot count is checked after it.
constexpr int kLargestSlot = 1000;

// The rectangle is sent as x, y, width, height even when shown is false, so a caller can still
// read where a hidden thing is placed.
Json Reply(bool shown, const ScreenRect& r) {
  return Json{{"ok", true}, {"shown", shown}, {"rect", Json::array({r.x, r.y, r.w, r.h})}};
}

// A world rectangle (lower-left corner and size in cells) on the screen.
ScreenRect WorldRect(const RenderContext& ctx, Vec2 at, Vec2 size) {
  // Two opposite corners are mapped and then sorted, since the mapping may flip an axis: corners
  // at y 500 and y 440 give y 440 and height 60.
  const Vec2 a = ctx.WorldToScreen(at);
  const Vec2 b = ctx.WorldToScreen({at.x + size.x, at.y + size.y});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// World objects need a camera to be mapped, so when the interface context has none, one found in
// the scene is filled in.
RenderContext ContextOf(const Engine& e) {
  RenderContext ctx = InterfaceRenderContext(e);
  if (!ctx.camera && e.scene()) ctx.camera = e.scene()->FindObjectOfType<Camera>();
  return ctx;
}

// A text is where its glyphs are; an empty or invisible one shows nothing.
Json TextReply(const Text& t, const RenderContext& ctx, bool up) {
  const Text::Laid laid = t.Layout(ctx);
  const bool shown = up && t.gameObject().activeInHierarchy() && t.enabled() && !t.text.empty() &&
                     laid.alpha > 0 && laid.glyphs.w > 0 && laid.glyphs.h > 0;
  return Reply(shown, laid.glyphs);
}

// Whether the popup an element sits on (if any) is up: a hidden popup's objects show nothing.
bool PopupAboveIsUp(const GameObject& element, const PopupManager* manager) {
  // The walk starts at the element itself and the nearest popup decides; popups further up are not
  // asked.
  for (const GameObject* o = &element; o; o = o->parent())
    if (const Popup* p = o->GetComponent<Popup>()) {
      // With no manager to say which popups are shown, the popup's own active state stands in.
      if (!manager) return o->activeInHierarchy();
      for (const Popup* up : manager->shownPopups())
        if (up == p) return true;
      return false;
    }
  return true;
}

// Interface elements are measured through their placement; world objects by their shape, else
// their collider, else as a bare point of no size.
Json ObjectReply(const GameObject& o, const RenderContext& ctx, const PopupManager* manager) {
  const bool up = o.activeInHierarchy() && PopupAboveIsUp(o, manager);
  if (o.GetComponent<RectTransform>()) {
    // A text without characters falls through and is reported by its element's rectangle.
    if (const Text* t = o.GetComponent<Text>(); t && !t->text.empty()) return TextReply(*t, ctx, up);
    const UiPlacement p = Place(o, ctx);
    return Reply(up && p.alpha > 0 && p.rect.w > 0 && p.rect.h > 0, p.rect);
  }
  const Vec3 at = o.position();
  // A shape's position is its lower-left corner and it is one cell high: at (2, 5) with len 3 it
  // covers x 2 to 5 and y 5 to 6.
  if (const Shape* s = o.GetComponent<Shape>()) return Reply(up, WorldRect(ctx, {at.x, at.y}, {static_cast<float>(s->len), 1}));
  if (const BoxCollider2D* hit = o.GetComponent<BoxCollider2D>()) {
    const Vec3 sc = o.lossyScale();
    const Vec2 size{hit->size.x * std::fabs(sc.x), hit->size.y * std::fabs(sc.y)};
    // The offset scales with the object, and WorldRect wants a corner, not the centre. At x 4 with
    // offset 0.5, size 3 and scale 2, the centre is 5, the width 6 and the left edge 2.
    const Vec2 centre{at.x + hit->offset.x * std::fabs(sc.x), at.y + hit->offset.y * std::fabs(sc.y)};
    return Reply(up, WorldRect(ctx, {centre.x - size.x / 2, centre.y - size.y / 2}, size));
  }
  return Reply(up, WorldRect(ctx, {at.x, at.y}, {0, 0}));
}

}  // namespace

// "block", "popup" and "name" are tried in that order and the first one present decides; the
// others are then ignored.
Json Driver::Where(const Json& cmd) {
  Engine& e = app_->engine();
  if (!e.scene()) return Fail("no scene is running");
  const RenderContext ctx = ContextOf(e);
  const PopupManager* manager = e.FindObjectOfType<PopupManager>(true);

  if (cmd.contains("block")) {
    const Json& b = cmd["block"];
    if (!b.is_array() || b.size() != 2 || !b[0].is_number_integer() || !b[1].is_number_integer())
      return Fail("member 'block' must be [X,Y], two integers");
    const Player* p = app_->game().player;
    if (!p || !p->map) return Fail("no round is being played");
    const long long x = b[0].get<long long>(), y = b[1].get<long long>();
    for (const auto& row : p->map->children()) {
      // Positions are rounded to whole cells, so a row at y 2.9 answers to 3.
      if (RoundHalfEven(row->position().y) != y) continue;
      // Only the rounded position counts, not the cells a block covers: one of length 3 at x 2 is
      // found by 2, not by 3 or 4.
      for (const auto& block : row->children())
        if (block->GetComponent<Shape>() && RoundHalfEven(block->position().x) == x)
          return ObjectReply(*block, ctx, manager);
    }
    return Fail("no block has its first cell at that column and row");
  }

  if (cmd.contains("popup")) {
    auto name = cli::RequiredString(cmd, "popup");
    if (!name.ok()) return Fail(name.error());
    const Popup* found = nullptr;
    bool up = false;
    // A popup the manager shows wins over others of the same name.
    if (manager)
      if (const Popup* shown = manager->ShownPopup(name.value())) found = shown, up = true;
    // One that is not shown is still looked up, so the reply can give its place with shown false
    // instead of an error.
    if (!found)
      for (const Popup* p : e.scene()->FindObjectsOfType<Popup>(true))
        if (p->name() == name.value()) {
          found = p;
          break;
        }
    if (!found) return Fail("no popup is called '" + name.value() + "'");
    if (!manager) up = found->gameObject().activeInHierarchy();
    if (!cmd.contains("label")) {
      // The card is measured when the popup has one, else the popup's whole object.
      const GameObject& card = found->card ? *found->card : found->gameObject();
      const UiPlacement at = Place(card, ctx);
      return Reply(up && at.rect.w > 0 && at.rect.h > 0, at.rect);
    }
    auto slot = cli::IntInRange(cmd["label"], "label", 1, kLargestSlot);
    if (!slot.ok()) return Fail(slot.error());
    // Slots count from 1, so label 1 reads labelSlots[0]; a slot within the count but holding no
    // text is refused too.
    if (static_cast<std::size_t>(slot.value()) > found->labelSlots.size() || !found->labelSlots[slot.value() - 1])
      return Fail("popup '" + name.value() + "' has " + std::to_string(found->labelSlots.size()) + " label slot(s)");
    return TextReply(*found->labelSlots[static_cast<std::size_t>(slot.value() - 1)], ctx, up);
  }

  if (cmd.contains("name")) {
    auto name = cli::RequiredString(cmd, "name");
    if (!name.ok()) return Fail(name.error());
    auto picked = cli::OptIndex(cmd);
    if (!picked.ok()) return Fail(picked.error());
    const int index = picked.value();
    const std::vector<GameObject*> found = e.scene()->FindAll(name.value());
    if (found.empty()) return Fail("nothing in the scene is called '" + name.value() + "'");
    // Unlike label slots, "index" counts from 0: index 2 needs at least three objects of that
    // name.
    if (static_cast<std::size_t>(index) >= found.size())
      return Fail("only " + std::to_string(found.size()) + " object(s) in the scene are called '" + name.value() + "'");
    return ObjectReply(*found[static_cast<std::size_t>(index)], ctx, manager);
  }
  return Fail("where needs 'name', 'block' or 'popup'");
}

}  // namespace qf
