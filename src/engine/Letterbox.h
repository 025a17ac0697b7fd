#pragma once
// The game is laid out for one logical screen size and shown in a window of any size: scaled to
// fit, centred, with bars on the two free sides. Window points map back to the logical screen
// here and nowhere else, so a tap lands where the picture shows it.
#include "engine/Math.h"

namespace qf {

struct Letterbox {
  float scale = 1;           // logical pixels to window pixels
  float offsetX = 0, offsetY = 0;  // window position of the logical screen's top-left corner
  float logicalW = 1, logicalH = 1;

  static Letterbox Fit(float logicalW, float logicalH, float windowW, float windowH);
  Vec2 WindowToLogical(Vec2 window) const { return {(window.x - offsetX) / scale, (window.y - offsetY) / scale}; }
  Vec2 LogicalToWindow(Vec2 logical) const { return {offsetX + logical.x * scale, offsetY + logical.y * scale}; }
  bool InsideLogical(Vec2 window) const;
};

}  // namespace qf
