/*
 * Checks where a stack places its children, as centres measured from the middle of the stack's own
 * rectangle. Each test adds children to one 1000 x 600 box with a spacing of 20, lets the stack
 * lay them out by a direct call or by running a frame, then reads back the positions it wrote.
 */
#include <gtest/gtest.h>

#include "engine/RectTransform.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/UiFixture.h"

namespace qf::test {
namespace {

struct StackLayoutTest : UiFixture {
  GameObject* box = nullptr;
  StackLayout* stack = nullptr;
  void SetUp() override {
    UiFixture::SetUp();
    box = Element("Box", 540, 960, 1000, 600);
    stack = &box->AddComponent<StackLayout>();
    stack->spacing = 20;
  }
  RectTransform& Child(const char* name, float w, float h) {
    GameObject* c = Element(name, 0, 0, w, h, box);
    return *c->GetComponent<RectTransform>();
  }
};

TEST_F(StackLayoutTest, ARowIsCentredAsAGroupAndSkipsWhatIsSwitchedOff) {
  RectTransform& a = Child("A", 200, 100);
  RectTransform& off = Child("Off", 500, 100);
  RectTransform& b = Child("B", 300, 100);
  off.gameObject().SetActive(false);
  stack->Arrange();
  // 200 + 20 + 300 = 520 wide, from -260 to 260.
  EXPECT_FLOAT_EQ(a.anchoredPosition.x, -160);
  // The left edge is -260 + 200 + 20 = -40, so the centre is at -40 + 150 = 110.
  EXPECT_FLOAT_EQ(b.anchoredPosition.x, 110);
  EXPECT_FLOAT_EQ(a.anchoredPosition.y, 0);
}

TEST_F(StackLayoutTest, AColumnRunsFromTheTopDown) {
  stack->vertical = true;
  RectTransform& a = Child("A", 200, 100);
  RectTransform& b = Child("B", 200, 60);
  Frames(1);  // it arranges every frame
  // 100 + 20 + 60 = 180 high, from 90 down to -90 (interface y is up).
  EXPECT_FLOAT_EQ(a.anchoredPosition.y, 40);
  // The first child ends at -10 and the gap at -30, so the second is centred 30 lower.
  EXPECT_FLOAT_EQ(b.anchoredPosition.y, -60);
  EXPECT_FLOAT_EQ(b.anchoredPosition.x, 0);
}

}  // namespace
}  // namespace qf::test
