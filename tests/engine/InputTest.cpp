/*
 * Follows a pointer event from a screen point to the object that receives it, and checks the
 * coordinate conversions on the way. Press turns a world point into a screen point through the
 * camera and queues it; the next frame offers it to the interface handler, if one is set, and then
 * to the colliders. Tracker components count what reaches each object. The letterbox test stands
 * apart and checks only the mapping between window and logical screen.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Letterbox.h"

namespace qf::test {

struct Tracker : ComponentT<Tracker> {
  int downs = 0, ups = 0;
  bool sawButtonDown = false;
  void OnPointerDown() override {
    ++downs;
    // Asked from inside the callback, so the button state must already be set when objects are
    // told of the press.
    sawButtonDown = engine().input().GetMouseButtonDown();
  }
  void OnPointerUp() override { ++ups; }
};

struct InputTest : EngineFixture {
  Camera* cam = nullptr;
  void SetUp() override {
    GameObject* c = scene.CreateObject("Main Camera");
    c->SetLocalPosition({4, 4.45f, -10});
    cam = &c->AddComponent<Camera>();
  }
  GameObject* Box(Vec3 at, Vec2 size, int order) {
    GameObject* o = scene.CreateObject();
    o->SetLocalPosition(at);
    auto& b = o->AddComponent<BoxCollider2D>();
    // Half the size as offset puts the lower left corner at `at`: a box at (3, 2) of size (2, 1)
    // covers x 3 to 5 and y 2 to 3.
    b.offset = {size.x / 2, size.y / 2};
    b.size = size;
    b.order = order;
    o->AddComponent<Tracker>();
    return o;
  }
  // Nothing is delivered until a frame runs, so a call to Frames has to follow before any check.
  void Press(Vec2 world, PointerPhase phase) { engine.input().Queue({phase, cam->WorldToScreen(world)}); }
};

TEST_F(InputTest, CameraConversionsAreInverse) {
  for (Vec2 w : {Vec2{0, 0}, Vec2{4, 4.45f}, Vec2{7.5f, 9.5f}, Vec2{-1, -2}}) {
    const Vec2 back = cam->ScreenToWorld(cam->WorldToScreen(w));
    EXPECT_NEAR(back.x, w.x, 1e-4);
    EXPECT_NEAR(back.y, w.y, 1e-4);
  }
  // The camera's point is the middle of the screen; world y grows upward, screen y downward.
  EXPECT_NEAR(cam->WorldToScreen({4, 4.45f}).x, 540, 1e-3);
  EXPECT_NEAR(cam->WorldToScreen({4, 4.45f}).y, 960, 1e-3);
  EXPECT_LT(cam->WorldToScreen({4, 9}).y, cam->WorldToScreen({4, 0}).y);
  // 8.54 is half the height of the view in world units, so 1920 pixels over 17.08 units gives
  // about 112.4 pixels per unit.
  EXPECT_NEAR(cam->PixelsPerUnit(), 1920 / (2 * 8.54f), 1e-3);
}

TEST_F(InputTest, PressGoesToTheTopmostColliderAndReleaseToWhatTookThePress) {
  GameObject* area = Box({0, 0, 0}, {8, 10}, 0);
  GameObject* block = Box({3, 2, 0}, {2, 1}, 1);
  Frames(1);
  // This point lies inside both boxes, so only the order, 1 against 0, decides for the block.
  Press({4, 2.5f}, PointerPhase::Down);
  Frames(1);
  EXPECT_EQ(block->GetComponent<Tracker>()->downs, 1);
  EXPECT_TRUE(block->GetComponent<Tracker>()->sawButtonDown);
  EXPECT_EQ(area->GetComponent<Tracker>()->downs, 0);
  Press({6.5f, 8.5f}, PointerPhase::Up);  // released far away: still the block's release
  Frames(1);
  EXPECT_EQ(block->GetComponent<Tracker>()->ups, 1);
  EXPECT_EQ(area->GetComponent<Tracker>()->ups, 0);
  EXPECT_FALSE(engine.input().GetMouseButton());

  // The same point as the release above now reaches the area, which shows that the release went to
  // the block because of its press and not because the area was missed.
  Press({6.5f, 8.5f}, PointerPhase::Down);
  Frames(1);
  EXPECT_EQ(area->GetComponent<Tracker>()->downs, 1);
  Frames(1);
  EXPECT_FALSE(engine.input().GetMouseButtonDown()) << "down only in the frame it happened";
}

TEST_F(InputTest, InterfaceTakesThePressBeforeTheWorld) {
  GameObject* block = Box({3, 2, 0}, {2, 1}, 1);
  int interfacePresses = 0;
  engine.input().SetInterfaceHandler([&](const PointerEvent& e) {
    if (e.phase == PointerPhase::Down) ++interfacePresses;
    // True claims the event, release included, so the block sees neither phase.
    return true;
  });
  Frames(1);
  Press({4, 2.5f}, PointerPhase::Down);
  Press({4, 2.5f}, PointerPhase::Up);
  Frames(1);
  EXPECT_EQ(interfacePresses, 1);
  EXPECT_EQ(block->GetComponent<Tracker>()->downs, 0);
  EXPECT_EQ(block->GetComponent<Tracker>()->ups, 0);
}

TEST(LetterboxTest, MapsWindowPointsBackToTheLogicalScreen) {
  // The scale is the smaller of w / 1080 and h / 1920, and the offsets centre what is left over.
  // For 1000 x 960 the scale is 0.5, the picture is 540 wide and (1000 - 540) / 2 = 230 stays free
  // on each side; for 540 x 1200 it is (1200 - 960) / 2 = 120 above and below.
  struct Case {
    float w, h, scale, ox, oy;
  } cases[] = {{540, 960, 0.5f, 0, 0}, {1000, 960, 0.5f, 230, 0}, {540, 1200, 0.5f, 0, 120}, {2160, 3840, 2, 0, 0}};
  for (const auto& c : cases) {
    const Letterbox lb = Letterbox::Fit(1080, 1920, c.w, c.h);
    EXPECT_FLOAT_EQ(lb.scale, c.scale);
    EXPECT_FLOAT_EQ(lb.offsetX, c.ox);
    EXPECT_FLOAT_EQ(lb.offsetY, c.oy);
    const Vec2 p = lb.WindowToLogical(lb.LogicalToWindow({333, 1444}));
    EXPECT_NEAR(p.x, 333, 1e-3);
    EXPECT_NEAR(p.y, 1444, 1e-3);
    EXPECT_FALSE(lb.InsideLogical({-1, -1}));
  }
}

}  // namespace qf::test
