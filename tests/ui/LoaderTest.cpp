// The start-up scene: what it loads, its spinner and dots, and the layout adjusters on the
// screen shapes players have.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"
#include "support/ShellFixture.h"
#include "engine/Camera.h"
#include "engine/RectTransform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "scenes/StartScene.h"
#include "ui/LayoutHelpers.h"
#include "ui/StartLoadControler.h"

namespace qf::test {
namespace {

struct LoaderTest : ::testing::Test, ShellSession {
  Engine& engine() { return driver().app()->engine(); }
};

TEST_F(LoaderTest, StartsAtTheLoaderAndShowsTheMenuWithinASecond) {
  Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"prefs", {{"coins", 77}}}});
  Json s = State();
  EXPECT_EQ(s["scene"], "start");
  // The stored 77 coins are not in the inventory yet; they appear once the menu is up.
  EXPECT_EQ(s["inventory"]["coins"], 0) << "the inventory is loaded just before the menu";
  EXPECT_EQ(Prefs()["language"], 10) << "the settings are loaded (and so stored) at once";
  EXPECT_EQ(engine().targetFrameRate(), 300);
  Advance(0.6);
  s = State();
  EXPECT_EQ(s["scene"], "menu");
  EXPECT_EQ(s["inventory"]["coins"], 77);
  EXPECT_FALSE(s.contains("rows")) << "no round runs in the menu";
  // The menu picks its page a moment after it starts, so the node is read only after this further
  // wait.
  Advance(0.5);
  EXPECT_EQ(State()["node"], "Classic UI");
}

TEST_F(LoaderTest, ADirectStartStillPlaysStraightAway) {
  Send(Json{{"cmd", "start"}, {"prefs", {{"bestScore", 10}}}});
  const Json s = State();
  EXPECT_EQ(s["scene"], "game");
  EXPECT_FALSE(s["rows"].empty());
}

// The text runs through five steps: no dots, one dot, then two dots for three steps. Ten samples
// cover the cycle twice, which also shows that it wraps round.
TEST_F(LoaderTest, DotsCycleOverFiveIntervals) {
  Send(Json{{"cmd", "start"}, {"entry", "loader"}});
  ShellConfig slow = driver().app()->shellConfig();
  slow.loadingTextInterval = 0.5;
  // Longer than the 345 frames run below, about 5.75 s, so the loader is still up at the last
  // sample.
  slow.waitSecs = 60;
  // Replaces the scene that the start command built, so the test must use the controller returned
  // here.
  StartLoadControler& c = BuildStartScene(engine(), slow, [] {});
  auto text = [&] { return c.loadingText->text; };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) engine().RunFrame();
  };
  frames(30);
  EXPECT_EQ(text(), "Loading");
  // Sampled in the middle of each half second from then on.
  std::vector<std::string> seen;
  // Half an interval of 30 frames. Sampling there keeps a change that lands a frame early or late
  // from altering the result.
  frames(15);
  for (int i = 0; i < 10; ++i) {
    seen.push_back(text());
    frames(30);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading..", "Loading..", "Loading",
                                            "Loading.", "Loading..", "Loading..", "Loading.."}));
}

TEST_F(LoaderTest, SpinnerTurnsInStepsClockwise) {
  Send(Json{{"cmd", "start"}, {"entry", "loader"}});
  ShellConfig cfg = driver().app()->shellConfig();
  cfg.timeStep = 0.1;
  cfg.onStepAngle = 30;
  cfg.waitSecs = 60;
  StartLoadControler& c = BuildStartScene(engine(), cfg, [] {});
  // Every angle it shows is a whole number of steps, and it moves only when a step is due.
  std::vector<float> angles;
  // An angle is recorded only when it differs from the last one, so the list holds one entry per
  // step. One second at 0.1 s a step gives about ten; at least eight are asked for, which leaves
  // room for frame rounding.
  for (int i = 0; i < 60; ++i) {
    engine().RunFrame();
    const float z = c.spinnerImage->localEulerAngles().z;
    if (angles.empty() || angles.back() != z) angles.push_back(z);
  }
  ASSERT_GE(angles.size(), 8u);
  // The first entry is the untouched 0, then -30, -60 and so on. Negative z is clockwise, and the
  // angle is expected to keep falling, not to wrap into 0 to 360.
  for (std::size_t i = 0; i < angles.size(); ++i) EXPECT_FLOAT_EQ(angles[i], -30.f * static_cast<float>(i));
}

