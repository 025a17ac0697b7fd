/*
 * Recomputes the tutorial layer's scale and position from the camera and the parent's placement.
 * Fit takes the scale from a known span of rows, shifts the layer so the anchor hint meets its
 * board point, then undoes both for the sentence.
 */
#include "ui/TutorialLayerFit.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiLayout.h"
#include "ui/LayoutHelpers.h"

namespace qf {

void TutorialLayerFit::Fit() {
  RectTransform* rt = gameObject().GetComponent<RectTransform>();
  GameObject* parent = gameObject().parent();
  const RenderContext ctx = InterfaceRenderContext(engine());
  if (!rt || !parent || !ctx.camera) return;
  const UiPlacement around = Place(*parent, ctx);
  if (around.scale <= 0) return;
  const float span = ScreenRatio(engine()) >= kSixteenNine ? tallSpanHint : shortSpanHint;
  if (span <= 0) return;
  // Screen pixels per cell over pixels per parent unit. At 100 units per cell, 3 rows across a
  // span of 435 give s = 300 / 435, about 0.69.
  const float unitsPerCell = ctx.camera->PixelsPerUnit() / around.scale;
  const float s = spanRows * unitsPerCell / span;
  // The layer stands at its parent's centre and scales about its own centre, so a hint position
  // p lands at anchoredPosition + s * p in the parent's units.
  const Vec2 target = ctx.camera->WorldToScreen(anchorWorld);
  const Vec2 centre = around.rect.Center();
  // Screen y runs down and anchored y up, so the vertical difference is reversed.
  const Vec2 at{(target.x - centre.x) / around.scale, (centre.y - target.y) / around.scale};
  rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {at.x - s * anchorHint.x, at.y - s * anchorHint.y};
  gameObject().SetLocalScale({s, s, 1});
  if (GameObject* sentence = gameObject().FindChild("text"))
    if (auto* srt = sentence->GetComponent<RectTransform>()) {
      const Vec2 spot = ctx.camera->WorldToScreen(sentenceWorld);
      const Vec2 want{(spot.x - centre.x) / around.scale, (centre.y - spot.y) / around.scale};
      srt->anchorMin = srt->anchorMax = {0.5f, 0.5f};
      // Inverts the layer's shift and scale, so s must not be zero.
      srt->anchoredPosition = {(want.x - rt->anchoredPosition.x) / s, (want.y - rt->anchoredPosition.y) / s};
      sentence->SetLocalScale({1 / s, 1 / s, 1});
    }
}

}  // namespace qf
