#pragma once
// The board's mascot, sitting on the frame's top edge: a round orange muncher that opens its
// mouth while it eats the board at the end of a round (ClassicUiController::mouthOpen).
#include "engine/Renderer.h"

namespace qf {

class ClassicUiController;

class MouthLook : public RendererT<MouthLook> {
 public:
  const ClassicUiController* ui = nullptr;

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
