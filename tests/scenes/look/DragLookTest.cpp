/*
 * Drives one drag on the real board with queued pointer events and checks the two hints drawn
 * meanwhile: an outline where the block started and a full-height column over where it is now.
 * FindMovable records the block's starting cells before anything moves, since its position changes
 * during the drag. Down, move and up each get a frame of their own, and the draw list is read
 * after the move and after the release.
 */
#include <gtest/gtest.h>

#include "scenes/look/LookFixture.h"
#include "scenes/look/DragLook.h"

namespace qf::test {
namespace {

struct Grab {
  GameObject* block = nullptr;
  int col = 0, row = 0, len = 0, to = 0;
};

// A block of the real board with a free cell beside it.
Grab FindMovable(Player& p) {
  // The first block that can move is taken. If none can, the null block stops the test at its
  // first ASSERT.
  for (const auto& row : p.map->children())
    for (const auto& b : row->children()) {
      const Shape* s = b->GetComponent<Shape>();
      if (!s) continue;
      const std::vector<int> xs = p.GetAvailableXs(b.get());
      if (xs.empty()) continue;
      return {b.get(), RoundHalfEven(b->position().x), RoundHalfEven(b->position().y), s->len, xs.front()};
    }
  return {};
}

TEST_F(LookFixture, DragShowsTheOutlineAtTheStartAndTheGuideColumnOverTheBlock) {
  Enter(Mode::Classic);
  Seconds(2);
  const Grab g = FindMovable(player());
  ASSERT_NE(g.block, nullptr);
  const ShapeColor color = g.block->GetComponent<Shape>()->color;
  const float y = RefScreenY(static_cast<float>(g.row) + 0.5f);
  const float grabX = RefScreenX(static_cast<float>(g.col) + static_cast<float>(g.len) / 2.f);
  // Six tenths of the way to the free column, signed for either direction: two columns to the
  // right give 2 * 112.4 * 0.6, about 135 px.
  const float dx = static_cast<float>(g.to - g.col) * kRefCell * 0.6f;
  engine().input().Queue({PointerPhase::Down, {grabX, y}});
  Frames(1);
  engine().input().Queue({PointerPhase::Move, {grabX + dx, y}});
  Frames(1);

  const float gap = kBlockGap * kRefCell;
  const Box start = RefCells(static_cast<float>(g.col), static_cast<float>(g.row), static_cast<float>(g.len));
  const Color outline = ShadowOutlineColor(color);
  // Counts outlines whose sides fall within one gap inside the starting cells, so one drawn
  // elsewhere is not counted.
  auto shadows = [&](const DrawList& list) {
    int n = 0;
    for (const DrawCmd& d : list.commands())
      if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke > 0 && d.color == outline && d.x >= start.x &&
          d.x <= start.x + gap && d.x + d.w <= start.right() && d.x + d.w >= start.right() - gap && d.y >= start.y &&
          d.y + d.h <= start.bottom())
        ++n;
    return n;
  };
  // Top and height must match the ten rows, about 336 and 1124 px, which leaves out the
  // full-screen background gradient.
  auto columns = [&](const DrawList& list) {
    std::vector<DrawCmd> out;
    for (const DrawCmd& d : list.commands())
      if (d.kind == DrawCmd::Kind::Gradient && std::fabs(d.y - RefScreenY(10)) < 0.5f &&
          std::fabs(d.h - 10 * kRefCell) < 0.5f)
        out.push_back(d);
    return out;
  };

  const DrawList dragging = Draw();
  EXPECT_EQ(shadows(dragging), 1);
  const auto col = columns(dragging);
  ASSERT_EQ(col.size(), 1u);
  const float blockCentre = RefScreenX(g.block->position().x + static_cast<float>(g.len) / 2.f);
  EXPECT_NE(g.block->position().x, static_cast<float>(g.col));  // it follows the pointer
  EXPECT_NEAR(col[0].x + col[0].w / 2.f, blockCentre, 0.5f);
  EXPECT_NEAR(col[0].w, static_cast<float>(g.len) * kRefCell - gap, 0.5f);

  engine().input().Queue({PointerPhase::Up, {grabX + dx, y}});
  Frames(1);
  const DrawList released = Draw();
  EXPECT_EQ(shadows(released), 0);
  EXPECT_TRUE(columns(released).empty());
}

}  // namespace
}  // namespace qf::test
