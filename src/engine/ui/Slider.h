#pragma once
// A horizontal bar filled from the left to `value` (0 ... 1). When interactable, pressing and
// dragging on it sets the value under the pointer; a display-only slider (the level progress)
// is simply not interactable.
#include <functional>

#include "engine/ui/UiControl.h"
#include "engine/ui/UiLayout.h"

namespace qf {

class Slider : public UiRendererT<Slider>, public UiControl {
 public:
  std::function<void(float)> onValueChanged;
  Color trackColor{0, 0, 0, 0.35f};
  Color fillColor{0.96f, 0.65f, 0.14f, 1};
  bool showKnob = false;
  Color knobColor{1, 1, 1, 1};

  float value() const { return value_; }
  // Clamped to 0 ... 1; listeners hear of real changes only.
  void SetValue(float v);

  void OnUiPress(Vec2 point, const ScreenRect& rect) override;
  void OnUiDrag(Vec2 point, const ScreenRect& rect, bool inside) override;
  void OnUiRelease(Vec2, const ScreenRect&, bool) override {}

  void Emit(DrawList& out, const RenderContext& ctx) const override;

 private:
  void SetFromPointer(Vec2 point, const ScreenRect& rect);
  float value_ = 0;
};

}  // namespace qf
