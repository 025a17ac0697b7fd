// Cell numbers come from positions by one rounding; it must give an int for every float and
// double, including those no int can hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Input.h"
#include "engine/Math.h"

namespace qf {
namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

struct RoundCase {
  // This becomes part of the test's name, so it must be unique and hold only characters googletest
  // accepts there.
  const char* name;
  double value;
  int expected;
};

const RoundCase kRoundCases[] = {
    {"HalfDownToEven", 2.5, 2},
    {"HalfUpToEven", 3.5, 4},
    {"NegativeHalfToEven", -2.5, -2},
    {"JustBelowHalf", 2.4999, 2},
    {"LargestInt", 2147483647.0, kMax},
    {"HalfAboveLargestIntRoundsToEvenOutside", 2147483647.5, kMax},
    {"SmallestInt", -2147483648.0, kMin},
    {"HalfBelowSmallestIntRoundsToEvenInside", -2147483648.4, kMin},
    {"ThreeBillion", 3e9, kMax},
    {"MinusThreeBillion", -3e9, kMin},
    {"LargestDouble", std::numeric_limits<double>::max(), kMax},
    {"LowestDouble", std::numeric_limits<double>::lowest(), kMin},
    {"Infinity", std::numeric_limits<double>::infinity(), kMax},
    {"MinusInfinity", -std::numeric_limits<double>::infinity(), kMin},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
};

class RoundHalfEvenCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenCases, GivesTheNearestIntOrTheNearerEnd) {
  EXPECT_EQ(RoundHalfEven(GetParam().value), GetParam().expected);
  // The float overload agrees wherever the value is a float.
  const double v = GetParam().value;
  // Converting a finite double beyond the float range is undefined, so the largest and lowest
  // double are skipped; NaN and the infinities convert well.
  if (std::isnan(v) || std::isinf(v) || std::fabs(v) <= std::numeric_limits<float>::max()) {
    const float f = static_cast<float>(v);
    // The float is widened again for the comparison because narrowing may have changed the value:
    // 2147483647.5 becomes 2147483648.
    EXPECT_EQ(RoundHalfEven(f), RoundHalfEven(static_cast<double>(f)));
  }
}

INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenCases, ::testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundHalfEvenFloat, LargestFloatBelowTwoToThe31IsExact) {
  // Floats just below 2^31 lie 128 apart, so this is the last one an int can hold, and the next,
  // 2^31 itself, is already one above kMax.
  EXPECT_EQ(RoundHalfEven(2147483520.f), 2147483520);
  EXPECT_EQ(RoundHalfEven(2147483648.f), kMax);
  EXPECT_EQ(RoundHalfEven(-2147483648.f), kMin);
}

TEST(SaneWorldPoint, KeepsFarPointsFarButWithinTheLimit) {
  const float limit = static_cast<float>(kPointerWorldLimit);
  EXPECT_EQ(SaneWorldPoint(1e308, -1e308), (Vec2{limit, -limit}));
  // Each axis is limited by itself, so a far x leaves y at 2.5.
  EXPECT_EQ(SaneWorldPoint(3e9, 2.5), (Vec2{limit, 2.5f}));
  EXPECT_EQ(SaneWorldPoint(std::numeric_limits<double>::quiet_NaN(), -7.25), (Vec2{0.f, -7.25f}));
  EXPECT_EQ(SaneWorldPoint(-std::numeric_limits<double>::infinity(), 0), (Vec2{-limit, 0.f}));
}

}  // namespace
}  // namespace qf
