#pragma once

namespace qf {

// Level n begins at 250 n (n - 1) points: 0, 500, 1500, 3000, 5000 ... The product of two
// consecutive integers is even, so halving first keeps every step exact.
struct LevelCalc {
  static int GetLevelThreshold(int level) { return level * (level - 1) / 2 * 500; }
  static int GetNextLevelThreshold(int level) { return level * (level + 1) / 2 * 500; }
};

}  // namespace qf
