#pragma once
// Two marks that live in an object's transform, where the saved scenes and the rest tests have
// always kept them: a row or block whose z is 1 is being moved by a tween, and the block of
// tutorial step k carries -k in the z of its local scale. Read and written only through these,
// so the storage stays in one place.
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace qf {

inline bool IsMoving(const GameObject& obj) { return RoundHalfEven(obj.position().z) > 0; }

inline void SetMoving(GameObject& obj, bool moving) {
  Vec3 p = obj.position();
  p.z = moving ? 1.f : 0.f;
  obj.SetPosition(p);
}

// 0 when the block is no tutorial step's.
inline int TutorialMark(const GameObject& block) {
  const float z = block.localScale().z;
  return z < 0.f ? static_cast<int>(-z) : 0;
}

inline void SetTutorialMark(GameObject& block, int step) {
  Vec3 s = block.localScale();
  s.z = static_cast<float>(-step);
  block.SetLocalScale(s);
}

}  // namespace qf
