#pragma once
#include <cmath>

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
inline int RoundHalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }
inline int RoundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

// At t = 1 the end value is returned exactly, so a finished tween leaves no float residue.
inline float Lerp(float a, float b, float t) { return t >= 1.f ? b : a + (b - a) * t; }

}  // namespace qf
