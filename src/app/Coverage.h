#pragma once
// Anti-aliased coverage masks for the shapes the painter keeps as small textures: rounded
// corners and ellipses, filled or outlined. Each pixel's alpha is the shape's coverage of it,
// from the exact (rounded box) or first-order (ellipse) distance to the edge, so edges are
// smooth at every size without supersampling.
#include <cstdint>
#include <vector>

namespace qf {

// Row-major alpha (0 ... 255) of a w x h box holding a rounded rectangle of `radius` that fills
// the box; with stroke > 0 only a band of that width inside the edge.
std::vector<std::uint8_t> RoundedBoxCoverage(int w, int h, float radius, float stroke);
// The same for the ellipse inscribed in the box.
std::vector<std::uint8_t> EllipseCoverage(int w, int h, float stroke);

}  // namespace qf
