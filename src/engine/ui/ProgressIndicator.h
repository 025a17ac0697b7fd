#pragma once
// A ring of dots that lights up clockwise from the top as `fraction` goes from 0 to 1: a compact
// progress mark for loading and waiting, distinct from a slider the player might try to drag.
#include "engine/ui/UiLayout.h"

namespace qf {

class ProgressIndicator : public UiRendererT<ProgressIndicator> {
 public:
  float fraction = 0;  // 0 ... 1
  int dotCount = 12;
  Color litColor{1, 1, 1, 1};
  Color dimColor{1, 1, 1, 0.25f};

  // Dots lit at the current fraction; a dot lights once its share is fully reached.
  int LitDots() const;
  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
