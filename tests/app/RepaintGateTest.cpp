/*
 * Feeds draw lists to a RepaintGate and checks when Take asks for a paint, what shown() then holds
 * and whether whole() demands a full repaint. A Take that returns true leaves the formerly shown
 * picture in the caller's list, so the tests set the list anew before offering the next frame.
 */
#include <gtest/gtest.h>

#include "app/RepaintGate.h"

namespace qf::test {
namespace {

// Alpha reaches only the rounded rectangle, so frames built with different values differ in one
// command.
DrawList Frame(float alpha) {
  DrawList list;
  list.Gradient(0, 0, 1080, 1920, 0, Hex("#1E2140"), Hex("#2B2F5A"));
  list.RoundedRect(100, 200, 224, 112, 20, Hex("#009E73", alpha));
  list.Text(0, 40, 1080, 96, "1200", 96, Hex("#FFFFFF"));
  return list;
}

TEST(RepaintGate, TheSamePictureIsPaintedOnceAndAnyChangeAgain) {
  RepaintGate gate;
  DrawList list = Frame(1.f);
  EXPECT_TRUE(gate.Take(list)) << "the first frame is always painted";
  EXPECT_EQ(gate.shown(), Frame(1.f));
  list = Frame(1.f);
  EXPECT_FALSE(gate.Take(list));
  EXPECT_FALSE(gate.Take(list));
  list = Frame(0.99f);
  EXPECT_TRUE(gate.Take(list)) << "one colour in one command differs";
  EXPECT_EQ(gate.shown(), Frame(0.99f));
  list = Frame(0.99f);
  list.Rect(0, 0, 1, 1, Hex("#000000"));
  EXPECT_TRUE(gate.Take(list)) << "one command more";
  // The list now holds the earlier picture, so the shown one is copied back to offer an identical
  // frame.
  list = gate.shown();
  EXPECT_FALSE(gate.Take(list));
}

TEST(RepaintGate, ALostPictureIsPaintedAgainUnchanged) {
  RepaintGate gate;
  DrawList list = Frame(1.f);
  ASSERT_TRUE(gate.Take(list));
  EXPECT_TRUE(gate.whole()) << "nothing is on screen before the first frame";
  gate.Invalidate();
  list = Frame(1.f);
  EXPECT_TRUE(gate.Take(list));
  EXPECT_TRUE(gate.whole()) << "a lost picture cannot be repainted in parts";
  list = Frame(1.f);
  EXPECT_FALSE(gate.Take(list));
  list = Frame(0.5f);
  EXPECT_TRUE(gate.Take(list));
  EXPECT_FALSE(gate.whole()) << "a change to a picture still on screen";
  EXPECT_EQ(list, Frame(1.f)) << "the caller is handed the picture that was on screen, to compare with";
}

}  // namespace
}  // namespace qf::test
