/*
 * Runs a real engine on simulated time and checks how objects live in it: lifecycle calls,
 * activation, destruction, reparenting, cloning of templates and the fixed step. The fixture tests
 * build a small hierarchy in the fixture's scene, change it directly and, where timing matters,
 * advance it with Frames or Seconds. Probe components write their calls to a vector local to the
 * test, so call order can be compared as one list. The ManualClock test at the end needs no
 * engine.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qf::test {

using GameObjectTest = EngineFixture;

TEST_F(GameObjectTest, LifecycleRunsInOrderAndStartWaitsForTheFirstFrame) {
  std::vector<std::string> trace;
  GameObject* o = scene.CreateObject("a");
  o->AddComponent<Probe>(&trace);
  // No frame has run yet, so AddComponent itself must have made both calls.
  EXPECT_EQ(trace, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  Frames(1);
  EXPECT_EQ(trace.back(), "p:Start");
  // Updates are counted, not traced, which is why Start is still the last entry although this
  // frame also updated the probe.
  EXPECT_EQ(o->GetComponent<Probe>()->updates, 1);
  o->SetActive(false);
  Frames(2);
  EXPECT_EQ(o->GetComponent<Probe>()->updates, 1);
  engine.Destroy(o);
  Frames(1);
  // OnDisable stands here once: SetActive(false) caused it, and destroying the already inactive
  // object must not repeat it.
  EXPECT_EQ(trace, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start", "p:OnDisable", "p:OnDestroy"}));
}

TEST_F(GameObjectTest, InactiveObjectsAwakeOnlyWhenFirstActivated) {
  std::vector<std::string> trace;
  GameObject* parent = scene.CreateObject("parent");
  // This has to come before AddComponent, which on an active object calls Awake at once and would
  // fill the trace.
  parent->SetActive(false);
  GameObject* child = parent->CreateChild("child");
  child->AddComponent<Probe>(&trace);
  Frames(1);
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(GameObjectTest, DestroyedChildIsStillCountedUntilTheEndOfTheFrame) {
  GameObject* row = scene.CreateObject("row");
  GameObject* a = row->CreateChild("a");
  row->CreateChild("b");
  struct Destroyer : ComponentT<Destroyer> {
    GameObject* victim = nullptr;
    int seenDuringFrame = -1;
    void Update() override {
      if (!victim) return;
      // Destroy only marks the object here. It stays attached and readable for the rest of the
      // frame, so its parent still counts 2 children.
      engine().Destroy(victim);
      seenDuringFrame = victim->parent()->childCount();
      // The object is gone after this frame, and a later Update would otherwise follow a dangling
      // pointer.
      victim = nullptr;
    }
  };
  auto& d = scene.CreateObject("d")->AddComponent<Destroyer>();
  d.victim = a;
  Frames(1);
  EXPECT_EQ(d.seenDuringFrame, 2);
  EXPECT_EQ(row->childCount(), 1);
  EXPECT_EQ(row->GetChild(0)->name(), "b");
}

TEST_F(GameObjectTest, DelayedDestroyTakesEffectAfterTheDelay) {
  GameObject* o = scene.CreateObject("o");
  // The id is copied now because o must not be read once the object is destroyed.
  const auto id = o->id();
  engine.Destroy(o, 1.0);
  // 0.9 s makes 54 frames and 0.2 s another 12, so the two checks fall at frames 54 and 66, on
  // either side of the 60-frame delay.
  Seconds(0.9);
  EXPECT_TRUE(engine.IsAlive(id));
  Seconds(0.2);
  EXPECT_FALSE(engine.IsAlive(id));
}

TEST_F(GameObjectTest, ReparentKeepsWorldPositionOrLocalPosition) {
  GameObject* a = scene.CreateObject("a");
  a->SetLocalPosition({0, 3, 0});
  GameObject* b = scene.CreateObject("b");
  b->SetLocalPosition({0, 5, 0});
  GameObject* block = a->CreateChild("block");
  block->SetLocalPosition({2, 0, 0});

  // With true the world position is kept: it was (2, 0 + 3, 0), so under b at height 5 the local y
  // becomes 3 - 5 = -2.
  block->SetParent(b, true);
  EXPECT_EQ(block->position(), (Vec3{2, 3, 0}));
  EXPECT_EQ(block->localPosition(), (Vec3{2, -2, 0}));

  // With false the local y of -2 is kept, so under a at height 3 the world y moves to 3 - 2 = 1.
  block->SetParent(a, false);
  EXPECT_EQ(block->localPosition(), (Vec3{2, -2, 0}));
  EXPECT_EQ(block->position(), (Vec3{2, 1, 0}));
  EXPECT_EQ(a->GetChild(0), block);
  EXPECT_EQ(a->FindChild("block"), block);
  EXPECT_EQ(b->childCount(), 0);
}

TEST_F(GameObjectTest, SetParentRefusesCycles) {
  GameObject* a = scene.CreateObject("a");
  GameObject* b = a->CreateChild("b");
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(GameObjectTest, TemplatesCloneWithComponentsAndChildrenAndStayOutOfTheScene) {
  std::vector<std::string> trace;
  GameObject* tmpl = scene.CreateTemplate("block");
  tmpl->AddComponent<Probe>(&trace, "t");
  GameObject* gift = tmpl->CreateChild("gift");
  gift->SetActive(false);
  tmpl->SetLocalPosition({0, 0, 0});
  tmpl->SetLocalScale({1, 1, -3});
  Frames(1);
  EXPECT_TRUE(trace.empty()) << "a template never runs its lifecycle";
  // Passing true asks for inactive objects too, so an empty result means the template is not in
  // the scene at all, not merely switched off.
  EXPECT_TRUE(scene.FindObjectsOfType<Probe>(true).empty());

  GameObject* row = scene.CreateObject("row");
  row->SetLocalPosition({0, 4, 0});
  GameObject* copy = engine.Instantiate(*tmpl, row);
  EXPECT_EQ(copy->name(), "block(Clone)");
  EXPECT_EQ(copy->parent(), row);
  EXPECT_EQ(copy->position().y, 4.f);
  EXPECT_EQ(copy->localScale().z, -3.f);
  ASSERT_NE(copy->FindChild("gift"), nullptr);
  EXPECT_FALSE(copy->FindChild("gift")->activeSelf());
  // The clone carries the template probe's trace pointer and tag, so it writes to the same vector,
  // and it wakes inside Instantiate without waiting for a frame.
  EXPECT_EQ(trace, (std::vector<std::string>{"t:Awake", "t:OnEnable"}));
  EXPECT_EQ(scene.FindObjectsOfType<Probe>().size(), 1u);

  GameObject* loose = engine.Instantiate(*tmpl);
  EXPECT_EQ(loose->parent(), nullptr);
  EXPECT_EQ(scene.FindObjectsOfType<Probe>().size(), 2u);
}

TEST_F(GameObjectTest, FixedStepsRunFiftyTimesASecondAtSixtyFrames) {
  auto& p = scene.CreateObject("p")->AddComponent<Probe>();
  // 600 frames give 500 fixed steps, five for every six frames, so the two counts can't be driven
  // by the same counter.
  Seconds(10);
  EXPECT_EQ(p.updates, 600);
  EXPECT_EQ(p.fixedUpdates, 500);
}

TEST(ManualClockTest, FramesAddUpWithoutDrift) {
  ManualClock c(1000, 60);
  // One hour is 216,000 frames, so a rounding error in the step would be multiplied that many
  // times and break the exact comparison. The start value of 1000 shows up only in the local time.
  for (int i = 0; i < 60 * 3600; ++i) c.BeginFrame();
  EXPECT_EQ(c.Now(), 3600 * kTicksPerSecond);
  EXPECT_EQ(c.LocalNowTicks(), 1000 + 3600 * kTicksPerSecond);
}

}  // namespace qf::test
