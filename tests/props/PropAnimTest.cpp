// The timelines of the prop icons and the life of a lightning bolt.
#include "props/PropsFixture.h"
#include "support/DriverFixture.h"
#include "data/SceneContract.h"
#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "props/PropsAnim.h"

namespace qf::test {
namespace {

int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

// A bolt made in the running game scene, from `from` to `to`; it starts up in the next frame.
Lightning& Bolt(PropsRound& r, Vec3 from, Vec3 to, int segments, float randomness, float duration, float frameRate,
                bool fadeOut) {
  GameObject* o = r.engine().scene()->CreateObject("test bolt");
  o->SetPosition(from);
  auto& l = o->AddComponent<Lightning>();
  l.EndPoint = to;
  l.NumberOfSegments = segments;
  l.Randomness = randomness;
  l.Duration = duration;
  l.FrameRate = frameRate;
  l.FadeOut = fadeOut;
  return l;
}

TEST(Lightning, TwoPointsMakeAStraightLineFromItsOriginToItsEnd) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  Lightning& l = Bolt(r, {1, 1, 0}, {5, 3, 0}, 2, 0.5f, 5, 0, false);
  r.Frames(1);
  EXPECT_EQ(l.linePositions, (std::vector<Vec3>{{0, 0, 0}, {4, 2, 0}}));
  // The outline of a straight line is its two sides.
  EXPECT_EQ(l.colliderPath.size(), 4u);
}

TEST(Lightning, IntermediatePointsLieAtIOverNAndTheLastIsExact) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  Lightning& l = Bolt(r, {0, 0, 0}, {4, 0, 0}, 4, 0, 5, 0, false);
  r.Frames(1);
  EXPECT_EQ(l.linePositions, (std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {4, 0, 0}}));
  // Both sides of each segment, half the collider's width away: one forward, one back.
  ASSERT_EQ(l.colliderPath.size(), 8u);
  EXPECT_FLOAT_EQ(l.colliderPath.front().x, 4);
  EXPECT_FLOAT_EQ(l.colliderPath.front().y, -0.06f);
  EXPECT_FLOAT_EQ(l.colliderPath.back().x, 4);
  EXPECT_FLOAT_EQ(l.colliderPath.back().y, 0.06f);
}

TEST(Lightning, RedrawsAtItsFrameRateWithFreshJitterAndTheSameEnds) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  Lightning& l = Bolt(r, {1, 1, 0}, {6, 4, 0}, 8, 0.3f, 5, 10, false);
  r.Frames(1);
  ASSERT_EQ(l.renders, 1);
  const std::vector<Vec3> first = l.linePositions;
  r.Frames(5);
  EXPECT_EQ(l.renders, 1) << "not before 0.1 s";
  r.Frames(1);
  EXPECT_EQ(l.renders, 2);
  EXPECT_NE(l.linePositions, first);
  EXPECT_EQ(l.linePositions.front(), (Vec3{0, 0, 0}));
  EXPECT_EQ(l.linePositions.back(), (Vec3{5, 3, 0}));
  for (std::size_t i = 1; i + 1 < l.linePositions.size(); ++i) {
    const float f = static_cast<float>(i) / 8.f;
    EXPECT_LE(std::fabs(l.linePositions[i].x - 5 * f), 0.3f);
    EXPECT_LE(std::fabs(l.linePositions[i].y - 3 * f), 0.3f);
  }
}

TEST(Lightning, FadesEveryFrameAndDiesOnceItsAgeReachesItsDuration) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  Lightning& l = Bolt(r, {1, 1, 0}, {3, 1, 0}, 6, 0.2f, 0.5f, 20, true);
  const std::uint64_t id = l.gameObject().id();
  r.Frames(1);
  float alpha = l.StartColor.a;
  int diedAt = 0;
  for (int f = 2; f <= 40 && !diedAt; ++f) {
    r.Frames(1);
    GameObject* o = r.engine().FindById(id);
    if (!o || o->destroyRequested()) {
      diedAt = f;
      break;
    }
    EXPECT_LT(l.StartColor.a, alpha) << "frame " << f;
    alpha = l.StartColor.a;
  }
  // Its first frame is the one it started in; 30 frames of 1/60 s make 0.5 s.
  EXPECT_GE(diedAt, 30);
  EXPECT_LE(diedAt, 32);
}

TEST(Lightning, ABoltWithoutALifetimeStillDies) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  const std::uint64_t id = Bolt(r, {1, 1, 0}, {3, 1, 0}, 6, 0.2f, 0, 20, true).gameObject().id();
  r.Frames(Frames(kShortestBoltSeconds) + 3);
  EXPECT_EQ(r.engine().FindById(id), nullptr);
}

