/*
 * Works out how many screen pixels one canvas unit covers, and puts that scale together with the
 * camera and screen size for the pointer code.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace qf {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  // The logarithms below need positive ratios, so an empty screen or reference gives a neutral
  // scale.
  if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.f;
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  const float logW = std::log(screenWidth / referenceResolution.x);
  const float logH = std::log(screenHeight / referenceResolution.y);
  // For a 1080 x 2400 screen against 1080 x 1920, match 0 gives 1, match 1 gives 1.25 and 0.5
  // gives about 1.118.
  return std::exp(logW + (logH - logW) * match);
}

float CanvasScaleOf(const Scene& scene, float screenWidth, float screenHeight) {
  const CanvasScaler* scaler = scene.FindObjectOfType<CanvasScaler>(true);
  return scaler ? scaler->ScaleFactor(screenWidth, screenHeight) : 1.f;
}

RenderContext InterfaceRenderContext(const Engine& engine) {
  RenderContext ctx;
  ctx.camera = engine.input().MainCamera();
  ctx.screenWidth = static_cast<float>(engine.screenWidth());
  ctx.screenHeight = static_cast<float>(engine.screenHeight());
  if (const Scene* scene = engine.scene()) ctx.canvasScale = CanvasScaleOf(*scene, ctx.screenWidth, ctx.screenHeight);
  return ctx;
}

}  // namespace qf
