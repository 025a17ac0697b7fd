/*
 * Draws up to three layers in order, fill, outline and pictogram, each skipped when its colour is
 * fully transparent.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

namespace qf {

void UiImage::Emit(DrawList& out, const RenderContext& ctx) const {
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0) return;
  // Capped at half the shorter side: a radius of 30 on a 100 by 40 box becomes 20 at scale 1.
  const float rad = std::min(radius * p.scale, std::min(r.w, r.h) / 2.f);
  if (color.a > 0) {
    // The ellipse wins over the gradient when both are set.
    if (ellipse)
      out.Ellipse(r.x, r.y, r.w, r.h, AlphaScaled(color, p.alpha));
    else if (gradient)
      out.Gradient(r.x, r.y, r.w, r.h, rad, AlphaScaled(color, p.alpha), AlphaScaled(color2, p.alpha));
    else if (rad > 0)
      out.RoundedRect(r.x, r.y, r.w, r.h, rad, AlphaScaled(color, p.alpha));
    else
      out.Rect(r.x, r.y, r.w, r.h, AlphaScaled(color, p.alpha));
  }
  if (outlineWidth > 0 && outlineColor.a > 0) {
    const float stroke = outlineWidth * p.scale;
    if (ellipse)
      out.Ellipse(r.x, r.y, r.w, r.h, AlphaScaled(outlineColor, p.alpha), stroke);
    else
      out.RoundedRect(r.x, r.y, r.w, r.h, rad, AlphaScaled(outlineColor, p.alpha), stroke);
  }
  if (symbol != Symbol::None && symbolColor.a > 0) {
    // The cap of 0.45 leaves the pictogram at least a tenth of the shorter side.
    const float inset = std::min(r.w, r.h) * std::clamp(symbolInset, 0.f, 0.45f);
    out.Glyph(r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset, symbol, AlphaScaled(symbolColor, p.alpha));
  }
}

}  // namespace qf
