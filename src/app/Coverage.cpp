/*
 * Turns a shape into an alpha mask by measuring, at each pixel centre, the signed distance to the
 * shape's edge, negative inside. Both public functions describe the outline and, for a stroke, a
 * second one shrunk by its width, then hand the two distances to Mask, which fills the bytes.
 */
#include "app/Coverage.h"

#include <algorithm>
#include <cmath>

namespace qf {

namespace {

float Saturate(float v) { return std::clamp(v, 0.f, 1.f); }

// Signed distance from p (relative to the box centre) to a rounded box of half-size (bx, by).
float RoundBoxDistance(float px, float py, float bx, float by, float r) {
  // The absolute values fold four quadrants into one. q is measured from the centre of the
  // corner's arc: where both parts are positive the arc decides, elsewhere the nearest straight
  // side.
  const float qx = std::fabs(px) - bx + r, qy = std::fabs(py) - by + r;
  const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Distance to an ellipse of semi-axes (a, b) to first order: the implicit function over its
// gradient, which is exact on the edge, where coverage is decided.
float EllipseDistance(float px, float py, float a, float b) {
  // Counts as far outside, which gives zero coverage and avoids a division by zero.
  if (a <= 0 || b <= 0) return 1e9f;
  const float ux = px / a, uy = py / b;
  const float f = ux * ux + uy * uy - 1.f;
  const float gx = 2.f * px / (a * a), gy = 2.f * py / (b * b);
  const float g = std::sqrt(gx * gx + gy * gy);
  // The gradient vanishes at the centre, which a box of odd width and height samples exactly; f /
  // g would divide by zero there.
  if (g < 1e-6f) return -std::min(a, b);
  return f / g;
}

std::uint8_t Alpha(float coverage) { return static_cast<std::uint8_t>(std::lround(Saturate(coverage) * 255.f)); }

template <class Outer, class Inner>
std::vector<std::uint8_t> Mask(int w, int h, Outer outer, Inner inner, bool hollow) {
  std::vector<std::uint8_t> out(static_cast<std::size_t>(std::max(0, w)) * static_cast<std::size_t>(std::max(0, h)));
  const float cx = static_cast<float>(w) / 2.f, cy = static_cast<float>(h) / 2.f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float px = static_cast<float>(x) + 0.5f - cx, py = static_cast<float>(y) + 0.5f - cy;
      // Coverage ramps from 1 to 0 as the distance goes from -0.5 to 0.5. In an 8 x 8 box of
      // radius 4, pixel (1, 0) lies 0.30 outside, so it gets 0.20, stored as 51.
      float c = Saturate(0.5f - outer(px, py));
      if (hollow) c *= 1.f - Saturate(0.5f - inner(px, py));
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = Alpha(c);
    }
  return out;
}

}  // namespace

std::vector<std::uint8_t> RoundedBoxCoverage(int w, int h, float radius, float stroke) {
  const float bx = static_cast<float>(w) / 2.f, by = static_cast<float>(h) / 2.f;
  const float r = std::clamp(radius, 0.f, std::min(bx, by));
  // A stroke of half the shorter side or more leaves no hole, so the shape is simply filled.
  const bool hollow = stroke > 0 && stroke < std::min(bx, by);
  // The radius shrinks along with the box so that both arcs share a centre and the band keeps its
  // width round the corner; past zero the inner corner is square.
  const float ibx = bx - stroke, iby = by - stroke, ir = std::max(0.f, r - stroke);
  return Mask(
      w, h, [&](float px, float py) { return RoundBoxDistance(px, py, bx, by, r); },
      [&](float px, float py) { return RoundBoxDistance(px, py, ibx, iby, ir); }, hollow);
}

std::vector<std::uint8_t> EllipseCoverage(int w, int h, float stroke) {
  const float a = static_cast<float>(w) / 2.f, b = static_cast<float>(h) / 2.f;
  const bool hollow = stroke > 0 && stroke < std::min(a, b);
  return Mask(
      w, h, [&](float px, float py) { return EllipseDistance(px, py, a, b); },
      [&](float px, float py) { return EllipseDistance(px, py, a - stroke, b - stroke); }, hollow);
}

}  // namespace qf
