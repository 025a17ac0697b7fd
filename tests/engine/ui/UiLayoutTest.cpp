/*
 * Checks how anchors, pivot, position and size resolve to a pixel rectangle whose origin is the
 * top-left of the screen. A table covers single elements directly under the canvas; the tests
 * after it cover offsets, nested parents and scale. Each builds its objects under the fixture's
 * canvas and asks Place for the result, except the last, which works on a bare rectangle.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "engine/ui/UiLayout.h"

namespace qf::test {
namespace {

struct LayoutCase {
  // Names both the created object and the generated test, so it must be unique in the table and
  // hold only characters allowed in a test name.
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, position, size;
  ScreenRect expected;  // pixels on the 1080 x 1920 screen, top-left origin
};

class LayoutTable : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, ResolvesToScreenPixels) {
  const LayoutCase& c = GetParam();
  GameObject* o = canvas->CreateChild(c.name);
  auto& rt = o->AddComponent<RectTransform>();
  rt.anchorMin = c.anchorMin;
  rt.anchorMax = c.anchorMax;
  rt.pivot = c.pivot;
  rt.anchoredPosition = c.position;
  rt.sizeDelta = c.size;
  const ScreenRect r = Place(*o, RenderContext{}).rect;
  EXPECT_FLOAT_EQ(r.x, c.expected.x);
  EXPECT_FLOAT_EQ(r.y, c.expected.y);
  EXPECT_FLOAT_EQ(r.w, c.expected.w);
  EXPECT_FLOAT_EQ(r.h, c.expected.h);
}

// The anchor gives a point in the parent, the position shifts it, and the pivot says which point
// of the element lands there. For BottomRightCorner the anchor is pixel (1080, 1920); the shift
// moves it to (1070, 1910), which is the element's lower right corner, so its top-left is (970,
// 1870).
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTable,
    ::testing::Values(
        LayoutCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {490, 910, 100, 100}},
        // Interface y is up: a positive y moves the element towards the top of the screen.
        LayoutCase{
            "CentredRaised", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {100, 100}, {490, 610, 100, 100}},
        LayoutCase{"PivotLowerLeft", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, {540, 860, 100, 100}},
        LayoutCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 50}, {20, 30, 200, 50}},
        LayoutCase{"BottomRightCorner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 40}, {970, 1870, 100, 40}},
        // Stretched along x: the size is relative to the anchors' span.
        LayoutCase{"TopBand", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {-100, 300}, {50, 0, 980, 300}},
        LayoutCase{"FullScreen", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}}),
    [](const auto& info) { return std::string(info.param.name); });

// The minimum offset counts from the lower left anchor and the maximum from the upper right one.
// Horizontally that leaves 10 to 1050, a width of 1040; vertically the bottom edge is at 1920 - 20
// = 1900 and the top at 40, a height of 1860.
TEST_F(UiFixture, OffsetsInsetAStretchedRectangle) {
  GameObject* o = canvas->CreateChild("Inset");
  auto& rt = o->AddComponent<RectTransform>();
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  rt.SetOffsetMin({10, 20});
  rt.SetOffsetMax({-30, -40});
  const ScreenRect r = Place(*o, RenderContext{}).rect;
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.y, 40);  // 40 units below the top edge
  EXPECT_FLOAT_EQ(r.w, 1040);
  EXPECT_FLOAT_EQ(r.h, 1860);
}

TEST_F(UiFixture, ChildIsLaidOutInItsParentsRectangle) {
  GameObject* parent = Element("Parent", 540, 960, 400, 400);
  GameObject* child = parent->CreateChild("Child");
  auto& rt = child->AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
  rt.sizeDelta = {100, 50};
  // A plain group between two rectangles passes its parent's rectangle through.
  GameObject* group = parent->CreateChild("Group");
  // The parent covers 340 to 740 across and 760 to 1160 down. Pinned to its lower left corner, a
  // 10 x 10 element starts at x 340 and y 1160 - 10 = 1150.
  GameObject* grandchild = group->CreateChild("Grandchild");
  auto& g = grandchild->AddComponent<RectTransform>();
  g.anchorMin = g.anchorMax = g.pivot = {0, 0};
  g.sizeDelta = {10, 10};

  const ScreenRect c = Place(*child, RenderContext{}).rect;
  EXPECT_FLOAT_EQ(c.x, 640);
  EXPECT_FLOAT_EQ(c.y, 760);
  EXPECT_FLOAT_EQ(c.w, 100);
  EXPECT_FLOAT_EQ(c.h, 50);
  const ScreenRect gc = Place(*grandchild, RenderContext{}).rect;
  EXPECT_FLOAT_EQ(gc.x, 340);
  EXPECT_FLOAT_EQ(gc.y, 1150);
}

// Halved about its centre, the 400 x 400 card covers 440 to 640 across and 860 to 1060 down. The
// child halves as well, to 50 x 25, and stays in the card's top right corner, so it starts at x
// 640 - 50 = 590.
TEST_F(UiFixture, ScaleShrinksTheSubtreeAboutThePivot) {
  GameObject* parent = Element("Card", 540, 960, 400, 400);
  parent->SetLocalScale({0.5f, 0.5f, 1});
  GameObject* child = parent->CreateChild("Corner");
  auto& rt = child->AddComponent<RectTransform>();
  rt.anchorMin = rt.anchorMax = rt.pivot = {1, 1};
  rt.sizeDelta = {100, 50};

  const UiPlacement card = Place(*parent, RenderContext{});
  EXPECT_FLOAT_EQ(card.rect.x, 440);
  EXPECT_FLOAT_EQ(card.rect.y, 860);
  EXPECT_FLOAT_EQ(card.rect.w, 200);
  EXPECT_FLOAT_EQ(card.scale, 0.5f);
  const UiPlacement corner = Place(*child, RenderContext{});
  EXPECT_FLOAT_EQ(corner.rect.x, 590);
  EXPECT_FLOAT_EQ(corner.rect.y, 860);
  EXPECT_FLOAT_EQ(corner.rect.w, 50);
  EXPECT_FLOAT_EQ(corner.rect.h, 25);
}

// Each axis grows on its own and about its centre: the width goes from 40 to 120 around x 120,
// giving 60 to 180, while a height of 200 already exceeds 120 and keeps its place.
TEST(ScreenRect, SmallTargetsGrowToAFairFingerSize) {
  const ScreenRect r = ScreenRect{100, 100, 40, 200}.AtLeast(120, 120);
  EXPECT_FLOAT_EQ(r.x, 60);
  EXPECT_FLOAT_EQ(r.w, 120);
  EXPECT_FLOAT_EQ(r.y, 100);
  EXPECT_FLOAT_EQ(r.h, 200);
}

}  // namespace
}  // namespace qf::test
