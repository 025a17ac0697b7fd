#pragma once
// Random sources for the rules: a seeded one for statistics, a scripted one that hands out
// given values and keeps every call, to pin the order and ranges of the draws.
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace qf::coretest {

struct SeededDraw {
  std::mt19937 rng;
  explicit SeededDraw(unsigned seed) : rng(seed) {}
  int operator()(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi - 1)(rng); }
};

struct ScriptedDraw {
  std::vector<int> values;
  std::vector<std::pair<int, int>> calls;
  std::size_t next = 0;
  explicit ScriptedDraw(std::vector<int> v) : values(std::move(v)) {}
  // Past the script, the lowest value of the range.
  int operator()(int lo, int hi) {
    calls.emplace_back(lo, hi);
    return next < values.size() ? values[next++] : lo;
  }
};

}  // namespace qf::coretest
