#include "engine/Renderer.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace qf {

Vec2 RenderContext::WorldToScreen(Vec2 world) const { return camera ? camera->WorldToScreen(world) : world; }

float RenderContext::PixelsPerUnit() const { return camera ? camera->PixelsPerUnit() : 1.f; }

std::vector<const Renderer*> RenderersInDrawOrder(const Scene& scene) {
  std::vector<const Renderer*> renderers;
  const Engine& engine = scene.engine();
  if (engine.scene() == &scene) {
    // Straight from the engine's list of renderers: every one is a Renderer, and the cheap
    // test of the two comes first (one live is nearly always active in the hierarchy too, but
    // not one whose object is being destroyed).
    for (Component* c : engine.ComponentsOfKind(typeid(Renderer), &GameObject::CastsTo<Renderer>))
      if (c->isActiveAndEnabled() && c->gameObject().activeInHierarchy())
        renderers.push_back(static_cast<const Renderer*>(c));
  } else {
    for (const Renderer* r : scene.FindObjectsOfType<Renderer>())
      if (r->isActiveAndEnabled()) renderers.push_back(r);
  }
  std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
    if (a->layer != b->layer) return a->layer < b->layer;
    return a->order < b->order;
  });
  return renderers;
}

void BuildDrawList(const Scene& scene, const RenderContext& ctx, DrawList& out) {
  for (const Renderer* r : RenderersInDrawOrder(scene)) r->Emit(out, ctx);
}

}  // namespace qf
