#pragma once
// Engine time is counted in whole 100-nanosecond ticks so that a long session never drifts:
// a frame of 1/60 s is derived from the frame number, not accumulated as a float.
#include <cstdint>

namespace qf {

using Ticks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 10'000'000;

constexpr Ticks SecondsToTicks(double seconds) {
  // Round to the nearest tick so 0.3 s is exactly 3,000,000 ticks.
  return static_cast<Ticks>(seconds * static_cast<double>(kTicksPerSecond) + (seconds >= 0 ? 0.5 : -0.5));
}

constexpr double TicksToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond);
}

}  // namespace qf
