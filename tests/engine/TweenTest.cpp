/*
 * Runs tweens on scene objects and compares positions, callbacks and the live count with values
 * worked out from 60 frames a second. Play starts a single tween, Sequence strings several
 * together with waits and callbacks, and both advance as the fixture steps frames. End values are
 * compared exactly, so the last step has to land on the target and not merely near it.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qf::test {

using TweenTest = EngineFixture;

TEST_F(TweenTest, MoveYReachesItsTargetExactlyAfterItsDuration) {
  GameObject* b = scene.CreateObject("b");
  b->SetLocalPosition({3, 4, 1});
  bool done = false;
  engine.tweens().Play(tween::MoveY(*b, 2, 0.3)).OnComplete([&] { done = true; });
  Frames(17);
  EXPECT_FALSE(done);
  EXPECT_GT(b->position().y, 2.f);
  EXPECT_LT(b->position().y, 4.f);
  Frames(1);  // 18 frames = 0.3 s
  EXPECT_TRUE(done);
  EXPECT_EQ(b->position(), (Vec3{3, 2, 1})) << "x and the motion mark untouched";
}

TEST_F(TweenTest, CompletionsInTheSameFrameCallBackInCreationOrder) {
  std::vector<int> order;
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b");
  engine.tweens().Play(tween::MoveX(*b, 1, 0.3)).OnComplete([&] { order.push_back(2); });
  engine.tweens().Play(tween::MoveX(*a, 1, 0.3)).OnComplete([&] { order.push_back(1); });
  // Created last but finished first, at 0.1 s against 0.3 s: creation order only settles ties
  // within one frame.
  engine.tweens().Play(tween::MoveX(*a, 5, 0.1)).OnComplete([&] { order.push_back(0); });
  Seconds(0.5);
  EXPECT_EQ(order, (std::vector<int>{0, 2, 1}));
}

TEST_F(TweenTest, PunchSwingsAndReturnsExactlyToItsStart) {
  GameObject* o = scene.CreateObject("o");
  o->SetLocalPosition({1.5f, 2.25f, 0});
  engine.tweens().Play(tween::Punch(*o, {0.4f, 0, 0}, 0.5, 6, 0.5f));
  float maxOff = 0, minOff = 0;
  // 0.5 s is 30 frames: the 29 sampled here are all mid-swing, and the two after the loop carry
  // the punch past its end.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    maxOff = std::max(maxOff, o->localPosition().x - 1.5f);
    minOff = std::min(minOff, o->localPosition().x - 1.5f);
  }
  EXPECT_GT(maxOff, 0.15f);
  EXPECT_LT(minOff, -0.05f);
  EXPECT_GT(-minOff, 0.f);
  Frames(2);
  EXPECT_EQ(o->localPosition(), (Vec3{1.5f, 2.25f, 0}));
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, SequenceHonoursLeadingAndInnerWaitsAndReadsStartValuesLate) {
  GameObject* o = scene.CreateObject("o");
  std::vector<std::pair<std::uint64_t, std::string>> marks;
  Tween& s = engine.tweens().Sequence(*o);
  s.Append(tween::MoveY(*o, 1, 0.1))
      .AppendInterval(0.2)
      .AppendCallback([&] { marks.emplace_back(engine.frameCount(), "mid"); })
      .Append(tween::MoveY(*o, 3, 0.1))
      .PrependInterval(0.5)
      .OnComplete([&] { marks.emplace_back(engine.frameCount(), "done"); });
  // PrependInterval is called last but shifts what was appended before it: 0.5 + 0.1 + 0.2 + 0.1 =
  // 0.9. The callback then falls at 0.8 s, which is frame 48, and the end at 0.9 s, frame 54.
  EXPECT_DOUBLE_EQ(s.duration(), 0.9);
  Seconds(0.5);
  EXPECT_EQ(o->position().y, 0.f) << "the leading wait holds the first move";
  // Meanwhile something else moves the object; the second move starts from there.
  Seconds(0.1);
  EXPECT_EQ(o->position().y, 1.f);
  Seconds(0.25);
  o->SetLocalPosition({0, 10, 0});
  Seconds(0.2);
  EXPECT_EQ(o->position().y, 3.f);
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_EQ(marks[0], (std::pair<std::uint64_t, std::string>{48, "mid"}));
  EXPECT_EQ(marks[1], (std::pair<std::uint64_t, std::string>{54, "done"}));
}

TEST_F(TweenTest, TweenDiesWithItsTargetWithoutCallingBack) {
  GameObject* o = scene.CreateObject("o");
  bool called = false;
  engine.tweens().Play(tween::MoveY(*o, 9, 0.3)).OnComplete([&] { called = true; });
  // Frame 5 of 18, so the tween is still live when its target goes.
  Frames(5);
  engine.Destroy(o);
  Seconds(1);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine.tweens().count(), 0u);
}

TEST_F(TweenTest, ThousandLiveTweensAllFinish) {
  std::vector<GameObject*> objs;
  int done = 0;
  for (int i = 0; i < 1000; ++i) {
    objs.push_back(scene.CreateObject());
    // Durations spread from 0.30 to 0.36 s, so the tweens end on several different frames. Object
    // 999 goes to (999 % 8, 999 % 10) = (7, 9).
    engine.tweens().Play(tween::Move(*objs.back(), {float(i % 8), float(i % 10)}, 0.3 + (i % 7) * 0.01)).OnComplete([&] { ++done; });
  }
  Seconds(1);
  EXPECT_EQ(done, 1000);
  EXPECT_EQ(objs[999]->position(), (Vec3{7, 9, 0}));
}

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBack}) {
    EXPECT_EQ(Evaluate(e, 0.f), 0.f);
    // OutBack overshoots 1 on its way, yet has to come back to exactly 1.
    EXPECT_EQ(Evaluate(e, 1.f), 1.f);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

}  // namespace qf::test
