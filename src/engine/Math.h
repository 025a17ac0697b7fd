#pragma once
#include <cmath>
#include <limits>

namespace qf {

struct Vec2 {
  float x = 0, y = 0;
  friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

// The board turns every position into a cell number this way: nearest integer, exact halves
// to the even neighbour (2.5 -> 2, 3.5 -> 4). std::nearbyint honours the default FE_TONEAREST.
// A value no int can hold saturates at the nearer end, and NaN is 0: converting such a value
// straight to int is undefined, and a pointer far off the screen must not land a block anywhere.
inline int RoundHalfEven(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);
  // Both bounds are exact in a double: -2^31 fits an int, 2^31 is the first value above INT_MAX.
  if (r >= 2147483648.0) return std::numeric_limits<int>::max();
  if (r < -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}
inline int RoundHalfEven(float v) { return RoundHalfEven(static_cast<double>(v)); }

// At t = 1 the end value is returned exactly, so a finished tween leaves no float residue.
inline float Lerp(float a, float b, float t) { return t >= 1.f ? b : a + (b - a) * t; }

}  // namespace qf
