#include "props/FlashEffectCtrl.h"

#include "board/Shape.h"
#include "engine/Engine.h"
#include "props/Lightning.h"

namespace qf {

void FlashEffectCtrl::Awake() { _shape = gameObject().GetComponent<Shape>(); }

Vec3 FlashEffectCtrl::GetPivot() const {
  const Vec3 p = gameObject().position();
  const int len = _shape ? _shape->len : 1;
  return {p.x + static_cast<float>(len / 2), p.y + 0.5f, p.z};
}

void FlashEffectCtrl::FlashToDirection(const GameObject& target) {
  if (!lightning) return;
  const Vec3 from = GetPivot();
  for (int i = 0; i < createNum; ++i) {
    GameObject* bolt = engine().Instantiate(*lightning);
    bolt->SetPosition(from);
    if (Lightning* l = bolt->GetComponent<Lightning>()) l->EndPoint = target.position();
    bolt->SetActive(true);
  }
}

void FlashEffectCtrl::FlashToMultipleDirection(const std::vector<GameObject*>& blocks) {
  for (const GameObject* b : blocks)
    if (b) FlashToDirection(*b);
}

}  // namespace qf
