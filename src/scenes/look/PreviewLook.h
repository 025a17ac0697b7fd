#pragma once
// One pill of the preview row: the next row's block of this length, flat and neutral so that it
// never reads as a block already on the board. The tip stands at the left edge of its first
// column with its vertical centre on the preview line; its x scale is its length.
#include "engine/Renderer.h"
#include "scenes/look/LookPalette.h"

namespace qf {

// Of a cell, the pill's height.
inline constexpr float kPreviewPillHeight = 0.45f;

class PreviewLook : public RendererT<PreviewLook> {
 public:
  LookTheme theme = LookTheme::Classic;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
