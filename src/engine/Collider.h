#pragma once
// A rectangle in the world that catches pointer presses for its object. Offset and size are in
// the object's local units (scaled by its scale). Of two colliders under the pointer, the one
// with the higher order wins: blocks lie above the board area behind them.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class BoxCollider2D : public ComponentT<BoxCollider2D> {
 public:
  Vec2 offset{0.5f, 0.5f};  // centre, from the object's origin
  Vec2 size{1, 1};
  int order = 0;

  bool Contains(Vec2 world) const;
};

}  // namespace qf
