#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

namespace qf {

// Level n begins at 250 n (n - 1) points: 0, 500, 1500, 3000, 5000 ... The product of two
// consecutive integers is even, so halving first keeps every step exact. Thresholds are worked
// out in 64 bits: the score is a 32-bit number, but the threshold to leave the last level it can
// reach is not.
struct LevelCalc {
  // The highest level a 32-bit score can reach; a level above it is never reached, and a
  // level far above it would overflow even 64 bits.
  static constexpr int kMaxLevel = 2931;

  static constexpr std::int64_t GetLevelThreshold(int level) {
    const std::int64_t n = std::clamp(level, 0, kMaxLevel);
    return n * (n - 1) / 2 * 500;
  }
  static constexpr std::int64_t GetNextLevelThreshold(int level) {
    const std::int64_t n = std::clamp(level, 0, kMaxLevel);
    return n * (n + 1) / 2 * 500;
  }
};

static_assert(LevelCalc::GetLevelThreshold(LevelCalc::kMaxLevel) <= std::numeric_limits<std::int32_t>::max());
static_assert(LevelCalc::GetNextLevelThreshold(LevelCalc::kMaxLevel) > std::numeric_limits<std::int32_t>::max());

}  // namespace qf
