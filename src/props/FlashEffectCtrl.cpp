#include "props/FlashEffectCtrl.h"

#include "board/Shape.h"
#include "engine/Engine.h"
#include "props/Lightning.h"

namespace qf {

void FlashEffectCtrl::Awake() { _shape = gameObject().GetComponent<Shape>(); }

Vec3 FlashEffectCtrl::GetPivot() const {
  const Vec3 p = gameObject().position();
  const int len = _shape ? _shape->len : 1;
  // The middle of the block: our blocks are drawn from their lower left corner, so a whole
  // number of cells in would start a 1-block's bolts on its left edge.
  return {p.x + static_cast<float>(len) * 0.5f, p.y + 0.5f, p.z};
}

void FlashEffectCtrl::FlashToDirection(const GameObject& target) {
  if (!lightning) return;
  const Vec3 from = GetPivot();
  // The bolt lands as it leaves: in the middle of the block. The target's lower left corner
  // would put the tip on the seam between two blocks, where the player cannot tell which one
  // was struck.
  const Shape* ts = target.GetComponent<Shape>();
  const Vec3 t = target.position();
  const Vec3 end{t.x + static_cast<float>(ts ? ts->len : 1) * 0.5f, t.y + 0.5f, t.z};
  for (int i = 0; i < createNum; ++i) {
    GameObject* bolt = engine().Instantiate(*lightning);
    bolt->SetPosition(from);
    if (Lightning* l = bolt->GetComponent<Lightning>()) l->EndPoint = end;
    bolt->SetActive(true);
  }
}

void FlashEffectCtrl::FlashToMultipleDirection(const std::vector<GameObject*>& blocks) {
  for (const GameObject* b : blocks)
    if (b) FlashToDirection(*b);
}

}  // namespace qf
