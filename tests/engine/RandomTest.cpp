#include "engine/Random.h"

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace qf {
namespace {

// 04/27/2021 18:05:09 as local ticks.
constexpr std::int64_t kTicks = 637'551'435'090'000'000;

// Seed 0 is the published SplitMix64 reference sequence; all values were also checked against
// an independent implementation of the generator, the draw and the seeding rule.
TEST(Rng, FirstOutputsArePinned) {
  struct Case {
    std::uint64_t seed;
    std::array<std::uint64_t, 5> out;
  };
  const Case kCases[] = {
      {0,
       {0xE220A8397B1DCDAFull, 0x6E789E6AA1B965F4ull, 0x06C45D188009454Full, 0xF88BB8A8724C81ECull,
        0x1B39896A51A8749Bull}},
      {1,
       {0x910A2DEC89025CC1ull, 0xBEEB8DA1658EEC67ull, 0xF893A2EEFB32555Eull, 0x71C18690EE42C90Bull,
        0x71BB54D8D101B5B9ull}},
      {0xDEADBEEF,
       {0x4ADFB90F68C9EB9Bull, 0xDE586A3141A10922ull, 0x021FBC2F8E1CFC1Dull, 0x7466CE737BE16790ull,
        0x3BFA8764F685BD1Cull}},
  };
  for (const auto& c : kCases) {
    Rng rng(c.seed);
    for (std::size_t i = 0; i < c.out.size(); ++i) EXPECT_EQ(rng.NextU64(), c.out[i]) << "seed " << c.seed << " #" << i;
  }
}

TEST(Rng, DrawSeedFollowsTheWrappingRule) {
  struct Case {
    int counter;
    std::int64_t ticks;
    std::int32_t seed;
  };
  const Case kCases[] = {
      {0, 0, 0},
      {1, kTicks, -190'398'339},                     // 10 * T wraps past int32
      {2'147'483'647, kTicks, 1'957'085'307},        // the counter's own overflow wraps too
      {5, -1, -5},                                   // T = 0xFFFFFFFF, that is -1
      {3, 0x0000'0001'0000'0002LL, 33},              // T = 2 | 1
      {-7, 0x0000'0000'8000'0000LL, -7},             // 10 * 2^31 is 0 mod 2^32
  };
  for (const auto& c : kCases) EXPECT_EQ(DrawSeed(c.counter, c.ticks), c.seed) << c.counter << " " << c.ticks;
}

TEST(SeededDraw, SequenceAtAFixedTimeIsPinned) {
  int counter = 0;
  const std::vector<int> expected = {34, 58, 63, 34, 96, 15, 30, 86, 65, 44};
  std::vector<int> got;
  for (std::size_t i = 0; i < expected.size(); ++i) got.push_back(SeededDraw(counter, kTicks, 0, 100));
  EXPECT_EQ(got, expected);
  EXPECT_EQ(counter, 10);

  // Same seeds, same span, shifted range: the same offsets.
  counter = 0;
  std::vector<int> shifted;
  for (int i = 0; i < 6; ++i) shifted.push_back(SeededDraw(counter, kTicks, -50, 50));
  EXPECT_EQ(shifted, (std::vector<int>{-16, 8, 13, -16, 46, -35}));
}

TEST(SeededDraw, CounterGrowsByOnePerDrawEvenForEmptyRanges) {
  int counter = 41;
  EXPECT_EQ(SeededDraw(counter, kTicks, 5, 5), 5);
  EXPECT_EQ(counter, 42);
  EXPECT_EQ(SeededDraw(counter, kTicks, 9, 2), 9);
  EXPECT_EQ(counter, 43);
  SeededDraw(counter, kTicks, 0, 100);
  EXPECT_EQ(counter, 44);

  counter = std::numeric_limits<int>::max();
  SeededDraw(counter, kTicks, 0, 100);
  EXPECT_EQ(counter, std::numeric_limits<int>::min());
}

TEST(SeededDraw, DrawIsTheRangeOfAFreshGeneratorOnTheSeed) {
  for (int start : {0, 99, -1000, 2'147'483'000}) {
    int counter = start;
    const int draw = SeededDraw(counter, kTicks, -3, 17);
    Rng rng(static_cast<std::uint32_t>(DrawSeed(counter, kTicks)));
    EXPECT_EQ(draw, rng.Range(-3, 17)) << start;
  }
}

// The board draws with a fresh generator per call and a counter that steps by one, so the
// consecutive-seed stream is the one that must be uniform, not only a single generator's.
TEST(SeededDraw, ConsecutiveSeedsAreUniform) {
  constexpr int kDraws = 100'000;
  std::array<int, 100> buckets{};
  int counter = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int v = SeededDraw(counter, kTicks + (i / 1000) * 10'000, 0, 100);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 100);
    ++buckets[static_cast<std::size_t>(v)];
  }
  // Expected 1000 each with a standard deviation of about 31.
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    EXPECT_GT(buckets[b], 850) << b;
    EXPECT_LT(buckets[b], 1150) << b;
  }
}

TEST(Rng, RangeIsUniformForOneGenerator) {
  constexpr int kDraws = 100'000;
  std::array<int, 100> buckets{};
  Rng rng(12345);
  for (int i = 0; i < kDraws; ++i) {
    const int v = rng.Range(0, 100);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 100);
    ++buckets[static_cast<std::size_t>(v)];
  }
  for (std::size_t b = 0; b < buckets.size(); ++b) {
    EXPECT_GT(buckets[b], 850) << b;
    EXPECT_LT(buckets[b], 1150) << b;
  }
}

// With a span of 3 * 2^30, 2^32 mod span = 2^30: a modulo reduction would put half of all draws
// in the lowest third, and an unrejected multiply-shift would put half of them on multiples of 3.
TEST(Rng, RangeHasNoBiasForAHugeSpan) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = 1 << 30;  // kMin + 3 * 2^30
  constexpr int kDraws = 30'000;
  Rng rng(7);
  int lowThird = 0;
  int multipleOfThree = 0;
  for (int i = 0; i < kDraws; ++i) {
    const int v = rng.Range(kMin, kMax);
    ASSERT_GE(v, kMin);
    ASSERT_LT(v, kMax);
    const std::int64_t offset = static_cast<std::int64_t>(v) - kMin;
    if (offset < (1 << 30)) ++lowThird;
    if (offset % 3 == 0) ++multipleOfThree;
  }
  // 1/3 of 30000 is 10000 with a standard deviation of about 82; the biased forms give 15000.
  EXPECT_NEAR(lowThird, 10'000, 500);
  EXPECT_NEAR(multipleOfThree, 10'000, 500);
}

TEST(Rng, RangeBounds) {
  Rng rng(99);
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(5, -5), 5);
  for (int i = 0; i < 200; ++i) EXPECT_EQ(rng.Range(-8, -7), -8);

  std::array<bool, 5> seen{};
  for (int i = 0; i < 1000; ++i) {
    const int v = rng.Range(-10, -5);
    ASSERT_GE(v, -10);
    ASSERT_LT(v, -5);
    seen[static_cast<std::size_t>(v + 10)] = true;
  }
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << static_cast<int>(i) - 10;

  // The widest range must neither overflow nor reach max.
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = rng.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_LT(v, std::numeric_limits<int>::max());
    (v < 0 ? negative : positive) = true;
  }
  EXPECT_TRUE(negative);
  EXPECT_TRUE(positive);
}

TEST(Rng, EmptyRangeDoesNotAdvanceTheGenerator) {
  Rng a(3);
  Rng b(3);
  EXPECT_EQ(a.Range(4, 4), 4);
  EXPECT_EQ(a.NextU64(), b.NextU64());
}

}  // namespace
}  // namespace qf
