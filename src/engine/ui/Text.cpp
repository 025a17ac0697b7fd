/*
 * Fits the text in canvas units, then draws it in screen pixels, shadow first so that the text
 * covers it.
 */
#include "engine/ui/Text.h"

#include "engine/ui/TextFit.h"

namespace qf {

Text::Fitted Text::FitIn(float width, float height) const {
  // Without wrapping or a minimum size nothing is measured, and the text is reported as fitting.
  if (!wrap && minFontSize <= 0) return {text, fontSize, true};
  const TextFit fit = FitText(text, fontSize, minFontSize > 0 ? minFontSize : fontSize, width, height, wrap);
  Fitted out;
  for (const std::string& l : fit.lines) out.text += (out.text.empty() ? "" : "\n") + l;
  out.fontSize = fit.fontSize;
  out.fits = fit.fits;
  return out;
}

void Text::Emit(DrawList& out, const RenderContext& ctx) const {
  if (text.empty()) return;
  const UiPlacement p = Place(gameObject(), ctx);
  const ScreenRect& r = p.rect;
  if (r.w <= 0 || r.h <= 0 || p.alpha <= 0) return;
  // Dividing by the scale takes the pixel box back to the units of fontSize: 300 pixels at scale
  // 1.5 are 200 units. A scale of 0 skips the division.
  const Fitted fitted = p.scale > 0 ? FitIn(r.w / p.scale, r.h / p.scale) : Fitted{text, fontSize, true};
  const float px = fitted.fontSize * p.scale;
  const int a = static_cast<int>(align);
  if (shadowColor.a > 0)
    out.Text(r.x + shadowOffset.x * p.scale, r.y - shadowOffset.y * p.scale, r.w, r.h, fitted.text, px,
             AlphaScaled(shadowColor, p.alpha), a, bold);
  out.Text(r.x, r.y, r.w, r.h, fitted.text, px, AlphaScaled(color, p.alpha), a, bold);
}

}  // namespace qf
