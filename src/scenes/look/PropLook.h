#pragma once
// The pictures of the prop effects on the board: the fire on a block FengHuoLun takes, the
// lightning bolts of a Flash block, and the flash over the screen while HuoJianQiang strikes.
// Bright and drawn over the blocks, so the player sees what a prop took.
#include "engine/Renderer.h"
#include "scenes/look/EffectLook.h"

namespace qf {

// Flames licking up from the block's middle (the fire stands at (len / 2, 0.5) in the block).
class FireLook : public TimedLookT<FireLook> {
 public:
  FireLook() {
    layer = RenderLayer::WorldFront;
    order = 20;
  }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// The bolt's line: a wide soft glow under a thin bright core, in its start and end colours.
class LightningLook : public RendererT<LightningLook> {
 public:
  LightningLook() {
    layer = RenderLayer::WorldFront;
    order = 30;
  }
  float width = 0.07f;  // world units, the core's width
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// A warm flash over the whole screen that breathes while it is shown.
class StrikeFlashLook : public TimedLookT<StrikeFlashLook> {
 public:
  StrikeFlashLook() {
    layer = RenderLayer::Interface;
    order = 15;
  }
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
