#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Popup.h"
#include "engine/ui/TextFit.h"

namespace qf {

namespace {

ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
  const float l = std::max(a.x, b.x), t = std::max(a.y, b.y);
  const float r = std::min(a.x + a.w, b.x + b.w), btm = std::min(a.y + a.h, b.y + b.h);
  return {l, t, std::max(0.f, r - l), std::max(0.f, btm - t)};
}

// The card of the popup the text sits on, if it sits on one.
const GameObject* CardAbove(const GameObject& element) {
  for (const GameObject* o = element.parent(); o; o = o->parent()) {
    const Popup* p = o->GetComponent<Popup>();
    if (!p || !p->card) continue;
    for (const GameObject* up = &element; up; up = up->parent())
      if (up == p->card) return p->card;
    return nullptr;
  }
  return nullptr;
}

}  // namespace

Text::Fitted Text::FitIn(float width, float height) const {
  FitKey key{text, fontSize, minFontSize, width, height, wrap};
  if (hasLastFit_ && key == lastKey_) return lastFit_;
  const float floor = minFontSize > 0 ? minFontSize : fontSize * kTextShrinkFloor;
  const TextFit fit = FitText(text, fontSize, floor, width, height, wrap);
  Fitted out;
  for (const std::string& l : fit.lines) out.text += (out.text.empty() ? "" : "\n") + l;
  out.fontSize = fit.fontSize;
  out.fits = fit.fits;
  lastKey_ = std::move(key);
  lastFit_ = out;
  hasLastFit_ = true;
  return out;
}

Text::Laid Text::Layout(const RenderContext& ctx) const {
  Laid laid;
  const UiPlacement p = Place(gameObject(), ctx);
  laid.alpha = p.alpha;
  laid.scale = p.scale;
  laid.box = p.rect;
  if (const GameObject* card = CardAbove(gameObject())) laid.box = Intersect(laid.box, Place(*card, ctx).rect);
  // A box wider or taller than the picture is cut to it. One that only passes partly off the
  // edge (a page sliding in) keeps its size, so its words do not reflow as it moves.
  if (laid.box.w > ctx.screenWidth || laid.box.h > ctx.screenHeight)
    laid.box = Intersect(laid.box, {0, 0, ctx.screenWidth, ctx.screenHeight});
  if (text.empty() || laid.box.w <= 0 || laid.box.h <= 0 || p.scale <= 0) {
    laid.glyphs = {laid.box.x + laid.box.w / 2, laid.box.y + laid.box.h / 2, 0, 0};
    return laid;
  }
  laid.fitted = FitIn(laid.box.w / p.scale, laid.box.h / p.scale);
  laid.fontPx = laid.fitted.fontSize * p.scale;
  // The painter stacks the lines one line skip apart and centres the block in the box's height.
  float widest = 0;
  int lines = 0;
  std::size_t from = 0;
  for (;;) {
    const std::size_t nl = laid.fitted.text.find('\n', from);
    widest = std::max(widest, EstimateTextWidth(laid.fitted.text.substr(from, nl - from)));
    ++lines;
    if (nl == std::string::npos) break;
    from = nl + 1;
  }
  const float w = widest * laid.fontPx;
  const float h = laid.fontPx * (kTextLineSpacing * static_cast<float>(lines - 1) + 1.f);
  const ScreenRect& b = laid.box;
  const float x = align == TextAlign::Left ? b.x : align == TextAlign::Right ? b.x + b.w - w : b.x + (b.w - w) / 2;
  laid.glyphs = {x, b.y + (b.h - h) / 2, w, h};
  return laid;
}

void Text::Emit(DrawList& out, const RenderContext& ctx) const {
  if (text.empty()) return;
  const Laid laid = Layout(ctx);
  const ScreenRect& r = laid.box;
  if (r.w <= 0 || r.h <= 0 || laid.alpha <= 0 || laid.fontPx <= 0) return;
  const int a = static_cast<int>(align);
  if (shadowColor.a > 0)
    out.Text(r.x + shadowOffset.x * laid.scale, r.y - shadowOffset.y * laid.scale, r.w, r.h, laid.fitted.text,
             laid.fontPx, AlphaScaled(shadowColor, laid.alpha), a, bold);
  out.Text(r.x, r.y, r.w, r.h, laid.fitted.text, laid.fontPx, AlphaScaled(color, laid.alpha), a, bold);
}

}  // namespace qf
