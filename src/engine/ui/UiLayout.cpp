#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"

namespace qf {

namespace {

// canvas = offset + k * local, per axis: how a subtree's own layout space maps to the canvas.
struct Affine {
  float ox = 0, oy = 0, kx = 1, ky = 1;

  // This map followed by a scale of (sx, sy) about `pivot` applied first.
  Affine ThenScaleAbout(Vec2 pivot, float sx, float sy) const {
    return {ox + kx * pivot.x * (1.f - sx), oy + ky * pivot.y * (1.f - sy), kx * sx, ky * sy};
  }
  CanvasRect Apply(const CanvasRect& r) const {
    float x = ox + kx * r.x, y = oy + ky * r.y, w = kx * r.w, h = ky * r.h;
    // A mirrored element is still a rectangle with a positive size.
    if (w < 0) x += w, w = -w;
    if (h < 0) y += h, h = -h;
    return {x, y, w, h};
  }
};

}  // namespace

ScreenRect ScreenRect::AtLeast(float minW, float minH) const {
  ScreenRect r = *this;
  if (r.w < minW) r.x -= (minW - r.w) / 2.f, r.w = minW;
  if (r.h < minH) r.y -= (minH - r.h) / 2.f, r.h = minH;
  return r;
}

CanvasRect LayoutInParent(const RectTransform& rt, const CanvasRect& parent) {
  const Vec2 mn = rt.offsetMin(), mx = rt.offsetMax();
  const float x0 = parent.x + parent.w * rt.anchorMin.x + mn.x;
  const float y0 = parent.y + parent.h * rt.anchorMin.y + mn.y;
  const float x1 = parent.x + parent.w * rt.anchorMax.x + mx.x;
  const float y1 = parent.y + parent.h * rt.anchorMax.y + mx.y;
  return {x0, y0, x1 - x0, y1 - y0};
}

UiPlacement Place(const GameObject& element, const RenderContext& ctx) {
  // The chain from the canvas (or the hierarchy's root) down to the element.
  std::vector<const GameObject*> chain;
  const CanvasScaler* scaler = nullptr;
  for (const GameObject* o = &element; o; o = o->parent()) {
    chain.push_back(o);
    if ((scaler = o->GetComponent<CanvasScaler>()) != nullptr) break;
  }
  std::reverse(chain.begin(), chain.end());

  const float canvasScale = scaler ? scaler->ScaleFactor(ctx.screenWidth, ctx.screenHeight) : ctx.canvasScale;
  const float unit = canvasScale > 0 ? canvasScale : 1.f;
  CanvasRect rect{0, 0, ctx.screenWidth / unit, ctx.screenHeight / unit};
  Affine toCanvas;
  float alpha = 1.f;

  for (const GameObject* o : chain) {
    if (const CanvasGroup* g = o->GetComponent<CanvasGroup>()) alpha *= g->alpha;
    if (o->GetComponent<CanvasScaler>()) continue;  // the canvas is the screen itself
    const RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) continue;
    rect = LayoutInParent(*rt, rect);
    const Vec2 pivot{rect.x + rect.w * rt->pivot.x, rect.y + rect.h * rt->pivot.y};
    toCanvas = toCanvas.ThenScaleAbout(pivot, o->localScale().x, o->localScale().y);
  }

  const CanvasRect c = toCanvas.Apply(rect);
  UiPlacement out;
  out.rect = {c.x * unit, ctx.screenHeight - (c.y + c.h) * unit, c.w * unit, c.h * unit};
  out.scale = unit * std::fabs(toCanvas.ky);
  out.alpha = alpha;
  return out;
}

}  // namespace qf
