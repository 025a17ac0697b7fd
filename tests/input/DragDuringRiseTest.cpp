// A new board fills itself with rows that rise while the board is not marked busy; a press
// then must not start a drag that would rebuild the board in mid-rise.
#include <gtest/gtest.h>

#include "support/DriverFixture.h"

namespace qf {
namespace {

// Presses the first block of the top row where it stands right now, for one frame.
DragAndDrop* PressTopBlock(Driver& d) {
  Engine& e = d.app()->engine();
  Player& p = *d.app()->game().player;
  GameObject* row = p.map->GetChild(0);
  if (!row || row->childCount() == 0) return nullptr;
  GameObject* block = row->GetChild(0);
  const Vec3 at = block->position();
  const float len = static_cast<float>(block->GetComponent<Shape>()->len);
  const Vec2 screen = e.input().MainCamera()->WorldToScreen({at.x + len / 2, at.y + 0.5f});
  e.input().Queue({PointerPhase::Down, screen});
  e.RunFrame();
  return block->GetComponent<DragAndDrop>();
}

void Release(Driver& d) {
  Engine& e = d.app()->engine();
  e.input().Queue({PointerPhase::Up, e.input().mousePosition()});
  e.RunFrame();
}

TEST(DragDuringRise, IsRefusedWhileRowsRiseAndAcceptedAtRest) {
  test::DriverSession s;
  s.Start();
  Driver& d = s.driver();
  Player& p = *d.app()->game().player;
  // Run until the refill rows are rising: the board is not busy, but not at rest either.
  for (int i = 0; i < 120 && p.checkallblocksisstatic(); ++i) d.app()->engine().RunFrame();
  ASSERT_FALSE(p.checkallblocksisstatic());
  ASSERT_FALSE(p.gameisPlaying);
  DragAndDrop* drag = PressTopBlock(d);
  ASSERT_NE(drag, nullptr);
  EXPECT_FALSE(drag->isHold);
  Release(d);

  ASSERT_TRUE(s.Settle());
  ASSERT_TRUE(p.checkallblocksisstatic());
  // At rest a block with a free cell beside it can be held (a fresh row always has a gap).
  bool held = false;
  for (int i = 0; i < p.map->childCount() && !held; ++i) {
    GameObject* row = p.map->GetChild(i);
    for (int j = 0; j < row->childCount() && !held; ++j) {
      GameObject* block = row->GetChild(j);
      if (p.GetAvailableXs(block).empty()) continue;
      Engine& e = d.app()->engine();
      const Vec3 at = block->position();
      const float len = static_cast<float>(block->GetComponent<Shape>()->len);
      e.input().Queue({PointerPhase::Down, e.input().MainCamera()->WorldToScreen({at.x + len / 2, at.y + 0.5f})});
      e.RunFrame();
      held = block->GetComponent<DragAndDrop>()->isHold;
      Release(d);
    }
  }
  EXPECT_TRUE(held);
}

}  // namespace
}  // namespace qf
