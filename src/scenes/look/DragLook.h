#pragma once
// What a drag shows: the block's outline left at its starting cells, and the guide bar, a soft
// light column over the dragged block's width the full height of the board.
#include "core/ShapeColor.h"
#include "engine/Renderer.h"
#include "scenes/look/LookPalette.h"

namespace qf {

// The outline's colour: the block's own, lightened so it reads on the dark well.
Color ShadowOutlineColor(ShapeColor color);

// On a shadow clone: it stands at the centre of the block's starting cells, x scale = length.
class ShadowLook : public RendererT<ShadowLook> {
 public:
  LookTheme theme = LookTheme::Classic;
  ShapeColor color = ShapeColor::Green;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

// On the guide bar: it stands at the dragged block's centre column, x scale = length.
class GuideBarLook : public RendererT<GuideBarLook> {
 public:
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
