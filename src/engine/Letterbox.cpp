/*
 * Computes the scale and offsets that fit the logical screen into a window, and tests window
 * points against it.
 */
#include "engine/Letterbox.h"

#include <algorithm>

namespace qf {

Letterbox Letterbox::Fit(float logicalW, float logicalH, float windowW, float windowH) {
  Letterbox lb;
  lb.logicalW = std::max(1.f, logicalW);
  lb.logicalH = std::max(1.f, logicalH);
  const float w = std::max(1.f, windowW), h = std::max(1.f, windowH);
  // The smaller ratio fits both sides: 400x800 in 1000x1000 gives min(2.5, 1.25) = 1.25, with
  // offsets 250 and 0.
  lb.scale = std::min(w / lb.logicalW, h / lb.logicalH);
  lb.offsetX = (w - lb.logicalW * lb.scale) / 2.f;
  lb.offsetY = (h - lb.logicalH * lb.scale) / 2.f;
  return lb;
}

bool Letterbox::InsideLogical(Vec2 window) const {
  const Vec2 p = WindowToLogical(window);
  return p.x >= 0 && p.y >= 0 && p.x <= logicalW && p.y <= logicalH;
}

}  // namespace qf
