/*
 * Checks what the interface components turn into when a scene is drawn. The tests that draw build
 * elements on the fixture's canvas, turn the scene into a list of draw commands for a chosen
 * screen size, and compare the commands by index, so the order of drawing matters too. The
 * progress dots are counted directly, without a scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ProgressIndicator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

namespace qf::test {
namespace {

DrawList Draw(const Scene& scene, const RenderContext& ctx) {
  DrawList list;
  BuildDrawList(scene, ctx, list);
  return list;
}

RenderContext Screen(float w, float h) {
  RenderContext ctx;
  ctx.screenWidth = w;
  ctx.screenHeight = h;
  return ctx;
}

// A 540 x 960 screen is half the 1080 x 1920 reference, so the radius of 40 becomes 20 and the
// font size of 96 becomes 48.
TEST_F(UiFixture, TextAndCornersScaleWithTheCanvas) {
  GameObject* o = Element("Score", 540, 100, 600, 120);
  auto& img = o->AddComponent<UiImage>();
  img.radius = 40;
  auto& text = Element("Label", 540, 100, 600, 120)->AddComponent<Text>();
  text.text = "1234";
  text.fontSize = 96;
  text.bold = true;

  const DrawList half = Draw(scene, Screen(540, 960));
  // Stops the test here on a wrong count, since the lines below index into the list.
  ASSERT_EQ(half.size(), 2u);
  EXPECT_EQ(half.commands()[0].kind, DrawCmd::Kind::RoundedRect);
  EXPECT_FLOAT_EQ(half.commands()[0].radius, 20);
  EXPECT_EQ(half.commands()[1].kind, DrawCmd::Kind::Text);
  EXPECT_EQ(half.commands()[1].text, "1234");
  EXPECT_FLOAT_EQ(half.commands()[1].fontPx, 48);
  EXPECT_TRUE(half.commands()[1].bold);
}

TEST_F(UiFixture, DisabledButtonIsDrawnFaded) {
  auto& b = Element("Pause", 100, 100, 120, 120)->AddComponent<Button>();
  b.color = {1, 1, 1, 1};
  const float enabled = Draw(scene, Screen(1080, 1920)).commands()[0].color.a;
  b.interactable = false;
  const float disabled = Draw(scene, Screen(1080, 1920)).commands()[0].color.a;
  EXPECT_FLOAT_EQ(enabled, 1.f);
  EXPECT_LT(disabled, 0.6f);
}

TEST_F(UiFixture, SliderFillCoversItsValue) {
  auto& s = Element("Level", 540, 300, 400, 20)->AddComponent<Slider>();
  s.SetValue(0.5f);
  const DrawList list = Draw(scene, Screen(1080, 1920));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_FLOAT_EQ(list.commands()[0].w, 400);
  // The second command is the fill: 0.5 of the 400 wide track.
  EXPECT_FLOAT_EQ(list.commands()[1].w, 200);
  s.SetValue(7.f);
  EXPECT_FLOAT_EQ(s.value(), 1.f);
  // Not a number must leave the value at the 1 that the clamped 7 gave.
  s.SetValue(std::nanf(""));
  EXPECT_FLOAT_EQ(s.value(), 1.f);
}

TEST(ProgressIndicator, LightsOneDotPerFullShare) {
  struct Case {
    float fraction;
    int lit;
  };
  ProgressIndicator p;
  p.dotCount = 12;
  // Shares round down: 0.08 x 12 = 0.96 lights none and 0.99 x 12 = 11.88 lights 11. Fractions
  // outside 0 to 1 are held to no dots or all 12.
  for (const Case c :
       {Case{0, 0}, Case{0.08f, 0}, Case{0.5f, 6}, Case{0.99f, 11}, Case{1, 12}, Case{3, 12}, Case{-1, 0}}) {
    p.fraction = c.fraction;
    EXPECT_EQ(p.LitDots(), c.lit) << c.fraction;
  }
}

}  // namespace
}  // namespace qf::test
