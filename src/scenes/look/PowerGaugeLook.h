#pragma once
// The power gauge under the preview row: a rounded bar filled to power / totalPower with the
// thunder badge at its left end; a glow while it is full (its "vfx" child is active), and the
// thunder strike over the board while its "thunder" child is active.
// The bar covers the gauge's collider, so the tap target and the picture never drift apart.
#include "engine/Renderer.h"
#include "scenes/look/EffectLook.h"
#include "scenes/look/LookGeometry.h"
#include "scenes/look/LookPalette.h"

namespace qf {

class GameObject;

// The screen box of the gauge's collider on `gauge`; an empty box when it has none.
Box GaugeBox(const GameObject& gauge, const RenderContext& ctx);
// 0 ... 1: how far the bar is filled.
float GaugeFill(int power, int totalPower);

class PowerGaugeLook : public RendererT<PowerGaugeLook> {
 public:
  LookTheme theme = LookTheme::Classic;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// On the "vfx" child: the full gauge's glow and shimmer.
class GaugeGlowLook : public RendererT<GaugeGlowLook> {
 public:
  GaugeGlowLook() { order = 1; }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// On the "thunder" child: flashes and bolts over the board until the clearing.
class ThunderLook : public TimedLookT<ThunderLook> {
 public:
  ThunderLook() {
    layer = RenderLayer::WorldFront;
    order = 20;
  }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
