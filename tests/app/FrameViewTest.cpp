/*
 * Checks what a frame is drawn with: the canvas scale, the camera and the screen size, and the
 * draw list made from them. The scale rule is tried first on bare numbers, then on an engine with
 * an empty scene, and last on a real round started through the driver.
 */
#include <gtest/gtest.h>

#include "cli/Driver.h"
#include "engine/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

namespace qf::test {
namespace {

TEST(FrameView, TheCanvasFitsTheReferenceLayoutInsideTheScreen) {
  struct Case {
    float w, h, scale;
  };
  // The smaller of w / 1080 and h / 1920 wins: 720 by 1920 gives min(2/3, 1), and 1440 by 1920
  // gives min(1.33, 1).
  const Case cases[] = {{1080, 1920, 1}, {540, 960, 0.5f}, {1080, 2400, 1}, {1440, 1920, 1}, {720, 1920, 2.f / 3}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(CanvasScaleFor(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

TEST(FrameView, ACanvasScalerDecidesTheScaleAndWithoutOneTheLayoutFits) {
  ManualClock clock(0, 60);
  Log log;
  Engine engine(clock, log);
  // At this size the two rules disagree, 1 for the fitted layout and 1.33 for the width, so the
  // test can tell which one was used.
  engine.SetScreenSize(1440, 1920);
  engine.LoadScene("bare");
  EXPECT_FLOAT_EQ(MakeRenderContext(engine).canvasScale, 1.f);  // min(1440/1080, 1920/1920)
  auto& scaler = engine.scene()->CreateObject("Canvas")->AddComponent<CanvasScaler>();
  scaler.matchWidthOrHeight = 0;  // follow the width
  EXPECT_FLOAT_EQ(MakeRenderContext(engine).canvasScale, 1440.f / 1080.f);
}

TEST(FrameView, TheContextIsTheScenesMainCameraAndScreen) {
  Driver driver;
  driver.Handle(R"({"cmd":"start","prefs":{"bestScore":100},"screen":[720,1280]})");
  ASSERT_TRUE(driver.app());
  Engine& engine = driver.app()->engine();
  const RenderContext ctx = MakeRenderContext(engine);
  ASSERT_NE(ctx.camera, nullptr);
  EXPECT_EQ(&ctx.camera->gameObject(), engine.scene()->Find("Main Camera"));
  EXPECT_FLOAT_EQ(ctx.screenWidth, 720);
  EXPECT_FLOAT_EQ(ctx.screenHeight, 1280);
  const CanvasScaler* scaler = engine.scene()->FindObjectOfType<CanvasScaler>(true);
  EXPECT_FLOAT_EQ(ctx.canvasScale, scaler ? scaler->ScaleFactor(720, 1280) : CanvasScaleFor(720, 1280));

  DrawList list;
  // This leftover command would make the list one longer than the direct one if the frame were
  // appended instead of replacing the old contents.
  list.Rect(0, 0, 1, 1, {});
  BuildFrameDrawList(engine, list);
  DrawList direct;
  BuildDrawList(*engine.scene(), ctx, direct);
  ASSERT_EQ(list.size(), direct.size()) << "the frame's list is the scene's list, and only that";
}

}  // namespace
}  // namespace qf::test
