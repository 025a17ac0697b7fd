#include "engine/ui/Text.h"

namespace qf {

void Text::Emit(DrawList& out, const RenderContext& ctx) const {
  if (text.empty()) return;
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0) return;
  const float px = fontSize * p.scale;
  const int a = static_cast<int>(align);
  if (shadowColor.a > 0)
    out.Text(r.x + shadowOffset.x * p.scale, r.y - shadowOffset.y * p.scale, r.w, r.h, text, px,
             AlphaScaled(shadowColor, p.alpha), a, bold);
  out.Text(r.x, r.y, r.w, r.h, text, px, AlphaScaled(color, p.alpha), a, bold);
}

}  // namespace qf
