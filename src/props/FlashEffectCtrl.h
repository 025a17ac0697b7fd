#pragma once
// On every Flash block: the bolts it sends to each block its blast takes.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class GameObject;
class Shape;

class FlashEffectCtrl : public ComponentT<FlashEffectCtrl> {
 public:
  GameObject* lightning = nullptr;  // the bolt template
  int createNum = 2;
  Shape* _shape = nullptr;

  Vec3 GetPivot() const;
  void FlashToDirection(const GameObject& target);
  void FlashToMultipleDirection(const std::vector<GameObject*>& blocks);

 protected:
  void Awake() override;
};

}  // namespace qf
