#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "app/TextureBudget.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

struct BudgetCase {
  const char* what;
  std::vector<CachedAge> ages;
  std::size_t budget;
  std::uint64_t dropFrom;
};

class DropFromAgeOf : public ::testing::TestWithParam<BudgetCase> {};

TEST_P(DropFromAgeOf, LetsTheOldestGoUntilTheRestFit) {
  std::vector<CachedAge> ages = GetParam().ages;
  EXPECT_EQ(DropFromAge(ages, GetParam().budget), GetParam().dropFrom) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DropFromAgeOf,
    ::testing::Values(BudgetCase{"all fit", {{0, 100}, {5, 100}, {900, 100}}, 300, kKeepAll},
                      BudgetCase{"nothing cached", {}, 0, kKeepAll},
                      BudgetCase{"the oldest go first, whatever the order given", {{7, 100}, {0, 100}, {3, 100}}, 250, 7},
                      BudgetCase{"the last frame's pictures stay over budget", {{0, 500}, {1, 10}, {2, 10}}, 100, 1},
                      BudgetCase{"one age stays or goes as a whole", {{0, 50}, {2, 30}, {2, 30}, {4, 10}}, 100, 2},
                      BudgetCase{"exactly the budget is kept", {{0, 40}, {1, 60}, {2, 1}}, 100, 2}));

// Far more pictures than the budget holds, each drawn in turn: what went must come back the
// same when it is drawn again, and the caches stay near their budget throughout.
TEST(TextureBudget, APictureThatWentIsRasterisedAgainTheSame) {
  ASSERT_TRUE(HeadlessSdl());
  Log log;
  auto fonts = FindGameFonts();
  auto turn = Offscreen::Create(540, 960, fonts, log);
  ASSERT_TRUE(turn);
  auto scene = [](int k) {
    DrawList l;
    l.Rect(0, 0, 1080, 1920, {0.1f, 0.1f, 0.2f, 1});
    // Some 150 KiB of pictures a frame (8-bit masks), all new each frame, so a few frames fill
    // the budget.
    for (int i = 0; i < 4; ++i) {
      const float size = 100.f + static_cast<float>((k * 4 + i) % 40) * 4.f;
      l.Ellipse(40.f + static_cast<float>(i) * 260.f, 100, size, size, {1, 0.5f, 0.2f, 0.8f});
      l.Text(20, 700.f + static_cast<float>(i) * 180.f, 1040, 170, "Line " + std::to_string(k * 4 + i), 90 + i * 7,
             {0.9f, 1, 0.8f, 1});
    }
    return l;
  };
  const std::size_t budget = 540u * 960u;  // a quarter of the picture's bytes
  std::size_t most = 0;
  for (int k = 0; k < 40; ++k) {
    turn->Paint(scene(k), 1080, 1920);
    most = std::max(most, turn->painter().cachedBytes());
  }
  EXPECT_LE(most, budget) << "the caches outgrew their budget";
  const std::uint64_t madeBefore = turn->painter().picturesMade();
  for (int k : {0, 1, 2}) {
    turn->Paint(scene(k), 1080, 1920);
    auto fresh = Offscreen::Create(540, 960, fonts, log);
    ASSERT_TRUE(fresh);
    fresh->Paint(scene(k), 1080, 1920);
    const Image a = turn->Read(), b = fresh->Read();
    ASSERT_EQ(a.pixels.size(), b.pixels.size());
    EXPECT_TRUE(a.pixels == b.pixels) << "scene " << k << " differs from a fresh painter's";
  }
  EXPECT_GT(turn->painter().picturesMade(), madeBefore) << "the first scenes' pictures were expected to have gone";
}

// Pictures drawn every frame are never let go, however much else comes and goes around them.
TEST(TextureBudget, WhatEveryFrameDrawsIsRasterisedOnce) {
  ASSERT_TRUE(HeadlessSdl());
  Log log;
  auto canvas = Offscreen::Create(540, 960, FindGameFonts(), log);
  ASSERT_TRUE(canvas);
  std::uint64_t afterFirst = 0;
  for (int k = 0; k < 30; ++k) {
    DrawList l;
    l.Ellipse(100, 100, 300, 300, {1, 1, 1, 1});
    l.Text(0, 500, 1080, 200, "Score", 120, {1, 1, 1, 1});
    // One big new shape a frame (a 200 KB mask), so the caches outgrow the budget within a few
    // frames.
    l.Ellipse(0, 800, 900 + 2 * static_cast<float>(k), 900, {1, 0, 0, 0.5f});
    canvas->Paint(l, 1080, 1920);
    if (k == 0) afterFirst = canvas->painter().picturesMade();
  }
  // The steady shape and text stayed; only the growing shape was made again each frame.
  EXPECT_EQ(canvas->painter().picturesMade() - afterFirst, 29u);
}

}  // namespace
}  // namespace qf::test
