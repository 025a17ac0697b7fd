#pragma once
// Small adjusters that fit a scene to the shape of the screen when the scene starts, and the
// one that keeps an object turning. A later change of the screen's size is not followed.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Engine;
class GameObject;

// Screen height over width as the adjusters compare it: in single precision, so that a
// 16:9 screen is exactly 16:9.
float ScreenRatio(const Engine& engine);
inline constexpr float kSixteenNine = 1.7777778f;

// The canvas follows the width on screens at least twice as tall as wide, else the height.
class CanvasSmartScale : public ComponentT<CanvasSmartScale> {
 protected:
  void Start() override;
};

// Screens less than twice as tall as wide get the camera size that shows the whole board.
class setsize : public ComponentT<setsize> {
 public:
  static constexpr float kShortScreenSize = 8.54f;

 protected:
  void Start() override;
};

// On 16:9 and wider screens the header's top edge moves up by 250.
class Resethead : public ComponentT<Resethead> {
 protected:
  void Start() override;
};

// On 16:9 and taller screens the element moves up by 100.
class ResetdaojuPosition : public ComponentT<ResetdaojuPosition> {
 protected:
  void Start() override;
};

// Keeps an interface element at its usual place, or, while `other` is shown, at the place
// clear of it: a notice that pops up must not lie over the words of a page already up.
class KeepClearOf : public ComponentT<KeepClearOf> {
 public:
  const GameObject* other = nullptr;
  Vec2 usual{}, aside{};

  void Place();

 protected:
  void OnEnable() override { Place(); }
  void Update() override { Place(); }
};

// Turns its object about the vertical axis at 100 degrees per second.
class Rotate : public ComponentT<Rotate> {
 public:
  Vec3 angle{};

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace qf
