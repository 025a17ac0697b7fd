#pragma once
// The game's random draws. The generator is ours (SplitMix64) so a seed gives the same numbers
// on every platform and compiler; tests pin its output.
#include <cstdint>

namespace qf {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t NextU64();

  // Uniform in [min, max) without modulo bias; min >= max gives min without drawing.
  int Range(int min, int max);

 private:
  std::uint64_t state_;
};

// The seed of one board draw: counter + 10 * T in wrapping 32-bit arithmetic, where T is the
// low 32 bits of localTicks OR-ed with the high 32 bits. `counter` is the value after the
// draw's increment.
std::int32_t DrawSeed(int counter, std::int64_t localTicks);

// One board draw: increments `counter` (wrapping at int32), seeds a fresh Rng with
// DrawSeed(counter, localTicks) and returns Range(min, max). The int32 seed is zero-extended
// to 64 bits (a negative seed s becomes 2^32 + s). A fresh generator per draw means seeds a
// step of one apart must give unrelated first draws, which SplitMix64's output mixing does.
int SeededDraw(int& counter, std::int64_t localTicks, int min, int max);

}  // namespace qf
