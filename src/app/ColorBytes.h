#pragma once
// A colour channel of the draw list (0..1) as the byte the renderer and the surface take,
// rounded to the nearest step: every way the painter draws must turn a colour into the same
// bytes, or pixels drawn two ways would not meet without a seam.
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace qf {

inline Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace qf
