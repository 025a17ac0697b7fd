/*
 * Converts between pixels and world cells, measuring both from the screen centre, where the
 * camera's object stands. The two conversions undo each other, and both flip y.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"

namespace qf {

float Camera::PixelsPerUnit() const {
  const float h = static_cast<float>(engine().screenHeight());
  // A screen 1708 pixels high with size 8.54 gives 1708 / 17.08 = 100 pixels per cell. A size of
  // zero or less gives 1, which avoids dividing by zero.
  return orthographicSize > 0 ? h / (2.f * orthographicSize) : 1.f;
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
  const Vec3 c = gameObject().position();
  const float ppu = PixelsPerUnit();
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  return {c.x + (screen.x - w / 2.f) / ppu, c.y + (h / 2.f - screen.y) / ppu};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
  const Vec3 c = gameObject().position();
  const float ppu = PixelsPerUnit();
  const float w = static_cast<float>(engine().screenWidth());
  const float h = static_cast<float>(engine().screenHeight());
  return {w / 2.f + (world.x - c.x) * ppu, h / 2.f - (world.y - c.y) * ppu};
}

}  // namespace qf
