/*
 * Feeds pointer events to a scene that holds both interface elements and a world block, and checks
 * who receives each press. The fixture provides a camera, a block with a collider and the block's
 * centre on screen, so a test can aim at the world and the interface in the same spot. The topmost
 * interface element that accepts a press takes it, and the block gets it when none does. After
 * Show or Hide a popup is given 0.3 s, so that its animation is over before the next press.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Popup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/UiImage.h"

namespace qf::test {
namespace {

// A world block: drawn through the camera and pressed through its collider.
struct WorldBox : RendererT<WorldBox> {
  int presses = 0;
  void Emit(DrawList& out, const RenderContext& ctx) const override {
    // The object's position is the lower-left corner of its cell, while a screen rect starts at
    // the top-left one, hence y + 1.
    const Vec2 p = ctx.WorldToScreen({gameObject().position().x, gameObject().position().y + 1});
    const float ppu = ctx.PixelsPerUnit();
    out.Rect(p.x, p.y, ppu, ppu, {0, 1, 0, 1});
  }
  void OnPointerDown() override { ++presses; }
};

struct InputFixture : UiFixture {
  WorldBox* box = nullptr;
  Vec2 boxCentre{};

  InputFixture() {
    GameObject* cam = scene.CreateObject("Main Camera");
    cam->SetLocalPosition({4.f, 4.45f, -10.f});
    cam->AddComponent<Camera>();
    GameObject* block = scene.CreateObject("Block");
    block->SetLocalPosition({3, 4, 0});
    block->AddComponent<BoxCollider2D>();
    box = &block->AddComponent<WorldBox>();
    // The middle of the unit cell whose lower-left corner is (3, 4).
    boxCentre = cam->GetComponent<Camera>()->WorldToScreen({3.5f, 4.5f});
  }

  Popup& ModalPopup() {
    GameObject* o = canvas->CreateChild("Dialog");
    auto& rt = o->AddComponent<RectTransform>();
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    auto& p = o->AddComponent<Popup>();
    GameObject* card = Element("Card", 540, 960, 880, 500, o);
    card->AddComponent<UiImage>().radius = 40;
    p.card = card;
    // Handed out switched off, so a test decides with Show when the popup starts to block presses.
    o->SetActive(false);
    return p;
  }
};

TEST_F(InputFixture, PopupIsDrawnAboveTheWorldAndTakesThePressBeforeAWorldCollider) {
  Popup& popup = ModalPopup();
  Tap(boxCentre.x, boxCentre.y);
  ASSERT_EQ(box->presses, 1) << "without a popup the block gets the press";

  popup.Show();
  Seconds(0.3);
  DrawList list;
  BuildDrawList(scene, InterfaceRenderContext(engine), list);
  int world = -1, backdrop = -1;
  // Commands are drawn in list order, so a higher index lies on top. The block is recognised by
  // its green and the backdrop by its full-screen size; an index left at -1 means that it was not
  // drawn.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const DrawCmd& c = list.commands()[i];
    if (c.kind == DrawCmd::Kind::Rect && c.color == Color{0, 1, 0, 1}) world = static_cast<int>(i);
    if (c.kind == DrawCmd::Kind::Rect && c.w == 1080 && c.h == 1920) backdrop = static_cast<int>(i);
  }
  ASSERT_GE(world, 0);
  ASSERT_GE(backdrop, 0);
  EXPECT_GT(backdrop, world);
  EXPECT_FLOAT_EQ(list.commands()[static_cast<std::size_t>(backdrop)].color.a, 0.6f);

  Tap(boxCentre.x, boxCentre.y);
  EXPECT_EQ(box->presses, 1) << "the backdrop swallows the press";

  popup.Hide();
  Seconds(0.3);
  Tap(boxCentre.x, boxCentre.y);
  EXPECT_EQ(box->presses, 2);
}

TEST_F(InputFixture, ButtonInsideTheTopPopupIsPressedAndTheOneUnderItIsNot) {
  auto& hudButton = Element("Hud", 540, 960, 300, 150)->AddComponent<Button>();
  Popup& popup = ModalPopup();
  // Positions inside the card are from the card's top-left corner: this is the screen's centre.
  auto& ok = Element("Ok", 440, 250, 300, 150, popup.card)->AddComponent<Button>();
  popup.Show();
  Seconds(0.3);
  Tap(540, 960);
  EXPECT_EQ(ok.clickCount(), 1);
  EXPECT_EQ(hudButton.clickCount(), 0);
}

struct ClickCase {
  const char* name;
  Vec2 down;
  std::vector<Vec2> moves;
  Vec2 up;
  int clicks;
};

// InputFixture already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class ButtonClicks : public InputFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, ClickOnlyWhenPressAndReleaseAreOnIt) {
  const ClickCase& c = GetParam();
  // The button covers x 390 to 690 and y 225 to 375: (560, 320) is on it, (540, 600) and (900,
  // 300) are off it.
  auto& button = Element("Button", 540, 300, 300, 150)->AddComponent<Button>();
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  Pointer(PointerPhase::Down, c.down.x, c.down.y);
  for (Vec2 m : c.moves) Pointer(PointerPhase::Move, m.x, m.y);
  Pointer(PointerPhase::Up, c.up.x, c.up.y);
  EXPECT_EQ(clicks, c.clicks);
  EXPECT_FALSE(button.pressed());
}

// The case name becomes part of the test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Presses, ButtonClicks,
                         ::testing::Values(ClickCase{"PressAndReleaseOn", {540, 300}, {}, {560, 320}, 1},
                                           ClickCase{"ReleasedOff", {540, 300}, {{540, 600}}, {540, 600}, 0},
                                           ClickCase{"PressedOff", {540, 600}, {{540, 300}}, {540, 300}, 0},
                                           ClickCase{
                                               "SlidOffAndBack", {540, 300}, {{900, 300}, {545, 305}}, {545, 305}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFixture, DisabledButtonLetsThePressThroughToTheWorld) {
  auto& button = Element("Over", boxCentre.x, boxCentre.y, 200, 200)->AddComponent<Button>();
  button.interactable = false;
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  // The button covers this point, so the press reaches the block only if the button is passed
  // over.
  Tap(boxCentre.x, boxCentre.y);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(box->presses, 1);
}

TEST_F(InputFixture, SmallButtonStillAnswersAFingerSizedPress) {
  auto& button = Element("Tiny", 540, 300, 40, 40)->AddComponent<Button>();
  // The target reaches 60 px from the centre each way, the icon only 20; the press is 55 px away
  // on both axes.
  Tap(540 + 55, 300 - 55);  // outside the 40 px icon, inside the 120 px target
  EXPECT_EQ(button.clickCount(), 1);
}

TEST_F(InputFixture, TopmostOfTwoOverlappingButtonsTakesThePress) {
  auto& below = Element("Below", 540, 300, 300, 150)->AddComponent<Button>();
  auto& above = Element("Above", 540, 300, 300, 150)->AddComponent<Button>();
  // Both have the same order and the same place, so the one created later is on top.
  Tap(540, 300);
  EXPECT_EQ(above.clickCount(), 1);
  EXPECT_EQ(below.clickCount(), 0);
  above.order = -1;  // now drawn first, so under
  Tap(540, 300);
  EXPECT_EQ(below.clickCount(), 1);
}

TEST_F(InputFixture, ToggleFlipsOnReleaseAndTellsItsListener) {
  auto& toggle = Element("Toggle", 540, 300, 160, 80)->AddComponent<Toggle>();
  std::vector<bool> heard;
  toggle.onValueChanged = [&](bool on) { heard.push_back(on); };
  Tap(540, 300);
  Tap(540, 300);
  toggle.SetIsOn(false);  // no change: nobody is told
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(InputFixture, SliderFollowsTheDragAndClampsToItsEnds) {
  auto& slider = Element("Slider", 540, 300, 800, 40)->AddComponent<Slider>();
  // The slider runs from x = 140 to 940, so a press at 340 gives 200 / 800 = 0.25. The drag then
  // leaves it on both axes but still steers it, and x = 2000 clamps to 1.
  Pointer(PointerPhase::Down, 140 + 200, 300);
  EXPECT_FLOAT_EQ(slider.value(), 0.25f);
  Pointer(PointerPhase::Move, 2000, 900);
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
  Pointer(PointerPhase::Up, 2000, 900);
  slider.interactable = false;
  // x = 140 is the left end and would give 0, so a value still at 1 shows that the press was
  // ignored.
  Pointer(PointerPhase::Down, 140, 300);
  Pointer(PointerPhase::Up, 140, 300);
  EXPECT_FLOAT_EQ(slider.value(), 1.f);
}

}  // namespace
}  // namespace qf::test
