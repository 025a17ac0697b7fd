/*
 * Plays the row-clear and combo effects on simulated time and checks what their own renderers emit
 * at chosen moments. Each test clones an effect template from the player, activates and places it,
 * steps the frames and reads EmitOf, which leaves out the rest of the scene. Bar and BigStar pick
 * the main shape and return pointers into the vector they are given, so that vector has to be
 * kept. Both effects must emit nothing once played out.
 */
#include <gtest/gtest.h>

#include "scenes/look/EffectLook.h"
#include "scenes/look/LookFixture.h"

namespace qf::test {
namespace {

// The sweep: the widest unstroked white rounded rect.
const DrawCmd* Bar(const std::vector<DrawCmd>& cmds) {
  const DrawCmd* bar = nullptr;
  for (const DrawCmd& d : cmds)
    if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke == 0 && d.color.r == 1.f && d.color.g == 1.f &&
        d.color.b == 1.f && (!bar || d.w > bar->w))
      bar = &d;
  return bar;
}

TEST_F(LookFixture, RowClearSweepsItsRowThenSparklesRise) {
  Enter(Mode::Classic);
  // As the board places it: at the middle of the cleared row's bottom edge.
  GameObject* star = engine().Instantiate(*player().blockRowStar, refs().boardRoot);
  star->SetActive(true);
  star->SetPosition({4, 3, 0});
  // Row 3 spans world y 3 to 4, about 1123 up to 1011 px on screen.
  const float rowTop = RefScreenY(4), rowBottom = RefScreenY(3);
  const float boardLeft = RefScreenX(0), boardRight = RefScreenX(8);

  // Starting from the board's left edge, the first sample must show some width and the second must
  // reach further, both short of the right edge.
  float lastRight = boardLeft;
  for (int step = 0; step < 2; ++step) {
    Seconds(0.1);
    const auto cmds = EmitOf(*star);
    const DrawCmd* bar = Bar(cmds);
    ASSERT_NE(bar, nullptr) << step;
    EXPECT_NEAR(bar->x, boardLeft, 0.5f);
    EXPECT_GT(bar->x + bar->w, lastRight);
    EXPECT_LT(bar->x + bar->w, boardRight);
    EXPECT_GE(bar->y, rowTop);
    EXPECT_LE(bar->y + bar->h, rowBottom);
    lastRight = bar->x + bar->w;
  }
  // This brings the clock to 0.35 s, when the bar must span the whole row; the sparkles are
  // sampled at 0.6 s.
  Seconds(0.15);
  const auto swept = EmitOf(*star);
  const DrawCmd* full = Bar(swept);
  ASSERT_NE(full, nullptr);
  EXPECT_NEAR(full->x + full->w, boardRight, 0.5f);

  Seconds(0.25);
  int sparkles = 0;
  for (const DrawCmd& d : EmitOf(*star))
    if (d.kind == DrawCmd::Kind::Glyph && d.symbol == Symbol::Sparkle) {
      ++sparkles;
      EXPECT_LT(d.y + d.h / 2.f, (rowTop + rowBottom) / 2.f);  // risen above the row's middle
      EXPECT_GT(d.x + d.w / 2.f, boardLeft);
      EXPECT_LT(d.x + d.w / 2.f, boardRight);
    }
  EXPECT_GE(sparkles, 3);
  Seconds(0.4);  // past its one second the effect has played out, even if kept alive
  EXPECT_TRUE(EmitOf(*star).empty());
}

// The burst's star: the largest Star glyph.
const DrawCmd* BigStar(const std::vector<DrawCmd>& cmds) {
  const DrawCmd* s = nullptr;
  for (const DrawCmd& d : cmds)
    if (d.kind == DrawCmd::Kind::Glyph && d.symbol == Symbol::Star && (!s || d.w > s->w)) s = &d;
  return s;
}

TEST_F(LookFixture, ComboBurstClimbsWithItsObject) {
  Enter(Mode::Classic);
  GameObject* boom = engine().Instantiate(*player().boomStar, refs().boardRoot);
  boom->SetActive(true);
  boom->SetPosition({4, 2, 0});
  engine().tweens().Play(tween::MoveY(*boom, 11.5f, 1.0));
  // Screen y shrinks as the star climbs, so infinity lets the first sample pass.
  float lastY = INFINITY;
  for (int step = 0; step < 3; ++step) {
    Seconds(0.25);
    const auto cmds = EmitOf(*boom);
    const DrawCmd* s = BigStar(cmds);
    ASSERT_NE(s, nullptr) << step;
    const float cy = s->y + s->h / 2.f;
    EXPECT_NEAR(s->x + s->w / 2.f, 540.f, 0.5f);
    // The star is centred half a cell above its object: at y = 2 that is world 2.5, about 1179 px.
    EXPECT_NEAR(cy, RefScreenY(boom->position().y + 0.5f), 0.5f);
    EXPECT_LT(cy, lastY);
    lastY = cy;
  }
  Seconds(0.5);
  EXPECT_TRUE(EmitOf(*boom).empty());
}

}  // namespace
}  // namespace qf::test
