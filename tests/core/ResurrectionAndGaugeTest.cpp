// The resurrection offer by game-over count and video, and the power gauge's arithmetic.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PowerGauge.h"
#include "core/Resurrection.h"

namespace qf::coretest {
namespace {

using core::OfferKind;
using core::ResurrectOffer;

// The price for a game-over count sits at index count - 1, so the third game over without a video
// costs 30. The prices all differ, which makes a wrong index or the wrong list show up in the
// result.
const std::vector<int> kDiamonds = {10, 20, 30, 40};
// With a video available, counts 1 and 2 offer the video at price 0, so the entries 1 and 2 are
// passed over. Count 3 is the first to read this list, at index 2, and gets 15.
const std::vector<int> kDiamondsWithRv = {1, 2, 15, 25};

struct OfferCase {
  int gameOverCount;
  bool rv;
  ResurrectOffer expected;
};

class Offers : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offers, FollowTheTable) {
  const OfferCase& c = GetParam();
  EXPECT_EQ(core::Resurrect(c.gameOverCount, c.rv, kDiamonds, kDiamondsWithRv), c.expected);
}

// Counts 0 and 5 mark both ends of the range: outside 1 to 4 the offer is Results with no price,
// with or without a video.
INSTANTIATE_TEST_SUITE_P(
    Counts, Offers,
    ::testing::Values(OfferCase{1, true, {OfferKind::Video, 0, false}}, OfferCase{1, false, {OfferKind::Diamonds, 10, false}},
                      OfferCase{2, true, {OfferKind::Video, 0, false}}, OfferCase{2, false, {OfferKind::Diamonds, 20, false}},
                      OfferCase{3, true, {OfferKind::Diamonds, 15, false}}, OfferCase{3, false, {OfferKind::Diamonds, 30, false}},
                      OfferCase{4, true, {OfferKind::Diamonds, 25, false}}, OfferCase{4, false, {OfferKind::Diamonds, 40, false}},
                      OfferCase{5, true, {OfferKind::Results, 0, false}}, OfferCase{5, false, {OfferKind::Results, 0, false}},
                      OfferCase{0, false, {OfferKind::Results, 0, false}}),
    [](const auto& info) {
      // GoogleTest needs a unique name of letters, digits and underscores for each case, so the
      // name combines the count with the video flag.
      return "Count" + std::to_string(info.param.gameOverCount) + (info.param.rv ? "WithVideo" : "WithoutVideo");
    });

// The last field of the offer reports that the price list was too short. Count 3 needs index 2,
// which {10, 20} lacks, so the last price, 20, is used and the flag is set. An empty list has no
// last entry and gives 0.
TEST(ShortPriceLists, FallBackToTheLastEntryOrZeroAndSaySo) {
  EXPECT_EQ(core::Resurrect(3, false, {10, 20}, kDiamondsWithRv), (ResurrectOffer{OfferKind::Diamonds, 20, true}));
  EXPECT_EQ(core::Resurrect(1, false, {}, kDiamondsWithRv), (ResurrectOffer{OfferKind::Diamonds, 0, true}));
  EXPECT_EQ(core::Resurrect(4, true, kDiamonds, {1, 2}), (ResurrectOffer{OfferKind::Diamonds, 2, true}));
  EXPECT_EQ(core::Resurrect(1, true, {}, {}), (ResurrectOffer{OfferKind::Video, 0, false})) << "a video needs no price";
}

struct GaugeCase {
  std::string name;
  int power;
  int afterAdd;
  int afterDec;
};
// GoogleTest prints a parameter through this operator when a case fails, so the output shows the
// case name rather than raw bytes.
std::ostream& operator<<(std::ostream& os, const GaugeCase& c) { return os << c.name; }

class Gauge : public ::testing::TestWithParam<GaugeCase> {};

TEST_P(Gauge, AddsUncappedBelowFullAndKeepsAFullCharge) {
  const GaugeCase& c = GetParam();
  core::PowerGauge g;
  g.power = c.power;
  // Both calls start from the same g. The Low case shows that AddPower leaves its argument alone:
  // 5 goes up to 15, yet the next line still expects 0 from a decrease of 5, not 5 from a decrease
  // of 15.
  EXPECT_EQ(core::AddPower(g).power, c.afterAdd);
  EXPECT_EQ(core::DecPower(g).power, c.afterDec);
}

// A step is 10 points and a full gauge is 80. An add below full may overshoot, 75 to 85, while an
// add at or above full gives exactly 80. A decrease stops at 0 and leaves a gauge of 80 or more as
// it is, so 85 stays 85.
INSTANTIATE_TEST_SUITE_P(Charges, Gauge,
                         ::testing::Values(GaugeCase{"Empty", 0, 10, 0}, GaugeCase{"Low", 5, 15, 0},
                                           GaugeCase{"JustBelowFull", 75, 85, 65}, GaugeCase{"Full", 80, 80, 80},
                                           GaugeCase{"OverFull", 85, 80, 85}),
                         [](const auto& info) { return info.param.name; });

TEST(GaugeProgress, IsTheShareOfAFullGauge) {
  core::PowerGauge g;
  g.power = 20;
  EXPECT_FLOAT_EQ(core::Progress(g), 0.25f);
  g.power = 85;
  EXPECT_TRUE(core::IsFull(g));
  EXPECT_FLOAT_EQ(core::Progress(g), 85.f / 80.f);
  EXPECT_EQ(core::Reset(g).power, 0);
  // The power is still 85 here, because Reset returned a new gauge and left g unchanged. A total
  // of 0 must give a progress of 0 rather than a division by zero.
  g.totalPower = 0;
  EXPECT_FLOAT_EQ(core::Progress(g), 0.f);
  core::PowerGauge fill;
  // The returned gauge has to be assigned back, or the steps would not add up: 8 times 10 is the
  // full 80.
  for (int combo = 0; combo < 8; ++combo) fill = core::AddPower(fill);
  EXPECT_TRUE(core::IsFull(fill)) << "eight combos fill it";
}

}  // namespace
}  // namespace qf::coretest
