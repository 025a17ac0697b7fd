#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace qf {

void Slider::SetValue(float v) {
  if (!std::isfinite(v)) return;  // a NaN would poison every later comparison
  v = std::clamp(v, 0.f, 1.f);
  if (v == value_) return;
  value_ = v;
  if (std::function<void(float)> fn = onValueChanged) fn(v);
}

void Slider::SetFromPointer(Vec2 point, const ScreenRect& rect) {
  if (!interactable || rect.w <= 0) return;
  SetValue((point.x - rect.x) / rect.w);
}

void Slider::OnUiPress(Vec2 point, const ScreenRect& rect) { SetFromPointer(point, rect); }

// A slider follows the finger even when it drifts off the bar, as players expect.
void Slider::OnUiDrag(Vec2 point, const ScreenRect& rect, bool) { SetFromPointer(point, rect); }

void Slider::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0) return;
  const float rad = r.h / 2.f;
  out.RoundedRect(r.x, r.y, r.w, r.h, rad, AlphaScaled(trackColor, p.alpha));
  const float fillW = r.w * value_;
  // Below one bar-height the rounded fill would bulge past its length; it then grows as a dot.
  if (fillW > 0) {
    const float w = std::max(fillW, std::min(r.h, r.w));
    out.RoundedRect(r.x, r.y, w, r.h, rad, AlphaScaled(fillColor, p.alpha));
  }
  if (showKnob) {
    const float k = r.h * 1.6f;
    out.Ellipse(r.x + fillW - k / 2.f, r.y + r.h / 2.f - k / 2.f, k, k, AlphaScaled(knobColor, p.alpha));
  }
}

}  // namespace qf
