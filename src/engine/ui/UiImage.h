#pragma once
// A filled shape on the interface: a rectangle with rounded corners (or an ellipse), optionally a
// vertical gradient, an outline and a pictogram on top. Sizes are in canvas units.
#include "engine/DrawList.h"
#include "engine/ui/UiLayout.h"

namespace qf {

class UiImage : public UiRendererT<UiImage> {
 public:
  Color color{1, 1, 1, 1};
  float radius = 0;       // corner radius; a radius of half the shorter side gives a pill
  bool ellipse = false;   // an ellipse in the rectangle instead
  bool gradient = false;  // from `color` at the top to `color2` at the bottom
  Color color2{1, 1, 1, 1};
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;  // no outline at 0
  Symbol symbol = Symbol::None;
  Color symbolColor{1, 1, 1, 1};
  float symbolInset = 0.2f;  // the pictogram's margin, as a fraction of the shorter side

  void Emit(DrawList& out, const RenderContext& ctx) const override;
};

}  // namespace qf
