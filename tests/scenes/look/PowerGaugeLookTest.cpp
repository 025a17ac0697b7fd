/*
 * Checks how the power gauge is drawn as its charge changes, when it fills up and when it is
 * tapped. The tests write PowerPool's fields directly to reach a charge, then read the gauge's own
 * commands or the whole frame. kGauge, the collider's area in pixels, is both the yardstick for
 * positions and the target of the tap. Before looking for the glow or the thunder, the tests check
 * that the matching object is active.
 */
#include <gtest/gtest.h>

#include "board/PowerPool.h"
#include "scenes/look/LookFixture.h"
#include "scenes/look/LookPalette.h"
#include "scenes/look/PowerGaugeLook.h"

namespace qf::test {
namespace {

// The gauge's collider, 7 x 0.6 cells from (0.5, -2.2), in reference pixels.
const Box kGauge{RefScreenX(0.5f), RefScreenY(-1.6f), 7 * kRefCell, 0.6f * kRefCell};

// The fill is known by its top colour. Null means none was drawn, which is what an empty gauge
// must give.
const DrawCmd* Fill(const std::vector<DrawCmd>& cmds) {
  for (const DrawCmd& d : cmds)
    if (d.kind == DrawCmd::Kind::Gradient && d.color == kGaugeFillTop) return &d;
  return nullptr;
}

struct FillCase {
  int power, total;
  float expected;  // of the inner width
};

class GaugeFillTest : public LookFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(GaugeFillTest, BarCoversTheColliderFilledToPowerOverTotal) {
  const FillCase c = GetParam();
  Enter(Mode::Classic);
  PowerPool& pool = *refs().powerPool;
  // No frame runs after these writes, so the look has to read the fields when it emits.
  pool.power = c.power;
  pool.totalPower = c.total;
  const auto cmds = EmitOf(pool.gameObject());
  ASSERT_FALSE(cmds.empty());
  const DrawCmd& track = cmds.front();
  EXPECT_NEAR(track.x, kGauge.x, 0.01f);
  EXPECT_NEAR(track.y, kGauge.y, 0.01f);
  EXPECT_NEAR(track.w, kGauge.w, 0.01f);
  EXPECT_NEAR(track.h, kGauge.h, 0.01f);

  const DrawCmd* fill = Fill(cmds);
  if (c.expected == 0.f) {
    EXPECT_EQ(fill, nullptr);
    return;
  }
  ASSERT_NE(fill, nullptr);
  // The fill is inset 6 px at each end: about 786.9 - 12 = 774.9 px remain, so 20 of 80 gives
  // about 193.7 px.
  const float inner = kGauge.w - 2 * 6.f;
  EXPECT_NEAR(fill->x, kGauge.x + 6.f, 0.01f);
  EXPECT_NEAR(fill->w, inner * c.expected, 0.5f);
}

// 85 of 80 would be 1.0625 and must be held at 1. A negative charge or a zero total must draw no
// fill.
INSTANTIATE_TEST_SUITE_P(Charges, GaugeFillTest,
                         ::testing::Values(FillCase{0, 80, 0.f}, FillCase{20, 80, 0.25f}, FillCase{40, 80, 0.5f},
                                           FillCase{80, 80, 1.f},
                                           FillCase{85, 80, 1.f},  // over-full still reads as full
                                           FillCase{-10, 80, 0.f}, FillCase{30, 0, 0.f}));

TEST_F(LookFixture, FullGaugeGlowsOnlyWhileItsEffectIsOn) {
  Enter(Mode::Classic);
  PowerPool& pool = *refs().powerPool;
  // No frame runs after entering, so time stands still and the counts can be compared: a
  // difference comes from the pool's changes.
  const std::size_t calm = Draw().size();
  // One step short of full, so that a single AddPower tips it over.
  pool.power = pool.totalPower - pool.addPower;
  pool.AddPower();  // reaches full: the gauge's effect comes on
  ASSERT_TRUE(pool.vfx->activeSelf());
  const DrawList glowing = Draw();
  EXPECT_GT(glowing.size(), calm);
  bool around = false;
  for (const DrawCmd& d : glowing.commands())
    if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke > 0 && d.x < kGauge.x && d.x + d.w > kGauge.right())
      around = true;
  EXPECT_TRUE(around);
  pool.Reset();
  EXPECT_EQ(Draw().size(), calm);
}

// Bolts taller than half the board: the thunder strike.
int Strikes(const DrawList& list) {
  int n = 0;
  for (const DrawCmd& d : list.commands())
    if (d.kind == DrawCmd::Kind::Glyph && d.symbol == Symbol::Bolt && d.h > 5 * kRefCell) ++n;
  return n;
}

TEST_F(LookFixture, TappingTheFullGaugeStrikesThunderUntilTheBoardClears) {
  Enter(Mode::Classic);
  Seconds(2);
  PowerPool& pool = *refs().powerPool;
  pool.power = pool.totalPower;
  ASSERT_FALSE(player().gameisPlaying);
  const Vec2 at{kGauge.cx(), kGauge.cy()};
  engine().input().Queue({PointerPhase::Down, at});
  Frames(1);
  engine().input().Queue({PointerPhase::Up, at});
  Frames(1);
  GameObject* thunder = pool.gameObject().FindChild("thunder");
  ASSERT_TRUE(thunder->activeSelf());
  // The strikes come and go over the 2.5 s; the sky darkens throughout.
  int frames = 0;
  // These 120 frames and the 36 below carry the clock past 2.5 s. More than 10 must show a bolt, a
  // low bar because it need not be there in each frame.
  for (int i = 0; i < 60 * 2; ++i) {
    Frames(1);
    if (Strikes(Draw()) > 0) ++frames;
  }
  EXPECT_GT(frames, 10);
  Seconds(0.6);
  ASSERT_FALSE(thunder->activeSelf());
  EXPECT_EQ(Strikes(Draw()), 0);
}

}  // namespace
}  // namespace qf::test
