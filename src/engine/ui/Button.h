#pragma once
// A pressable pill or disc. It clicks only when the press and the release both land on it, so a
// finger that slides off cancels. Its label or icon are child elements drawn above it.
#include <functional>

#include "engine/ui/UiControl.h"
#include "engine/ui/UiLayout.h"

namespace qf {

class Button : public UiRendererT<Button>, public UiControl {
 public:
  std::function<void()> onClick;
  Color color{0.96f, 0.65f, 0.14f, 1};  // the warm main-action orange
  float radius = 0;
  bool ellipse = false;
  Color outlineColor{0, 0, 0, 0};
  float outlineWidth = 0;

  bool pressed() const { return pressed_; }
  int clickCount() const { return clicks_; }

  void OnUiPress(Vec2 point, const ScreenRect& rect) override;
  void OnUiDrag(Vec2 point, const ScreenRect& rect, bool inside) override;
  void OnUiRelease(Vec2 point, const ScreenRect& rect, bool inside) override;

  void Emit(DrawList& out, const RenderContext& ctx) const override;

 protected:
  void OnDisable() override { pressed_ = false; }

 private:
  bool pressed_ = false;
  int clicks_ = 0;
};

}  // namespace qf
