/*
 * Tests how blocks are drawn by reading draw commands from a simulated scene, without rendering
 * pixels. The usual path is to enter a mode, place a clone of a theme's block under a separate
 * holder, and read either the whole frame with Draw or the block's own commands with EmitOf.
 * Command order carries meaning: the first is taken as the silhouette and the first gradient as
 * the body. Neither Draw nor EmitOf moves the clock, so the animation tests run frames between
 * readings, while others change state directly and read again at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/SkeletonAnimation.h"
#include "board/ShapeHelper.h"
#include "board/Marks.h"
#include "board/Player.h"
#include "scenes/look/BlockLook.h"
#include "scenes/look/LookFixture.h"

namespace qf::test {
namespace {

// The largest inset allowed on a side, in reference pixels: the gap is given in cells, and a cell
// is 1920 / 17.08, about 112.4 pixels.
constexpr float kGapPx = kBlockGap * kRefCell;

// One block to place. col and row name its leftmost cell, counted from zero with row 0 at the
// bottom, and len runs to the right: Placement{2, Red, 4, 4, 9} covers columns 4 to 7 of row 9.
struct Placement {
  int theme;
  ShapeColor color;
  int len;
  int col, row;
};

class BlockPlacementTest : public LookFixture, public ::testing::WithParamInterface<Placement> {};

// A block placed on an empty board adds one run of commands to the frame, between the well and
// the frame's ring, covering its own cells and nothing else, less at most the gap.
TEST_P(BlockPlacementTest, CoversExactlyItsCellsWithinTheGap) {
  const Placement c = GetParam();
  Enter(Mode::Rush);  // waiting for its rule popup: the board is empty
  // No frame runs between the two Draws, so the block is the one difference. A change elsewhere in
  // the frame would make InsertedRun return a wider run and upset the bounds below.
  const DrawList before = Draw();
  ASSERT_NE(PlaceBlock(c.theme, c.color, c.len, static_cast<float>(c.col), static_cast<float>(c.row)), nullptr);
  const DrawList after = Draw();
  const Inserted run = InsertedRun(before, after);
  ASSERT_FALSE(run.cmds.empty());

  // For the first placement, columns 3 and 4 of row 2, the box starts at x = 540 - 112.4 = 427.6
  // and y = 960 + 1.45 * 112.4 = 1123, and is 224.8 wide. An edge may lie half a pixel outside it
  // or up to the gap inside.
  const Box cells = RefCells(static_cast<float>(c.col), static_cast<float>(c.row), static_cast<float>(c.len));
  const Box drawn = BoundsOf(run.cmds);
  const float eps = 0.5f;
  EXPECT_GE(drawn.x, cells.x - eps);
  EXPECT_LE(drawn.x, cells.x + kGapPx);
  EXPECT_LE(drawn.right(), cells.right() + eps);
  EXPECT_GE(drawn.right(), cells.right() - kGapPx);
  EXPECT_GE(drawn.y, cells.y - eps);
  EXPECT_LE(drawn.y, cells.y + kGapPx);
  EXPECT_LE(drawn.bottom(), cells.bottom() + eps);
  EXPECT_GE(drawn.bottom(), cells.bottom() - kGapPx);

  // Painted over the well and under the frame's ring.
  const auto& all = after.commands();
  // The size stands for "not found". Stroke width alone could match another outline, so the frame
  // must also start left of the block and be wider than eight cells, about 899 pixels; the last
  // match wins.
  std::size_t ring = all.size();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (IsRingOf(all[i], kFrameBorderPx) && all[i].x < cells.x && all[i].w > 8 * kRefCell) ring = i;
  ASSERT_LT(ring, all.size());
  EXPECT_GT(run.first, 1u);  // the background and the well come first
  // run.last is one past the block's final command, so it may equal ring: a run [2, 9) with the
  // ring at 9 passes.
  EXPECT_LT(run.last, ring + 1);
}

INSTANTIATE_TEST_SUITE_P(Placements, BlockPlacementTest,
                         ::testing::Values(Placement{0, ShapeColor::Green, 2, 3, 2},
                                           Placement{1, ShapeColor::Yellow, 1, 0, 0},
                                           Placement{2, ShapeColor::Red, 4, 4, 9},
                                           Placement{0, ShapeColor::Flash, 3, 5, 6},
                                           Placement{2, ShapeColor::Pink, 2, 6, 4}));

struct ColorCase {
  ShapeColor color;
  const char* hex;
  Symbol symbol;
};

class BlockColorTest : public LookFixture, public ::testing::WithParamInterface<ColorCase> {};

// The colour-blind palette, each colour with its symbol on the first cell.
TEST_P(BlockColorTest, BodyHasThePaletteColourAndTheSymbolSitsOnTheFirstCell) {
  const ColorCase c = GetParam();
  Enter(Mode::Rush);
  // Three cells long, so that a symbol centred on the whole block would land in column 3 and miss
  // the first cell, column 2.
  GameObject* b = PlaceBlock(0, c.color, 3, 2, 3);
  ASSERT_NE(b, nullptr);
  const auto cmds = EmitOf(*b);
  const DrawCmd* body = nullptr;
  const DrawCmd* symbol = nullptr;
  for (const DrawCmd& d : cmds) {
    if (!body && d.kind == DrawCmd::Kind::Gradient) body = &d;
    if (d.kind == DrawCmd::Kind::Glyph && d.symbol == c.symbol) symbol = &d;  // the last: the shadow is first
  }
  ASSERT_NE(body, nullptr);
  ASSERT_NE(symbol, nullptr);
  if (c.color != ShapeColor::Flash) {
    EXPECT_EQ(body->color2, Hex(c.hex));
  } else {
    // Pale gold, pulsing towards white: light, warm, never the Yellow block's colour.
    EXPECT_GT(body->color2.r, 0.9f);
    EXPECT_GT(body->color2.g, 0.8f);
    EXPECT_LT(body->color2.b, body->color2.g);
    EXPECT_NE(body->color2, Hex("#F0E442"));
  }
  const Box first = RefCells(2, 3, 1);
  const float cx = symbol->x + symbol->w / 2.f, cy = symbol->y + symbol->h / 2.f;
  EXPECT_GT(cx, first.x);
  EXPECT_LT(cx, first.right());
  EXPECT_GT(cy, first.y);
  EXPECT_LT(cy, first.bottom());
}

INSTANTIATE_TEST_SUITE_P(Colors, BlockColorTest,
                         ::testing::Values(ColorCase{ShapeColor::Green, "#009E73", Symbol::Leaf},
                                           ColorCase{ShapeColor::Yellow, "#F0E442", Symbol::Star},
                                           ColorCase{ShapeColor::Blue, "#0072B2", Symbol::Drop},
                                           ColorCase{ShapeColor::Pink, "#CC79A7", Symbol::Heart},
                                           ColorCase{ShapeColor::Red, "#D55E00", Symbol::Flame},
                                           ColorCase{ShapeColor::Flash, "", Symbol::Bolt}));

// The three blocks share colour and length and stand on rows 0, 2 and 4. color2 and the
// silhouette's width have to agree, while color and the corner radius have to differ between any
// two themes.
TEST_F(LookFixture, ThemesShapeTheSameBlockDifferentlyButKeepItsColour) {
  Enter(Mode::Rush);
  std::vector<DrawCmd> bodies, silhouettes;
  for (int theme = 0; theme < 3; ++theme) {
    GameObject* b = PlaceBlock(theme, ShapeColor::Blue, 2, 1, static_cast<float>(2 * theme));
    ASSERT_NE(b, nullptr);
    const auto cmds = EmitOf(*b);
    ASSERT_FALSE(cmds.empty());
    silhouettes.push_back(cmds.front());
    for (const DrawCmd& d : cmds)
      if (d.kind == DrawCmd::Kind::Gradient) {
        bodies.push_back(d);
        break;
      }
  }
  ASSERT_EQ(bodies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(bodies[i].color2, Hex("#0072B2")) << "theme " << i;
    for (int j = i + 1; j < 3; ++j) {
      EXPECT_NE(silhouettes[i].radius, silhouettes[j].radius) << i << " vs " << j;
      EXPECT_NE(bodies[i].color, bodies[j].color) << i << " vs " << j;
      EXPECT_FLOAT_EQ(silhouettes[i].w, silhouettes[j].w);
    }
  }
}

class GiftTest : public LookFixture, public ::testing::WithParamInterface<int> {};

// EmitOf walks the block's own components and not its children, so the gift glyph comes from the
// block's renderer, which has to look at whether the child named "gift" is active.
TEST_P(GiftTest, GiftSitsOnTheLastCellOnlyWhileActive) {
  const int len = GetParam();
  Enter(Mode::Rush);
  GameObject* b = PlaceBlock(0, ShapeColor::Green, len, 0, 5);
  ASSERT_NE(b, nullptr);
  auto gifts = [&] {
    std::vector<DrawCmd> out;
    for (const DrawCmd& d : EmitOf(*b))
      if (d.kind == DrawCmd::Kind::Glyph && d.symbol == Symbol::Gift) out.push_back(d);
    return out;
  };
  EXPECT_TRUE(gifts().empty());
  b->FindChild("gift")->SetActive(true);
  const auto shown = gifts();
  ASSERT_EQ(shown.size(), 1u);
  const Box last = RefCells(static_cast<float>(len - 1), 5, 1);
  const float cx = shown[0].x + shown[0].w / 2.f, cy = shown[0].y + shown[0].h / 2.f;
  EXPECT_GT(cx, last.x);
  EXPECT_LT(cx, last.right());
  EXPECT_GT(cy, last.y);
  EXPECT_LT(cy, last.bottom());
}

INSTANTIATE_TEST_SUITE_P(Lengths, GiftTest, ::testing::Values(1, 2, 3, 4));

class FadeTest : public LookFixture, public ::testing::WithParamInterface<float> {};

// The shared material's alpha is the board's fade: no block command may be more opaque.
TEST_P(FadeTest, BlocksFollowTheSharedMaterialAlpha) {
  const float a = GetParam();
  Enter(Mode::Classic);
  Seconds(2);
  // Blocks are the grandchildren of the map that carry a Shape. The raw pointers stay usable
  // because no frame runs after they are gathered, so the board can't remove a block meanwhile.
  std::vector<GameObject*> blocks;
  for (const auto& row : player().map->children())
    for (const auto& b : row->children())
      if (b->GetComponent<Shape>()) blocks.push_back(b.get());
  ASSERT_FALSE(blocks.empty());
  refs().shapeHelper->shapeMaterials[0].a = a;
  for (GameObject* b : blocks) {
    const auto cmds = EmitOf(*b);
    if (a == 0.f) {
      EXPECT_TRUE(cmds.empty());
      continue;
    }
    ASSERT_FALSE(cmds.empty());
    // The silhouette carries exactly the shared alpha; parts fainter than that are allowed, hence
    // the looser bound for the rest.
    EXPECT_FLOAT_EQ(cmds.front().color.a, a);
    for (const DrawCmd& d : cmds) {
      EXPECT_LE(d.color.a, a + 1e-5f);
      if (d.kind == DrawCmd::Kind::Gradient) {
        EXPECT_LE(d.color2.a, a + 1e-5f);
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Alphas, FadeTest, ::testing::Values(1.f, 0.5f, 0.2f, 0.f));

TEST_F(LookFixture, GameOverFadeEmptiesTheBoardPicture) {
  Enter(Mode::Classic);
  Seconds(2);
  refs().shapeHelper->SetTransparent(0.5f);
  // 36 frames, a little more than the 0.5 passed in. The alpha must then be exactly 0, the value
  // at which FadeTest expects an empty list.
  Seconds(0.6);
  ASSERT_EQ(refs().shapeHelper->shapeMaterials[0].a, 0.f);
  for (const auto& row : player().map->children())
    for (const auto& b : row->children())
      if (b->GetComponent<Shape>()) {
        EXPECT_TRUE(EmitOf(*b).empty());
      }
}

// Block motion read off the silhouette, the first command.
struct Silhouette {
  float x, y, w, h;
};
Silhouette SilhouetteOf(const std::vector<DrawCmd>& cmds) {
  if (cmds.empty()) return {0, 0, 0, 0};
  return {cmds.front().x, cmds.front().y, cmds.front().w, cmds.front().h};
}

// Reads the silhouette at rest, 3 frames into the shake and 30 frames later. x has to move by more
// than a pixel to either side and come back to the same value.
TEST_F(LookFixture, ShakeJigglesSidewaysAndReturns) {
  Enter(Mode::Rush);
  GameObject* b = PlaceBlock(0, ShapeColor::Pink, 2, 2, 1);
  Seconds(1.2);  // past the idle start
  const Silhouette rest = SilhouetteOf(EmitOf(*b));
  b->GetComponent<Shape>()->Animation()->PlayOnce("shake");
  Seconds(0.05);
  const Silhouette mid = SilhouetteOf(EmitOf(*b));
  EXPECT_GT(std::fabs(mid.x - rest.x), 1.f);
  EXPECT_FLOAT_EQ(mid.y, rest.y);
  EXPECT_FLOAT_EQ(mid.w, rest.w);
  Seconds(0.5);
  const Silhouette after = SilhouetteOf(EmitOf(*b));
  EXPECT_FLOAT_EQ(after.x, rest.x);
}

// Screen y grows downwards, so y + h is the bottom edge. 3 frames into the clip the block must
// have lost over 2 pixels of height with that edge in place; scaled about its centre, a loss of 4
// pixels would lift the bottom by 2.
TEST_F(LookFixture, DropSquashesStandingOnItsBottomAndSettles) {
  Enter(Mode::Rush);
  GameObject* b = PlaceBlock(1, ShapeColor::Blue, 3, 1, 0);
  Seconds(1.2);
  const Silhouette rest = SilhouetteOf(EmitOf(*b));
  b->GetComponent<Shape>()->Animation()->PlayOnce("drop");
  Seconds(0.05);
  const Silhouette squash = SilhouetteOf(EmitOf(*b));
  EXPECT_LT(squash.h, rest.h - 2.f);
  EXPECT_NEAR(squash.y + squash.h, rest.y + rest.h, 0.01f);
  Seconds(0.3);
  const Silhouette after = SilhouetteOf(EmitOf(*b));
  EXPECT_FLOAT_EQ(after.h, rest.h);
  EXPECT_FLOAT_EQ(after.y, rest.y);
}

// The silhouette has no stroke, so a stroked rounded rect marks the light. It is read 6 and 18
// frames into the clip, and a steady outline would fail, as both stroke and alpha have to change.
TEST_F(LookFixture, LightPulsesAnOutlineOutsideTheBody) {
  Enter(Mode::Rush);
  GameObject* b = PlaceBlock(0, ShapeColor::Green, 2, 3, 3);
  Seconds(1.2);
  auto outlines = [&] {
    std::vector<DrawCmd> out;
    for (const DrawCmd& d : EmitOf(*b))
      if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke > 0) out.push_back(d);
    return out;
  };
  EXPECT_TRUE(outlines().empty());
  b->GetComponent<Shape>()->Animation()->PlayOnce("light");
  Seconds(0.1);
  const auto early = outlines();
  Seconds(0.2);
  const auto peak = outlines();
  ASSERT_EQ(early.size(), 1u);
  ASSERT_EQ(peak.size(), 1u);
  EXPECT_NE(early[0].stroke, peak[0].stroke);
  EXPECT_NE(early[0].color.a, peak[0].color.a);
}

// The height of a block's eyes (the ellipses in the eye colour) in its current picture.
float EyeHeight(LookFixture& f, const GameObject& b) {
  float h = 0;
  for (const DrawCmd& d : f.EmitOf(b))
    if (d.kind == DrawCmd::Kind::Ellipse && d.color == kEyeColor) h = std::fmax(h, d.h);
  return h;
}

// Frames (of 8 s at 60 a second, sampled in lockstep) in which each block's eyes are shut.
std::vector<std::set<int>> ShutFrames(LookFixture& f, const std::vector<GameObject*>& blocks) {
  // One list per block, in the order given. All blocks are read after the same frame, so frame
  // numbers can be compared between the returned sets.
  std::vector<std::vector<float>> heights(blocks.size());
  for (int i = 0; i < 8 * 60; ++i) {
    f.Frames(1);
    for (std::size_t k = 0; k < blocks.size(); ++k) heights[k].push_back(EyeHeight(f, *blocks[k]));
  }
  std::vector<std::set<int>> shut(blocks.size());
  for (std::size_t k = 0; k < blocks.size(); ++k) {
    // Shut is judged against the block's own tallest eyes: with 10 pixels open, 4 counts as shut
    // and 5 does not. If no eyes were drawn, open would be 0 and the set empty, just like that of
    // a block that doesn't blink; the check below tells the two apart.
    const float open = *std::max_element(heights[k].begin(), heights[k].end());
    EXPECT_GT(open, 0.f);
    for (int i = 0; i < static_cast<int>(heights[k].size()); ++i)
      if (heights[k][static_cast<std::size_t>(i)] < open * 0.5f) shut[k].insert(i);
  }
  return shut;
}

TEST_F(LookFixture, IdleBlocksBlinkEachAtTheirOwnMoments) {
  Enter(Mode::Rush);
  GameObject* a = PlaceBlock(0, ShapeColor::Red, 1, 0, 0);
  GameObject* b = PlaceBlock(0, ShapeColor::Red, 1, 2, 0);
  Seconds(1.2);
  // The idle clip of these one-cell Red blocks is named pink1still: the clip's name doesn't follow
  // the colour.
  ASSERT_EQ(a->GetComponent<Shape>()->Animation()->current(), "pink1still");
  ASSERT_EQ(b->GetComponent<Shape>()->Animation()->current(), "pink1still");
  const auto shut = ShutFrames(*this, {a, b});
  EXPECT_FALSE(shut[0].empty());
  EXPECT_FALSE(shut[1].empty());
  EXPECT_NE(shut[0], shut[1]);
}

TEST_F(LookFixture, BlocksOutsideTheIdleClipNeverBlink) {
  Enter(Mode::Rush);
  GameObject* b = PlaceBlock(2, ShapeColor::Yellow, 2, 0, 0);
  Seconds(1.2);
  b->GetComponent<Shape>()->Animation()->Stop();
  EXPECT_TRUE(ShutFrames(*this, {b})[0].empty());
}

// The tutorial marks the blocks of all six steps as their rows come in; only the block of the
// step being asked for glows, and none once the tutorial is over.
TEST_F(LookFixture, OnlyTheCurrentTutorialStepsBlockGlows) {
  Enter(Mode::Rush);
  GameObject* first = PlaceBlock(0, ShapeColor::Green, 2, 4, 0);
  GameObject* second = PlaceBlock(0, ShapeColor::Blue, 1, 0, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Counted before the marks are set, and no frame runs afterwards, so a change in size comes from
  // the marks and fields set below.
  const std::size_t plain = Draw().size();
  SetTutorialMark(*first, 1);
  SetTutorialMark(*second, 2);
  player().isNeedtutorial = true;
  player().guidsteps = 1;
  EXPECT_EQ(Draw().size(), plain + 1) << "one glow: step 1's block";
  player().guidsteps = 2;
  EXPECT_EQ(Draw().size(), plain + 1) << "one glow: step 2's block";
  player().guidsteps = 3;
  EXPECT_EQ(Draw().size(), plain) << "no block of step 3 on the board";
  // Back to a step that has a block on the board, so that the missing glow can be put down to
  // isNeedtutorial alone.
  player().guidsteps = 2;
  player().isNeedtutorial = false;
  EXPECT_EQ(Draw().size(), plain) << "the tutorial is over";
}

}  // namespace
}  // namespace qf::test