// Rows 0-4 of two blocks each hold a Red 3-block at (2, 5).
Board TallBoard() {
  Board b;
  const char* colours[] = {"Green", "Blue", "Pink", "Yellow", "Green"};
  for (const char* c : colours) b.push_back({{0, 4, c}, {4, 3, "Blue"}});
  b.push_back({{2, 3, "Red"}});
  return b;
}

TEST(PropIcons, FengHuoLunFliesToTheMiddleOfItsTarget) {
  PropsRound r;
  r.Begin(TallBoard(), 1500, 3);
  r.TapUi("OnclickFlash");
  r.Pointer("down", 3.5f, 5.5f);
  r.Frames(1);  // the press; the flight starts now
  r.Frames(Frames(1.5) - 1);
  GameObject* icon = r.engine().scene()->Find("FengHuoLunIcon(Clone)");
  ASSERT_NE(icon, nullptr);
  const Vec2 at = Place(*icon, InterfaceRenderContext(r.engine())).rect.Center();
  const Vec2 aim = r.engine().input().MainCamera()->WorldToScreen({3.f, 5.5f});
  EXPECT_NEAR(at.x, aim.x, 3);
  EXPECT_NEAR(at.y, aim.y, 3);
}

TEST(PropIcons, HunTianLingBouncesForThreePointSevenAndGoesASecondLater) {
  PropsRound r;
  r.Begin(OneRowBoard(), 1, 1);
  r.TapUi("OnclickSameColor");
  r.Pointer("down", 6.5f, 8.5f);
  r.Frames(1);
  GameObject* icon = r.engine().scene()->Find("HunTianLingIcon(Clone)");
  ASSERT_NE(icon, nullptr);
  const std::uint64_t id = icon->id();
  r.Frames(Frames(1.5) - 2);
  EXPECT_EQ(icon->localScale().x, 0.f) << "it waits 1.5 s before it grows";
  r.Frames(Frames(2.0));  // 3.5 s
  EXPECT_GT(icon->localScale().x, 0.f);
  EXPECT_TRUE(r.PreparationShown());
  r.Frames(Frames(0.2) + 2);  // 3.7 s
  EXPECT_EQ(icon->localScale().x, 0.f);
  EXPECT_FALSE(r.PreparationShown());
  r.Frames(Frames(0.9));
  EXPECT_NE(r.engine().FindById(id), nullptr);
  r.Frames(Frames(0.2));
  EXPECT_EQ(r.engine().FindById(id), nullptr) << "destroyed a second after its end";
  // The blocks it swept flew to where the icon stood.
  const Vec2 screen = r.engine().input().MainCamera()->WorldToScreen(
      {r.props().gameObject().GetComponent<PropsAnim>()->hunTianLingPos.x,
       r.props().gameObject().GetComponent<PropsAnim>()->hunTianLingPos.y});
  EXPECT_GT(screen.y, 0);
  EXPECT_LT(screen.y, 700) << "over the top of the board";
}

// The sweep frees the board at 3 s while the icon still bounces until 3.7 s: a HunTianLing armed
// again in between is armed, and its page and its button's look stay for as long as it is.
TEST(PropIcons, HunTianLingArmedAgainBeforeTheIconsEndKeepsItsPageAndLook) {
  PropsRound r;
  // No block of the swept colour: the board is at rest again just after the sweep.
  r.Begin(Board{{{0, 4, "Green"}, {4, 3, "Blue"}}, {{0, 4, "Blue"}}}, 1, 1);
  r.props()._hunTianLingColor = ShapeColor::Red;
  r.TapUi("OnclickSameColor");
  r.Pointer("down", 6.5f, 8.5f);
  r.Pointer("up", 6.5f, 8.5f);
  r.Frames(Frames(3.0));
  int waited = 0;
  while (r.player().gameisPlaying && waited < Frames(0.68)) {
    r.Frames(1);
    ++waited;
  }
  ASSERT_FALSE(r.player().gameisPlaying) << "the board is free before the icon's end";
  r.TapUi("OnclickSameColor");
  ASSERT_TRUE(r.props().isHunTianLingActivated);
  r.Frames(Frames(1.2));  // well past the first icon's end
  EXPECT_TRUE(r.props().isHunTianLingActivated);
  EXPECT_TRUE(r.PreparationShown()) << "the page stays while the prop is armed";
  EXPECT_TRUE(r.ui().hunTianLing->GetBool(anim::kIsActive)) << "and so does the button's active look";
}

}  // namespace
}  // namespace qf::test
