#include "scenes/FrameView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/CanvasScaler.h"

namespace qf {

float CanvasScaleFor(float screenWidth, float screenHeight) {
  // Fit the reference layout inside the screen: on a screen wider or taller than 9:16 the
  // interface keeps its proportions and the spare room goes to the board's surroundings.
  return std::min(screenWidth / kReferenceWidth, screenHeight / kReferenceHeight);
}

RenderContext MakeRenderContext(const Engine& engine) {
  RenderContext ctx;
  ctx.camera = engine.input().MainCamera();
  ctx.screenWidth = static_cast<float>(engine.screenWidth());
  ctx.screenHeight = static_cast<float>(engine.screenHeight());
  // The scene's canvas scaler decides, as it does for the pointer; a scene without one is
  // laid out to fit.
  const CanvasScaler* scaler = engine.scene() ? engine.scene()->FindObjectOfType<CanvasScaler>(true) : nullptr;
  ctx.canvasScale = scaler ? scaler->ScaleFactor(ctx.screenWidth, ctx.screenHeight)
                           : CanvasScaleFor(ctx.screenWidth, ctx.screenHeight);
  return ctx;
}

void BuildFrameDrawList(const Engine& engine, DrawList& out) {
  out.Clear();
  if (const Scene* scene = engine.scene()) BuildDrawList(*scene, MakeRenderContext(engine), out);
}

}  // namespace qf
