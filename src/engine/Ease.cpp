/*
 * Maps progress t to an eased fraction, pinned to exactly 0 and 1 at and beyond the ends.
 */
#include "engine/Ease.h"

namespace qf {

float Evaluate(Ease ease, float t) {
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : -1.f + (4.f - 2.f * t) * t;
    case Ease::OutCubic: {
      const float u = t - 1.f;
      return u * u * u + 1.f;
    }
    case Ease::OutBack: {
      const float s = 1.70158f;
      const float u = t - 1.f;
      // Passes 1 before settling: t = 0.5 gives u = -0.5 and about 1.088.
      return u * u * ((s + 1.f) * u + s) + 1.f;
    }
  }
  return t;
}

}  // namespace qf
