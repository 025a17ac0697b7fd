/*
 * Flips its state on a release inside the element and draws the pill and knob straight from that
 * state.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace qf {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  // The state is stored first, so a handler reads the new value; calling a copy lets the handler
  // replace onValueChanged while it runs.
  if (std::function<void(bool)> fn = onValueChanged) fn(on);
}

void Toggle::OnUiRelease(Vec2, const ScreenRect&, bool inside) {
  if (inside && interactable && isActiveAndEnabled()) SetIsOn(!isOn_);
}

void Toggle::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0) return;
  const float alpha = p.alpha * (interactable ? 1.f : 0.45f);
  out.RoundedRect(r.x, r.y, r.w, r.h, r.h / 2.f, AlphaScaled(isOn_ ? onColor : offColor, alpha));
  const float margin = r.h * 0.1f;
  const float knob = r.h - 2 * margin;
  // At 100 by 50 the margin is 5 and the knob 40, so it sits 5 from the left when off and 55 when
  // on.
  const float kx = isOn_ ? r.x + r.w - margin - knob : r.x + margin;
  out.Ellipse(kx, r.y + margin, knob, knob, AlphaScaled(knobColor, alpha));
}

}  // namespace qf
