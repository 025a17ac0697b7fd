#pragma once
// The board's bed and its rounded frame. The frame reads the Animator on its own object: clip
// "Redlight" glows red (one row from the top), "Bluelight" flashes blue (a combo), anything
// else is the theme's calm ring.
#include "engine/Renderer.h"
#include "scenes/look/LookPalette.h"

namespace qf {

// Behind the blocks: a well a little darker than the background, with faint column lanes.
class BoardWellLook : public RendererT<BoardWellLook> {
 public:
  LookTheme theme = LookTheme::Classic;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

enum class FrameSignal { Normal, Red, Blue };

// Over the blocks. The ring itself is the RoundedRect with stroke kFrameBorderPx (scaled).
class BoardFrameLook : public RendererT<BoardFrameLook> {
 public:
  LookTheme theme = LookTheme::Classic;

  FrameSignal signal() const;
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
