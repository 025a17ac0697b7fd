#pragma once
// What the interface pointer dispatch talks to: an element that reacts to a press. The dispatch
// gives it the pointer in screen pixels and its own hit rectangle; `inside` says whether the
// pointer is still over it.
#include "engine/Math.h"
#include "engine/ui/UiLayout.h"

namespace qf {

// Touch targets are never smaller than this, in canvas units.
inline constexpr float kMinTouchTarget = 120.f;

class UiControl {
 public:
  virtual ~UiControl() = default;

  bool interactable = true;

  virtual void OnUiPress(Vec2 point, const ScreenRect& rect) = 0;
  virtual void OnUiDrag(Vec2 point, const ScreenRect& rect, bool inside) = 0;
  virtual void OnUiRelease(Vec2 point, const ScreenRect& rect, bool inside) = 0;

 protected:
  UiControl() = default;
  UiControl(const UiControl&) = default;
  UiControl& operator=(const UiControl&) = default;
};

}  // namespace qf
