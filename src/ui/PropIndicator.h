#pragma once
// One prop button's display: its count, the "+" that invites buying when the count is 0, and
// the padlock while the prop is still locked. Pressing the button (arming, buying) belongs to
// the prop manager.
#include "engine/Component.h"

namespace qf {

class GameObject;
class Text;

class PropIndicator : public ComponentT<PropIndicator> {
 public:
  Text* numText = nullptr;         // the child "Num"
  GameObject* plus = nullptr;      // the child "Plus"
  GameObject* lockMask = nullptr;  // the child "Lock"
  GameObject* boomVFX = nullptr;   // unlock effects: templates, set in the scene
  GameObject* centerVFX = nullptr;

  void Lock();
  void UpdateIndicator(int num);
  // The celebration when the prop opens up; the lock itself is taken off by UpdateIndicator.
  void Unlock();

 protected:
  void OnEnable() override;
};

// How long the unlock effects stay on the button.
inline constexpr double kPropUnlockVfxSeconds = 3.0;

}  // namespace qf
