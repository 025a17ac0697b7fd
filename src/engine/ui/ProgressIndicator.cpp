/*
 * Turns the fraction into a whole number of lit dots and draws the dots evenly around the largest
 * ring that fits the element's shorter side.
 */
#include "engine/ui/ProgressIndicator.h"

#include <algorithm>
#include <cmath>

namespace qf {

int ProgressIndicator::LitDots() const {
  // Converting a NaN to int is undefined, so non-finite fractions light nothing.
  if (dotCount <= 0 || !std::isfinite(fraction)) return 0;
  const float f = std::clamp(fraction, 0.f, 1.f);
  // A hair of slack so 0.5 of 12 dots lights exactly 6 despite float rounding.
  return std::min(dotCount, static_cast<int>(std::floor(f * static_cast<float>(dotCount) + 1e-4f)));
}

void ProgressIndicator::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0 || dotCount <= 0) return;
  const float side = std::min(r.w, r.h);
  const float dot = side * 0.16f;
  // Half a dot is taken off so the dots stay inside: side 100 gives dot 16 and ring 42, reaching
  // 42 + 8 = 50.
  const float ring = side / 2.f - dot / 2.f;
  const Vec2 c = r.Center();
  const int lit = LitDots();
  for (int i = 0; i < dotCount; ++i) {
    // Sine for x and minus cosine for y start at the top and run clockwise with screen y down; dot
    // 3 of 12 sits at the right.
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(dotCount);
    const float x = c.x + ring * std::sin(a), y = c.y - ring * std::cos(a);
    out.Ellipse(x - dot / 2.f, y - dot / 2.f, dot, dot, AlphaScaled(i < lit ? litColor : dimColor, p.alpha));
  }
}

}  // namespace qf
