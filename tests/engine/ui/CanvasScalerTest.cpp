/*
 * Checks how a canvas adapts to the screen: first the scale factor alone, over a table of screens
 * and matches, then the placement of elements on several screens, then the scale handed to the
 * renderer. The reference screen of 1080 by 1920 gives a factor of 1. A length in canvas units
 * times the factor is a length in screen pixels.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiLayout.h"

namespace qf::test {
namespace {

struct ScaleCase {
  float width, height, match, expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// The factor is (width / 1080)^(1 - match) * (height / 1920)^match: 2160 by 1920 at 0.5 gives
// 2^0.5 * 1^0.5, about 1.414. A match of -3 counts as 0, so the width alone decides and gives 2160
// / 1080 = 2.
TEST_P(CanvasScale, BlendsWidthAndHeightInLogSpace) {
  const ScaleCase& c = GetParam();
  CanvasScaler scaler;
  scaler.matchWidthOrHeight = c.match;
  EXPECT_NEAR(scaler.ScaleFactor(c.width, c.height), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1080, 1920, 0, 1}, ScaleCase{1080, 1920, 1, 1},
                                           ScaleCase{540, 960, 0.5f, 0.5f},
                                           // A tall phone: the width keeps 1:1, the height would scale.
                                           ScaleCase{1080, 2400, 0, 1}, ScaleCase{1080, 2400, 1, 1.25f},
                                           // Twice as wide, same height: the blend is the geometric mean.
                                           ScaleCase{2160, 1920, 0.5f, std::sqrt(2.f)},
                                           ScaleCase{1536, 2048, 1, 2048.f / 1920.f},
                                           // Out-of-range matches are clamped; no screen gives 1.
                                           ScaleCase{2160, 1920, -3, 2}, ScaleCase{0, 1920, 1, 1}));

TEST_F(UiFixture, CanvasRootIsTheWholeScreenInCanvasUnits) {
  GameObject* full = canvas->CreateChild("Full");
  auto& rt = full->AddComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  // The position is the element's centre: (100, 50) with a size of 200 by 100 puts the top-left
  // corner at (0, 0), where it must stay on each of the screens below.
  GameObject* corner = Element("Corner", 100, 50, 200, 100);  // reference pixels from the top-left

  for (const Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}, Vec2{1080, 2400}}) {
    RenderContext ctx;
    ctx.screenWidth = screen.x;
    ctx.screenHeight = screen.y;
    const float k = canvas->GetComponent<CanvasScaler>()->ScaleFactor(screen.x, screen.y);
    const UiPlacement f = Place(*full, ctx);
    EXPECT_FLOAT_EQ(f.rect.w, screen.x);
    EXPECT_FLOAT_EQ(f.rect.h, screen.y);
    const UiPlacement c = Place(*corner, ctx);
    EXPECT_NEAR(c.rect.x, 0, 1e-3f);
    EXPECT_NEAR(c.rect.y, 0, 1e-3f);
    EXPECT_NEAR(c.rect.w, 200 * k, 1e-3f);
    EXPECT_FLOAT_EQ(c.scale, k);
  }
}

TEST_F(UiFixture, RenderContextCarriesTheSceneCanvasScale) {
  engine.SetScreenSize(540, 960);
  // 540 / 1080 and 960 / 1920 are both 0.5, so the result is the same whatever the canvas's match
  // is.
  EXPECT_FLOAT_EQ(InterfaceRenderContext(engine).canvasScale, 0.5f);
  EXPECT_FLOAT_EQ(InterfaceRenderContext(engine).screenHeight, 960);
}

}  // namespace
}  // namespace qf::test
