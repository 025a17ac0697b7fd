#pragma once
// An on/off switch: a pill with a knob that slides to the "on" side. Setting isOn through
// SetIsOn tells the listeners when the value really changes, as a tap does.
#include <functional>

#include "engine/ui/UiControl.h"
#include "engine/ui/UiLayout.h"

namespace qf {

class Toggle : public UiRendererT<Toggle>, public UiControl {
 public:
  std::function<void(bool)> onValueChanged;
  Color onColor{0.96f, 0.65f, 0.14f, 1};
  Color offColor{0.45f, 0.47f, 0.58f, 1};
  Color knobColor{1, 1, 1, 1};

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  void OnUiPress(Vec2, const ScreenRect&) override {}
  void OnUiDrag(Vec2, const ScreenRect&, bool) override {}
  void OnUiRelease(Vec2 point, const ScreenRect& rect, bool inside) override;

  void Emit(DrawList& out, const RenderContext& ctx) const override;

 private:
  bool isOn_ = false;
};

}  // namespace qf
