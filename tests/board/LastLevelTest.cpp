// A round resumed at the level before the last is promoted to the last one as any other:
// working out the next threshold must not overflow.
#include "support/DriverFixture.h"

#include "core/LevelCalc.h"

namespace qf::test {
namespace {

TEST(LastLevel, ASaveAtTheLevelBeforeTheLastIsPromotedWithoutOverflow) {
  DriverSession r;
  const int score = static_cast<int>(LevelCalc::GetLevelThreshold(LevelCalc::kMaxLevel)) - 1;
  r.Start("Classic", OneRowBoard(), score, LevelCalc::kMaxLevel - 1);
  ASSERT_EQ(r.player().level, LevelCalc::kMaxLevel - 1);
  r.SetNextRow(kQuietOwedRow);
  ASSERT_TRUE(r.Drag(5, 1, 7));
  ASSERT_TRUE(r.Settle());
  EXPECT_EQ(r.player().level, LevelCalc::kMaxLevel);
  EXPECT_GE(r.ui().levelProgress, 0.f);
  EXPECT_LT(r.ui().levelProgress, 1.f);
}

}  // namespace
}  // namespace qf::test
