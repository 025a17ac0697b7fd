#include "engine/ui/Button.h"

#include <algorithm>

namespace qf {

namespace {
// A pressed button sinks a little and darkens; a disabled one fades, so the player sees at once
// which presses will do something.
constexpr float kPressedShade = 0.8f;
constexpr float kPressedInset = 0.03f;
constexpr float kDisabledAlpha = 0.45f;
}  // namespace

void Button::OnUiPress(Vec2, const ScreenRect&) { pressed_ = interactable; }

void Button::OnUiDrag(Vec2, const ScreenRect&, bool inside) { pressed_ = interactable && inside; }

void Button::OnUiRelease(Vec2, const ScreenRect&, bool inside) {
  pressed_ = false;
  if (!inside || !interactable || !isActiveAndEnabled()) return;
  ++clicks_;
  // The handler may hide or destroy this button; copy it so it outlives that.
  if (std::function<void()> fn = onClick) fn();
}

void Button::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  ScreenRect r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0) return;
  float alpha = p.alpha * (interactable ? 1.f : kDisabledAlpha);
  Color fill = color;
  if (pressed_) {
    fill = RgbScaled(fill, kPressedShade);
    const float dx = r.w * kPressedInset, dy = r.h * kPressedInset;
    r = {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
  }
  const float rad = std::min(radius * p.scale, std::min(r.w, r.h) / 2.f);
  if (fill.a > 0) {
    if (ellipse)
      out.Ellipse(r.x, r.y, r.w, r.h, AlphaScaled(fill, alpha));
    else
      out.RoundedRect(r.x, r.y, r.w, r.h, rad, AlphaScaled(fill, alpha));
  }
  if (outlineWidth > 0 && outlineColor.a > 0) {
    if (ellipse)
      out.Ellipse(r.x, r.y, r.w, r.h, AlphaScaled(outlineColor, alpha), outlineWidth * p.scale);
    else
      out.RoundedRect(r.x, r.y, r.w, r.h, rad, AlphaScaled(outlineColor, alpha), outlineWidth * p.scale);
  }
}

}  // namespace qf
