#pragma once
// Sums that are kept and stored (scores, coins, diamonds, prop counts, counters) stop at the
// edge of their 32-bit range instead of wrapping round: a balance at the top stays at the top,
// and a stored value there still loads and plays.
#include <cstdint>
#include <limits>

namespace qf::core {

constexpr int Clamp32(std::int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// `a + b`, held at the int32 edge. `b` is 64-bit so that a product passed in is not cut first.
constexpr int SaturatingAdd(int a, std::int64_t b) {
  // b beyond ±2^62 already saturates; clamping it first keeps the sum itself from overflowing.
  constexpr std::int64_t kFar = std::int64_t{1} << 62;
  const std::int64_t bb = b > kFar ? kFar : b < -kFar ? -kFar : b;
  return Clamp32(static_cast<std::int64_t>(a) + bb);
}

}  // namespace qf::core
