#pragma once
// The simulator's own generator: one stream per round and purpose, seeded from the run's seed
// and the round's number, so a round plays the same whatever thread or order it runs in.
#include <cstdint>

namespace qf::balance {

class SimRng {
 public:
  explicit SimRng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    // SplitMix64: small, fast, and good enough for dealing rows and breaking ties.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [lo, hi); lo when the range is empty. Lemire's multiply-shift with rejection.
  int operator()(int lo, int hi) {
    if (lo >= hi) return lo;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(hi) - lo);
    std::uint64_t m = (Next() >> 32) * span;
    if (static_cast<std::uint32_t>(m) < span) {
      const std::uint32_t threshold = static_cast<std::uint32_t>(-span) % span;
      while (static_cast<std::uint32_t>(m) < threshold) m = (Next() >> 32) * span;
    }
    return static_cast<int>(lo + static_cast<std::int64_t>(m >> 32));
  }

 private:
  std::uint64_t state_;
};

// The seed of one stream: the run's seed, the round's number and the stream's purpose mixed so
// that neighbouring rounds get unrelated streams.
inline std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t round, std::uint64_t purpose) {
  SimRng mix(seed ^ (round * 0xD1B54A32D192ED03ull) ^ (purpose * 0x8CB92BA72F3D8DD7ull));
  return mix.Next();
}

}  // namespace qf::balance
