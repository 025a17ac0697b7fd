/*
 * Checks the draw commands a game scene emits for the board's frame, the screen background, the
 * well behind the blocks and the mascot on the frame. The tests enter a mode through LookFixture,
 * where needed change state directly (an animator trigger, the player's level, the mouth), and
 * read the result from a fresh Draw(). Shapes are recognised by kind, stroke, size and colour, and
 * their place in the list stands for paint order. Ring() serves the frame, flash and mascot tests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Animator.h"
#include "scenes/look/BackgroundLook.h"
#include "scenes/look/BoardFrameLook.h"
#include "scenes/look/LookFixture.h"
#include "scenes/look/LookPalette.h"
#include "scenes/look/MouthLook.h"
#include "ui/ClassicUiController.h"

namespace qf::test {
namespace {

// The frame's ring: the command stroked kFrameBorderPx wide around the whole board.
const DrawCmd* Ring(const DrawList& list) {
  // The last match wins, and null means no ring was drawn. The result points into the list, so the
  // list has to outlive it. The position and width conditions leave out strokes of the same
  // thickness inside the board, which starts at about x = 90 and is about 899 px wide.
  const DrawCmd* ring = nullptr;
  for (const DrawCmd& d : list.commands())
    if (IsRingOf(d, kFrameBorderPx) && d.x < RefScreenX(0) && d.w > 8 * kRefCell) ring = &d;
  return ring;
}

TEST_F(LookFixture, FrameRingEnclosesTheBoardWithItsRadius) {
  Enter(Mode::Classic);
  const DrawList list = Draw();
  const DrawCmd* ring = Ring(list);
  ASSERT_NE(ring, nullptr);
  const Box board = RefCells(0, 0, 8);
  // x + stroke is taken as the ring's inner edge, so the cells must lie strictly inside the
  // border, not under it.
  EXPECT_LT(ring->x + ring->stroke, board.x);
  EXPECT_GT(ring->x + ring->w - ring->stroke, board.x + 8 * kRefCell);
  // World y grows upward and screen y downward: the board's top edge is world y 10, about 336 px,
  // and its bottom is world y 0, about 1460 px.
  EXPECT_LT(ring->y + ring->stroke, RefScreenY(10));
  EXPECT_GT(ring->y + ring->h - ring->stroke, RefScreenY(0));
  // Snug: the ring stays within a quarter cell of the cells.
  EXPECT_GT(ring->x, board.x - kRefCell / 4);
  EXPECT_FLOAT_EQ(ring->radius, kFrameRadiusPx);
}

struct SignalCase {
  const char* trigger;
  FrameSignal expected;
};

class FrameSignalTest : public LookFixture, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(FrameSignalTest, RingColourFollowsTheFrameAnimator) {
  const SignalCase c = GetParam();
  Enter(Mode::Classic);
  // The temporary list lives until the end of this statement, long enough to copy the colour out.
  // Keeping the pointer needs a named list, as below.
  const Color calm = Ring(Draw())->color;
  // No frame runs between the trigger and the next draw, so the ring has to show the animator's
  // new state at once.
  refs().ui->mapFrame->SetTrigger(c.trigger);
  const DrawList list = Draw();
  const DrawCmd* ring = Ring(list);
  ASSERT_NE(ring, nullptr);
  const Color col = ring->color;
  switch (c.expected) {
    case FrameSignal::Red:
      EXPECT_GT(col.r, 0.85f);
      EXPECT_LT(col.g, 0.5f);
      EXPECT_LT(col.b, 0.5f);
      break;
    case FrameSignal::Blue:
      EXPECT_GT(col.b, 0.85f);
      EXPECT_LT(col.r, 0.5f);
      break;
    case FrameSignal::Normal:
      EXPECT_EQ(col, calm);
      break;
  }
  if (c.expected != FrameSignal::Normal) {
    // A glow spreads outside the ring.
    int glows = 0;
    // Only the red channel is compared, so a glow may fade its alpha and still count.
    for (const DrawCmd& d : list.commands())
      if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke > 0 && d.x < ring->x && d.w > ring->w &&
          d.color.r == (c.expected == FrameSignal::Red ? kFrameRed.r : kFrameBlue.r))
        ++glows;
    EXPECT_GE(glows, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Triggers, FrameSignalTest,
                         ::testing::Values(SignalCase{"turn red", FrameSignal::Red},
                                           SignalCase{"turn blue", FrameSignal::Blue},
                                           SignalCase{"turn normal", FrameSignal::Normal}));

TEST_F(LookFixture, BlueFlashSettlesBackToTheCalmRing) {
  Enter(Mode::Classic);
  Seconds(2);
  const Color calm = Ring(Draw())->color;
  refs().ui->mapFrame->SetTrigger("turn blue");
  // Sampled 18 frames after the trigger and again at 48: the flash must show at 0.3 s and be over
  // by 0.8 s with no further trigger.
  Seconds(0.3);
  EXPECT_NE(Ring(Draw())->color, calm);
  Seconds(0.5);
  EXPECT_EQ(Ring(Draw())->color, calm);
}

struct ThemeCase {
  Mode mode;
  const char* top;
  const char* bottom;
};

class BackgroundTest : public LookFixture, public ::testing::WithParamInterface<ThemeCase> {};

TEST_P(BackgroundTest, FullScreenGradientOfTheModeDriftingWithTheLevel) {
  const ThemeCase c = GetParam();
  Enter(c.mode);
  // The front command is painted first, so the gradient lies beneath everything else. It is copied
  // because the list is a temporary.
  const DrawCmd first = Draw().commands().front();
  EXPECT_EQ(first.kind, DrawCmd::Kind::Gradient);
  EXPECT_EQ(first.x, 0.f);
  EXPECT_EQ(first.y, 0.f);
  EXPECT_EQ(first.w, 1080.f);
  EXPECT_EQ(first.h, 1920.f);
  EXPECT_EQ(first.color, Hex(c.top));
  EXPECT_EQ(first.color2, Hex(c.bottom));

  // The level is written straight to the player and drawn without a frame in between, so the
  // background must read it at draw time.
  player().level = 8;
  const DrawCmd later = Draw().commands().front();
  EXPECT_NE(later.color, first.color);
  // A little, not a new theme.
  EXPECT_NEAR(later.color.r, first.color.r, 0.12f);
  EXPECT_NEAR(later.color.g, first.color.g, 0.12f);
  EXPECT_NEAR(later.color.b, first.color.b, 0.12f);

  // The drift stops here: level 400 must give exactly the colour captured at this level.
  player().level = kBackgroundDriftLevels;
  const Color capped = Draw().commands().front().color;
  player().level = 400;
  EXPECT_EQ(Draw().commands().front().color, capped);
  player().level = -3;  // a damaged save must not push it past the first level's colours
  EXPECT_EQ(Draw().commands().front().color, first.color);
}

INSTANTIATE_TEST_SUITE_P(Modes, BackgroundTest,
                         ::testing::Values(ThemeCase{Mode::Classic, "#1E2140", "#2B2F5A"},
                                           ThemeCase{Mode::Move, "#0F3B3A", "#17605C"},
                                           ThemeCase{Mode::Rush, "#3A1530", "#5E2340"}));

TEST_F(LookFixture, WellSitsUnderEveryBlockAndOverTheBackground) {
  Enter(Mode::Classic);
  Seconds(2);
  const DrawList list = Draw();
  const auto& all = list.commands();
  // The well: the first rounded rect filling the board area.
  std::size_t well = all.size();
  // The stroke condition skips the ring and its glows; the size condition, more than about 899 x
  // 1124 px, skips whatever does not cover all the cells. all.size() remains as the not-found
  // value and is ruled out before it can be used as an index.
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].kind == DrawCmd::Kind::RoundedRect && all[i].stroke == 0 && all[i].w > 8 * kRefCell &&
        all[i].h > 10 * kRefCell) {
      well = i;
      break;
    }
  ASSERT_LT(well, all.size());
  EXPECT_GT(well, 0u);
  const Color wellColor = all[well].color;
  EXPECT_EQ(wellColor.a, 1.f);
  // Darker than the background behind it.
  EXPECT_LT(wellColor.r + wellColor.g + wellColor.b, all[0].color.r + all[0].color.g + all[0].color.b);
  // Every block body comes after it.
  int bodies = 0;
  // A body is known by its gradient's second colour, matched against the normal block colours.
  for (std::size_t i = 0; i < all.size(); ++i)
    for (ShapeColor c : kNormalColors)
      if (all[i].kind == DrawCmd::Kind::Gradient && all[i].color2 == BlockColor(c)) {
        ++bodies;
        EXPECT_GT(i, well);
      }
  // Without this the loop above would also pass on a board with no blocks.
  EXPECT_GT(bodies, 0);
}

TEST_F(LookFixture, MascotSitsOnTheFrameTopAndOpensItsMouth) {
  Enter(Mode::Classic);
  GameObject* frame = scene().Find("mapFrame");
  ASSERT_NE(frame, nullptr);
  const MouthLook* mouth = frame->GetComponent<MouthLook>();
  ASSERT_NE(mouth, nullptr);
  // Emits the mouth alone, without the rest of the frame. The lambda returns a copy of the
  // commands, so each snapshot survives its local list.
  auto emit = [&] {
    DrawList out;
    mouth->Emit(out, Context());
    return out.commands();
  };
  const auto closed = emit();
  refs().ui->MouseBite();
  const auto open = emit();
  refs().ui->CloseMouse();
  const auto closedAgain = emit();

  const DrawList frameList = Draw();
  const DrawCmd* ring = Ring(frameList);
  ASSERT_NE(ring, nullptr);
  for (const auto* cmds : {&closed, &open}) {
    // The sideways slack is about 5.6 px, and the lower edge may reach at most about 37 px below
    // the ring's top.
    const Box b = BoundsOf(*cmds);
    EXPECT_NEAR(b.cx(), 540.f, 0.05f * kRefCell);  // its shadow falls a little to the right
    EXPECT_LT(b.y, ring->y);                       // it rises above the frame
    EXPECT_GT(b.bottom(), ring->y);                // and touches it
    EXPECT_LT(b.bottom(), ring->y + kRefCell / 3);  // without sinking into the board
  }
  // A different count already proves a change. Only equal counts lead to the comparison, which
  // also keeps the three-iterator std::equal from reading past the end of the second list.
  EXPECT_FALSE(closed.size() == open.size() && std::equal(closed.begin(), closed.end(), open.begin(), SameCmd));
  ASSERT_EQ(closed.size(), closedAgain.size());
  EXPECT_TRUE(std::equal(closed.begin(), closed.end(), closedAgain.begin(), SameCmd));
}

}  // namespace
}  // namespace qf::test