// One screen size with the values expected after the adjusters have run.
struct ScreenCase {
  int w, h;
  float match;
  float cameraSize;  // 0: the scene's own stays
  bool headerLift, elementLift;
};

class LayoutShapes : public LoaderTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(LayoutShapes, AdjustersFollowTheScreenShape) {
  const ScreenCase& c = GetParam();
  Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"screen", {c.w, c.h}}});
  Scene& scene = *engine().scene();
  GameObject* root = scene.CreateObject("Layout");
  // Kept inactive until every component and start value is in place, so the adjusters do not run
  // on a half-built layout.
  root->SetActive(false);
  auto& scaler = root->AddComponent<CanvasScaler>();
  scaler.matchWidthOrHeight = 0.5f;
  root->AddComponent<CanvasSmartScale>();
  auto& camera = root->AddComponent<Camera>();
  camera.orthographicSize = 10;
  root->AddComponent<setsize>();
  GameObject* head = root->CreateChild("head");
  auto& headRt = head->AddComponent<RectTransform>();
  // With a height of 100 around the anchor the edges start at 50 and -50. A lift takes the top
  // edge to 300 and leaves the bottom one alone.
  headRt.sizeDelta = {100, 100};
  head->AddComponent<Resethead>();
  GameObject* item = root->CreateChild("item");
  auto& itemRt = item->AddComponent<RectTransform>();
  item->AddComponent<ResetdaojuPosition>();
  root->SetActive(true);
  engine().RunFrame();
  EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match);
  EXPECT_FLOAT_EQ(camera.orthographicSize, c.cameraSize == 0 ? 10.f : c.cameraSize);
  EXPECT_FLOAT_EQ(headRt.offsetMax().y, c.headerLift ? 300.f : 50.f);
  EXPECT_FLOAT_EQ(headRt.offsetMin().y, -50.f) << "only the top edge moves";
  EXPECT_FLOAT_EQ(itemRt.anchoredPosition.y, c.elementLift ? 100.f : 0.f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutShapes,
                         ::testing::Values(ScreenCase{1080, 1920, 1, 8.54f, true, true},
                                           ScreenCase{1080, 2160, 0, 0, false, true},
                                           ScreenCase{1536, 2048, 1, 8.54f, true, false},
                                           ScreenCase{1080, 2400, 0, 0, false, true},
                                           ScreenCase{1080, 1800, 1, 8.54f, true, false}));

TEST_F(LoaderTest, RotateTurnsAHundredDegreesASecond) {
  Send(Json{{"cmd", "start"}, {"entry", "loader"}});
  ShellConfig cfg = driver().app()->shellConfig();
  cfg.waitSecs = 60;  // the menu must not replace the scene under the test
  BuildStartScene(engine(), cfg, [] {});
  GameObject* o = engine().scene()->CreateObject("Turning");
  o->SetLocalEulerAngles({10, 20, 30});
  o->AddComponent<Rotate>();
  // Sixty frames make one second, so y goes from 20 to 120. The small tolerance on y allows for
  // rounding over sixty additions; x and z must not move.
  for (int i = 0; i < 60; ++i) engine().RunFrame();
  EXPECT_NEAR(o->localEulerAngles().y, 20 + 100, 1e-3);
  EXPECT_FLOAT_EQ(o->localEulerAngles().x, 10);
  EXPECT_FLOAT_EQ(o->localEulerAngles().z, 30);
}

}  // namespace
}  // namespace qf::test
