// A block still in the player's hand when the Rush clock runs out goes with the board; its
// guide bar and shadow must go with it, or they stand over the results page.
#include "support/DriverFixture.h"

namespace qf::test {
namespace {

TEST(HeldBlockAtRoundEnd, ABlockDestroyedInTheHandTakesItsGuideBarAndShadowWithIt) {
  DriverSession r;
  r.Start("Rush", OneRowBoard(), 1, 1);
  TimerManager& timer = *r.game().timerManager;
  timer._startTime = r.engine().LocalNowTicks() - (timer._timeLimit - kTicksPerSecond / 10);
  GameObject* x = r.BlockAt(5, 1);
  ASSERT_NE(x, nullptr);
  const std::uint64_t held = x->id();
  r.Pointer("down", 5.5f, 1.5f);
  r.Frames(1);
  ASSERT_TRUE(x->GetComponent<DragAndDrop>()->isHold);
  ASSERT_TRUE(r.player().baitiao->activeSelf()) << "the guide bar is up while the block is held";
  // The finger stays down while the round ends and the board flies away.
  r.Advance(6);
  ASSERT_TRUE(r.player().isGameOver);
  ASSERT_FALSE(r.engine().IsAlive(held)) << "the held block went with the board";
  EXPECT_FALSE(r.player().baitiao->activeSelf());
  int shadows = 0;
  for (int i = 0; i < r.engine().scene()->rootCount(); ++i)
    if (r.engine().scene()->GetRoot(i)->name().find("shadow") != std::string::npos) ++shadows;
  EXPECT_EQ(shadows, 0);
  r.Pointer("up", 5.5f, 1.5f);
  r.Frames(1);
  EXPECT_FALSE(r.player().baitiao->activeSelf());
}

}  // namespace
}  // namespace qf::test
