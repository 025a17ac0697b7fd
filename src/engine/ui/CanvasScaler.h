#pragma once
// The canvas: the root of an interface tree. Interface elements are laid out in canvas units for
// one reference screen and scaled to the real one, so a HUD authored for 1080 x 1920 keeps its
// proportions on any phone. `matchWidthOrHeight` says which side the scale follows: 0 the width,
// 1 the height, anything between a blend in log space (so halving one side and doubling the
// other cancels out at 0.5).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace qf {

class Engine;
class Scene;

inline constexpr Vec2 kReferenceResolution{1080.f, 1920.f};

class CanvasScaler : public ComponentT<CanvasScaler> {
 public:
  Vec2 referenceResolution = kReferenceResolution;
  float matchWidthOrHeight = 1.f;

  // Screen pixels per canvas unit on a screen of that size.
  float ScaleFactor(float screenWidth, float screenHeight) const;
};

// The first canvas scaler of the scene decides the interface scale; without one it is 1.
float CanvasScaleOf(const Scene& scene, float screenWidth, float screenHeight);

// The pointer dispatch's view of the current scene: the main camera, the logical screen and
// the scene's canvas scale. (Interface elements under a canvas take the scale from its
// CanvasScaler in any case; this scale only serves elements outside every canvas.)
RenderContext InterfaceRenderContext(const Engine& engine);

}  // namespace qf
