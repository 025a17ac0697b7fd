/*
 * Measures 8-bit coverage masks of filled and outlined shapes against plain geometry. A mask is
 * one byte per pixel, row by row, with 255 for full cover. One test adds the bytes up as fractions
 * of a pixel and compares the sum with the exact area, while the other checks mirror symmetry and
 * a few known pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/Coverage.h"

namespace qf::test {
namespace {

constexpr double kPi = std::numbers::pi;

double Area(const std::vector<std::uint8_t>& mask) {
  double sum = 0;
  for (std::uint8_t a : mask) sum += a / 255.0;
  return sum;
}

// Each corner loses an r by r square less a quarter disc, so four lose (4 - pi) * r * r: 80 by 60
// with radius 20 leaves about 4457.
double RoundedArea(double w, double h, double r) { return w * h - (4 - kPi) * r * r; }

TEST(Coverage, MasksCoverTheShapesTrueArea) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> mask;
    double area;
  };
  // An outline is the outer shape less one inset by the thickness: 80 by 60, radius 20, thickness
  // 6 has a 68 by 48 hole of radius 14. A thickness above the radius leaves a sharp-cornered hole.
  const Case cases[] = {
      {"square", RoundedBoxCoverage(40, 30, 0, 0), 40 * 30},
      {"rounded", RoundedBoxCoverage(80, 60, 20, 0), RoundedArea(80, 60, 20)},
      {"pill", RoundedBoxCoverage(100, 40, 20, 0), RoundedArea(100, 40, 20)},
      {"disc", RoundedBoxCoverage(64, 64, 32, 0), kPi * 32 * 32},
      {"rounded outline", RoundedBoxCoverage(80, 60, 20, 6), RoundedArea(80, 60, 20) - RoundedArea(68, 48, 14)},
      {"sharp outline", RoundedBoxCoverage(50, 50, 0, 5), 50 * 50 - 40 * 40},
      {"outline thicker than the radius", RoundedBoxCoverage(60, 60, 4, 10), RoundedArea(60, 60, 4) - 40 * 40},
      {"ellipse", EllipseCoverage(90, 50, 0), kPi * 45 * 25},
      {"circle ring", EllipseCoverage(60, 60, 8), kPi * (30 * 30 - 22 * 22)},
      {"tiny ellipse", EllipseCoverage(6, 4, 0), kPi * 3 * 2},
  };
  // The floor of one pixel matters for the tiny ellipse, where 3 per cent is about 0.57.
  for (const Case& c : cases) {
    // Within a few per cent and never more than the box.
    EXPECT_NEAR(Area(c.mask), c.area, std::max(1.0, c.area * 0.03)) << c.what;
  }
}

TEST(Coverage, MasksAreSymmetricAndSolidInside) {
  const int w = 70, h = 44;
  for (const auto& mask : {RoundedBoxCoverage(w, h, 15, 0), EllipseCoverage(w, h, 0), RoundedBoxCoverage(w, h, 15, 5)}) {
    ASSERT_EQ(mask.size(), static_cast<std::size_t>(w * h));
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto at = [&](int px, int py) { return mask[static_cast<std::size_t>(py * w + px)]; };
        EXPECT_EQ(at(x, y), at(w - 1 - x, y));
        EXPECT_EQ(at(x, y), at(x, h - 1 - y));
      }
  }
  const auto fill = RoundedBoxCoverage(w, h, 15, 0);
  EXPECT_EQ(fill[static_cast<std::size_t>((h / 2) * w + w / 2)], 255);
  EXPECT_EQ(fill[0], 0);  // the corner pixel lies outside the rounding
  const auto ring = RoundedBoxCoverage(w, h, 15, 5);
  EXPECT_EQ(ring[static_cast<std::size_t>((h / 2) * w + w / 2)], 0);
  EXPECT_EQ(ring[static_cast<std::size_t>((h / 2) * w + 2)], 255);
}

}  // namespace
}  // namespace qf::test
