#pragma once
// A component that shows something. Each frame BuildDrawList walks the scene in hierarchy order,
// gathers the live renderers, orders them by layer and then by order (stable, so hierarchy order
// breaks ties) and lets each emit its commands. World renderers place themselves through the
// camera; interface renderers through the canvas.
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"

namespace qf {

class Camera;
class Scene;

// Layers, back to front. Cover is for full-screen pages from outside the game (adverts), which
// sit over everything the game draws, its flights and notices included.
enum class RenderLayer { Background = 0, World = 10, WorldFront = 20, Interface = 30, Popup = 40, Overlay = 50, Cover = 60 };

struct RenderContext {
  const Camera* camera = nullptr;
  float screenWidth = 1080;
  float screenHeight = 1920;
  float canvasScale = 1;  // interface units to pixels (see CanvasScaler)

  Vec2 WorldToScreen(Vec2 world) const;
  float PixelsPerUnit() const;
};

class Renderer : public Component {
 public:
  RenderLayer layer = RenderLayer::World;
  int order = 0;
  virtual void Emit(DrawList& out, const RenderContext& ctx) const = 0;
};

template <class Derived>
class RendererT : public Renderer {
 public:
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// The scene's live renderers in the order they are drawn (layer, then order, then hierarchy),
// back to front. The interface's pointer dispatch walks the same order from the front.
std::vector<const Renderer*> RenderersInDrawOrder(const Scene& scene);

// The scene's draw list for this frame. `canvasScale` comes from the scene's canvas scaler.
void BuildDrawList(const Scene& scene, const RenderContext& ctx, DrawList& out);

}  // namespace qf
