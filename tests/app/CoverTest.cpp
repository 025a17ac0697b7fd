// What an opaque fill hides is not painted: the fill's solid inside must really be painted
// over whatever lies below, and a shape painted around it must leave the same picture as one
// painted whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

constexpr float kLogicalW = 1080, kLogicalH = 1920;

// Stripes of many colours, so nothing of what lies below can pass for the fill's colour.
DrawList Stripes(float shift) {
  DrawList l;
  l.Rect(0, 0, kLogicalW, kLogicalH, {0.1f, 0.2f, 0.3f, 1});
  for (int i = 0; i < 60; ++i) {
    const float f = static_cast<float>(i);
    l.Rect(f * 18 + shift, 0, 9, kLogicalH, {std::fmod(f * 0.37f, 1.f), std::fmod(f * 0.61f, 1.f), 0.5f, 1});
  }
  return l;
}

struct Fill {
  const char* name;
  DrawCmd cmd;
};

class SolidInside : public ::testing::TestWithParam<Fill> {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessSdl()); }
  Log log;
};

TEST_P(SolidInside, IsPaintedOverWhateverLiesBelow) {
  // Two picture sizes, one letterboxed, so the fill's edges fall between pixels.
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{700, 900}}) {
    auto canvas = Offscreen::Create(w, h, FindGameFonts(), log);
    ASSERT_TRUE(canvas);
    const PixelBox inside = Painter::SolidInside(GetParam().cmd, canvas->BoxFor(kLogicalW, kLogicalH));
    ASSERT_GT(inside.w, 0);
    ASSERT_GT(inside.h, 0);
    std::vector<Image> pictures;
    for (float shift : {0.f, 9.f}) {
      DrawList l = Stripes(shift);
      l.Add(GetParam().cmd);
      canvas->Paint(l, kLogicalW, kLogicalH);
      pictures.push_back(canvas->Read());
    }
    int showingThrough = 0;
    for (int y = inside.y; y < inside.y + inside.h; ++y)
      for (int x = inside.x; x < inside.x + inside.w; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
        if (!std::equal(&pictures[0].pixels[i], &pictures[0].pixels[i] + 3, &pictures[1].pixels[i])) ++showingThrough;
      }
    EXPECT_EQ(showingThrough, 0) << w << "x" << h;
  }
}

std::vector<Fill> Fills() {
  DrawList l;
  const Color card{0.95f, 0.93f, 0.88f, 1};
  return {{"rect", l.Rect(100.3f, 200.6f, 700.4f, 900.2f, card)},
          {"rounded", l.RoundedRect(90.5f, 300.25f, 900, 1200, 48, card)},
          {"round_ends", l.RoundedRect(200, 400.7f, 260, 600.3f, 400, card)},
          {"square_corners", l.RoundedRect(50, 60, 980, 1800, 0, card)}};
}

INSTANTIATE_TEST_SUITE_P(Fills, SolidInside, ::testing::ValuesIn(Fills()),
                         [](const ::testing::TestParamInfo<Fill>& i) { return std::string(i.param.name); });

TEST(Covers, ShapesPaintedAroundACardLeaveThePictureOfAWholePaint) {
  ASSERT_TRUE(HeadlessSdl());
  Log log;
  auto covered = Offscreen::Create(540, 960, FindGameFonts(), log);
  auto seen = Offscreen::Create(540, 960, FindGameFonts(), log);
  ASSERT_TRUE(covered && seen);
  // Large shapes under a card, some wholly, some partly; a card of alpha 254 is no cover, so
  // everything below it is painted whole, and only the card's inside may differ, by a step.
  const auto scene = [](float cardAlpha) {
    DrawList l;
    l.Gradient(0, 0, kLogicalW, kLogicalH, 0, {0.12f, 0.13f, 0.25f, 1}, {0.17f, 0.18f, 0.35f, 1});
    l.RoundedRect(40, 300, 1000, 1400, 36, {0, 0, 0, 0.22f});
    l.Gradient(60, 320, 960, 500, 30, {1, 0.5f, 0.2f, 0.8f}, {0.2f, 0.4f, 1, 0.4f});
    l.RoundedRect(120, 700, 300, 120, 20, {0.3f, 0.8f, 0.4f, 1});
    l.Rect(0, 900, kLogicalW, 200, {1, 1, 1, 0.03f});
    l.Text(100, 1000, 880, 120, "Level UP !", 96, {1, 1, 1, 1});
    l.Ellipse(400, 1200, 200, 120, {1, 0.9f, 0.2f, 1});
    l.RoundedRect(150, 600, 780, 800, 40, {0.95f, 0.93f, 0.88f, cardAlpha});
    l.Rect(0, 0, kLogicalW, 80, {0, 0, 0, 0.6f});
    return l;
  };
  covered->Paint(scene(1.f), kLogicalW, kLogicalH);
  seen->Paint(scene(254.f / 255.f - 0.001f), kLogicalW, kLogicalH);
  const Image a = covered->Read(), b = seen->Read();
  const PixelBox card = Painter::SolidInside(scene(1.f).commands()[7], covered->BoxFor(kLogicalW, kLogicalH));
  ASSERT_GT(card.w, 0);
  int outside = 0, inside = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 540; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * 540 + static_cast<std::size_t>(x)) * 3;
      const bool in = x >= card.x && x < card.x + card.w && y >= card.y && y < card.y + card.h;
      // The card's own antialiased corners blend a step differently too.
      const bool nearCard = x >= card.x - 2 && x < card.x + card.w + 2 && y >= card.y - 30 && y < card.y + card.h + 30;
      for (int k = 0; k < 3; ++k) {
        const int d = std::abs(a.pixels[i + static_cast<std::size_t>(k)] - b.pixels[i + static_cast<std::size_t>(k)]);
        if (in ? d > 1 : !nearCard && d != 0) (in ? inside : outside)++;
      }
    }
  EXPECT_EQ(outside, 0) << "what is painted around the card differs from a whole paint";
  EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace qf::test
