/*
 * Tests a world point against the object's scaled rectangle, edges included, ignoring rotation.
 */
#include "engine/Collider.h"

#include <cmath>

#include "engine/GameObject.h"

namespace qf {

bool BoxCollider2D::Contains(Vec2 world) const {
  const Vec3 p = gameObject().position();
  const Vec3 s = gameObject().lossyScale();
  // With a negative scale left signed, the half sizes would be negative and no point could match.
  const float sx = std::fabs(s.x), sy = std::fabs(s.y);
  const float cx = p.x + offset.x * sx, cy = p.y + offset.y * sy;
  const float hw = size.x * sx / 2.f, hh = size.y * sy / 2.f;
  return world.x >= cx - hw && world.x <= cx + hw && world.y >= cy - hh && world.y <= cy + hh;
}

}  // namespace qf
