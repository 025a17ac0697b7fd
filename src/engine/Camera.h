#pragma once
// The orthographic main camera. Screen coordinates are pixels from the top-left corner, y down;
// world coordinates are board cells, y up. The camera's object stands at the world point shown
// in the middle of the screen; the orthographic size is half the world height on screen.
#include "engine/Component.h"
#include "engine/Math.h"

namespace qf {

class Camera : public ComponentT<Camera> {
 public:
  float orthographicSize = 8.54f;

  float PixelsPerUnit() const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;
};

}  // namespace qf
