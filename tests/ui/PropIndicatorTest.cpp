/*
 * Checks that unlocking a prop only celebrates on its button, with a sound and two temporary
 * children that go after three seconds. The lock mask stays until UpdateIndicator is called with
 * the count, so showing a usable prop takes both calls.
 */
#include <gtest/gtest.h>

#include "ui/GameScreenFixture.h"
#include "ui/PropIndicator.h"

namespace qf::test {
namespace {

TEST_F(GameScreenFixture, UnlockCelebratesOnTheButtonForThreeSeconds) {
  Begin();
  PropIndicator& p = *ui().hunTianLingProp;
  const int before = p.gameObject().childCount();
  sound.ClearPlayed();
  p.Unlock();
  EXPECT_EQ(p.gameObject().childCount(), before + 2);
  ASSERT_FALSE(sound.played().empty());
  EXPECT_EQ(sound.played().back().second, "解锁");
  // The two waits bracket the three seconds: still there at 2.9, gone by 3.1.
  Seconds(2.9);
  EXPECT_EQ(p.gameObject().childCount(), before + 2);
  Seconds(0.2);
  EXPECT_EQ(p.gameObject().childCount(), before);
}

TEST_F(GameScreenFixture, UnlockLeavesTheLockToTheNextUpdate) {
  prefs.SetInt("highestLevel", 9);
  Begin();
  PropIndicator& p = *ui().hunTianLingProp;
  ASSERT_TRUE(p.lockMask->activeSelf());
  p.Unlock();
  EXPECT_TRUE(p.lockMask->activeSelf());
  p.UpdateIndicator(3);
  EXPECT_FALSE(p.lockMask->activeSelf());
  EXPECT_EQ(p.numText->text, "3");
}

}  // namespace
}  // namespace qf::test
