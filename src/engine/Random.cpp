#include "engine/Random.h"

namespace qf {

static_assert(sizeof(int) == 4, "the draw counter wraps as int32");

std::uint64_t Rng::NextU64() {
  // SplitMix64 (Steele, Lea, Flood 2014; constants as in Vigna's reference code).
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Rng::Range(int min, int max) {
  if (min >= max) return min;
  // Lemire's multiply-shift on a 32-bit draw: the high half of x * span is uniform in
  // [0, span) once the low half is outside the few values that would over-represent some
  // results; those draws are rejected.
  const std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  std::uint64_t m = (NextU64() >> 32) * std::uint64_t{span};
  if (static_cast<std::uint32_t>(m) < span) {
    const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
    while (static_cast<std::uint32_t>(m) < threshold) m = (NextU64() >> 32) * std::uint64_t{span};
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(m >> 32));
}

std::int32_t DrawSeed(int counter, std::int64_t localTicks) {
  const auto bits = static_cast<std::uint64_t>(localTicks);
  const auto t = static_cast<std::uint32_t>(bits) | static_cast<std::uint32_t>(bits >> 32);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(counter) + 10u * t);
}

int SeededDraw(int& counter, std::int64_t localTicks, int min, int max) {
  counter = static_cast<int>(static_cast<std::uint32_t>(counter) + 1u);
  Rng rng(static_cast<std::uint32_t>(DrawSeed(counter, localTicks)));
  return rng.Range(min, max);
}

}  // namespace qf
