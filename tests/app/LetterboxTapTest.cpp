/*
 * Follows a press from an SDL event to the block it picks up, in windows of many shapes and pixel
 * densities. The fixture starts a round and fits the game's screen into the window; PointerMapper
 * then turns events into pointer input, which is queued in the engine and acted on by the next
 * frame. The last tests drive the mapper alone, for presses on the bars and for rival pointers. A
 * view must be set on a mapper before its coordinates mean anything.
 */
#include <gtest/gtest.h>

#include "app/PointerMapper.h"
#include "board/Player.h"
#include "cli/Driver.h"
#include "engine/Camera.h"
#include "input/DragAndDrop.h"
#include "board/Shape.h"
#include "scenes/GameApp.h"

namespace qf::test {
namespace {

// Events arrive in window points but the picture is laid out in output pixels, so a case needs
// both: 540 by 960 at density 2 is an output of 1080 by 1920.
struct WindowCase {
  int w, h;        // window points
  float density;   // output pixels per point (2 on a high-DPI screen)
};

// SDL keeps mouse positions as integers, so a tap may land up to half a point from the one asked
// for. A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch.
SDL_Event MouseButton(Uint32 type, float x, float y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.type = type;
  e.button.which = which;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<Sint32>(std::lround(x));
  e.button.y = static_cast<Sint32>(std::lround(y));
  return e;
}

// Finger positions are fractions of the window, from 0 to 1, not points. Passing SDL_MOUSE_TOUCHID
// as touch marks a finger event made from the mouse.
SDL_Event Finger(Uint32 type, float nx, float ny, SDL_FingerID id = 7, SDL_TouchID touch = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.type = type;
  e.tfinger.touchId = touch;
  e.tfinger.fingerId = id;
  e.tfinger.x = nx;
  e.tfinger.y = ny;
  return e;
}

class LetterboxTap : public ::testing::TestWithParam<WindowCase> {
 protected:
  void SetUp() override {
    driver.Handle(R"({"cmd":"start","prefs":{"bestScore":100}})");
    ASSERT_TRUE(driver.app());
    driver.Handle(R"({"cmd":"settle"})");
    app = driver.app();
    const WindowCase& c = GetParam();
    outW = static_cast<int>(static_cast<float>(c.w) * c.density);
    outH = static_cast<int>(static_cast<float>(c.h) * c.density);
    // The box maps the engine's screen to output pixels; the mapper also needs the window size in
    // points to bring events to that scale.
    box = Letterbox::Fit(static_cast<float>(app->engine().screenWidth()), static_cast<float>(app->engine().screenHeight()),
                         static_cast<float>(outW), static_cast<float>(outH));
    mapper.SetView(box, c.w, c.h, outW, outH);
  }

  // Every block of the board with the window point (in points) of its centre.
  std::vector<std::pair<GameObject*, Vec2>> Blocks() {
    std::vector<std::pair<GameObject*, Vec2>> out;
    const Camera* cam = app->engine().input().MainCamera();
    for (const auto& row : app->game().player->map->children())
      for (const auto& b : row->children())
        if (const Shape* s = b->GetComponent<Shape>()) {
          // A block's position is its lower left corner, so one at (1, 2) with len 4 has its
          // centre at (3, 2.5). That point goes from world to game screen to output pixels, and
          // dividing by the density gives the points a mouse event carries.
          const Vec3 p = b->position();
          const Vec2 screen = cam->WorldToScreen({p.x + static_cast<float>(s->len) / 2.f, p.y + 0.5f});
          const Vec2 px = box.LogicalToWindow(screen);
          out.push_back({b.get(), {px.x / GetParam().density, px.y / GetParam().density}});
        }
    return out;
  }

  // The frame runs even when the mapper refuses the event, so a test can see that a refused event
  // changed nothing.
  void Feed(const SDL_Event& e) {
    if (auto p = mapper.Map(e)) app->engine().input().Queue(*p);
    app->engine().RunFrame();
  }

  // The driver owns the app; the pointer below is borrowed from it.
  Driver driver;
  GameApp* app = nullptr;
  Letterbox box;
  PointerMapper mapper;
  int outW = 0, outH = 0;
};

TEST_P(LetterboxTap, AMouseTapOnABlockHoldsThatBlockAndNoOther) {
  const auto blocks = Blocks();
  int held = 0;
  for (const auto& [block, point] : blocks) {
    // A block with no room to slide is never picked up; it must then hold nothing else either.
    DragAndDrop* drag = block->GetComponent<DragAndDrop>();
    // SetTarget works out where the block could slide to now, so it must run before targetXs is
    // read; an empty list means no room.
    drag->SetTarget();
    const bool canSlide = !drag->targetXs.empty();
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, point.x, point.y));
    for (const auto& [other, unused] : blocks)
      EXPECT_EQ(other->GetComponent<DragAndDrop>()->isHold, other == block && canSlide) << block->name();
    held += drag->isHold;
    // The release has to come before the next tap, because the mapper accepts no second press
    // while one is held.
    Feed(MouseButton(SDL_MOUSEBUTTONUP, point.x, point.y));
    EXPECT_FALSE(drag->isHold);
  }
  // Without this count the loop would also pass on a board where nothing can be picked up.
  EXPECT_GE(held, 3);
}

TEST_P(LetterboxTap, AFingerOnABlockHoldsItAndItsSyntheticMouseTwinIsIgnored) {
  // Blocks that cannot slide are dropped, since a press would never hold them.
  auto blocks = Blocks();
  std::erase_if(blocks, [](const auto& b) {
    DragAndDrop* drag = b.first->template GetComponent<DragAndDrop>();
    drag->SetTarget();
    return drag->targetXs.empty();
  });
  ASSERT_FALSE(blocks.empty());
  const auto& [block, point] = blocks.front();
  const WindowCase& c = GetParam();
  const float nx = point.x / static_cast<float>(c.w), ny = point.y / static_cast<float>(c.h);
  // What SDL delivers for one touch: the finger, and a mouse event made from it.
  const SDL_Event sequence[] = {Finger(SDL_FINGERDOWN, nx, ny),
                                MouseButton(SDL_MOUSEBUTTONDOWN, point.x, point.y, SDL_TOUCH_MOUSEID),
                                Finger(SDL_FINGERUP, nx, ny),
                                MouseButton(SDL_MOUSEBUTTONUP, point.x, point.y, SDL_TOUCH_MOUSEID)};
  // The first pass goes through the mapper alone and leaves the engine untouched: four events must
  // yield one press and one release.
  std::vector<PointerPhase> phases;
  for (const SDL_Event& e : sequence)
    if (auto p = mapper.Map(e)) phases.push_back(p->phase);
  EXPECT_EQ(phases, (std::vector<PointerPhase>{PointerPhase::Down, PointerPhase::Up}));

  // The second pass feeds the engine, starting from a mapper that has seen no press.
  PointerMapper fresh;
  fresh.SetView(box, c.w, c.h, outW, outH);
  mapper = fresh;
  Feed(Finger(SDL_FINGERDOWN, nx, ny));
  EXPECT_TRUE(block->GetComponent<DragAndDrop>()->isHold);
  // The twin's release is sent while the finger is still down, where acting on it would drop the
  // block early.
  Feed(MouseButton(SDL_MOUSEBUTTONUP, point.x, point.y, SDL_TOUCH_MOUSEID));
  EXPECT_TRUE(block->GetComponent<DragAndDrop>()->isHold) << "the synthetic release must not end the touch";
  Feed(Finger(SDL_FINGERUP, nx, ny));
  EXPECT_FALSE(block->GetComponent<DragAndDrop>()->isHold);
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxTap,
                         ::testing::Values(WindowCase{540, 960, 1}, WindowCase{1080, 1920, 1}, WindowCase{540, 960, 2},
                                           WindowCase{1920, 1080, 1}, WindowCase{800, 600, 2}, WindowCase{333, 777, 1},
                                           WindowCase{600, 2000, 1}, WindowCase{1366, 768, 1.5f}));

TEST(PointerMapper, APressOnTheBarsIsNotTheGamesNorIsItsRelease) {
  PointerMapper m;
  // A landscape window: the picture is a centred column with bars left and right.
  const Letterbox box = Letterbox::Fit(1080, 1920, 1920, 1080);
  m.SetView(box, 1920, 1080, 1920, 1080);
  // The scale is 1080 / 1920 = 0.5625, so the picture is 607.5 wide and starts at 656.25. Window x
  // 960 therefore maps to (960 - 656.25) / 0.5625 = 540.
  ASSERT_GT(box.offsetX, 100);
  EXPECT_FALSE(m.Map(MouseButton(SDL_MOUSEBUTTONDOWN, 20, 500)));
  // This release lies inside the picture but is refused, because its press on the bar was never
  // taken.
  EXPECT_FALSE(m.Map(MouseButton(SDL_MOUSEBUTTONUP, 960, 500)));
  EXPECT_FALSE(m.pressed());
  auto down = m.Map(MouseButton(SDL_MOUSEBUTTONDOWN, 960, 540));
  ASSERT_TRUE(down);
  EXPECT_NEAR(down->screen.x, 540, 1);
  EXPECT_NEAR(down->screen.y, 960, 1);
  // Once pressed inside, a drag may leave the picture and its release still counts.
  EXPECT_TRUE(m.Map(MouseButton(SDL_MOUSEBUTTONUP, 10, 10)));
}

TEST(PointerMapper, OnePressAtATimeOwnsThePointer) {
  PointerMapper m;
  // Window and game screen have the same size here, so the finger's 0.25 below is 0.25 * 1080 =
  // 270.
  m.SetView(Letterbox::Fit(1080, 1920, 1080, 1920), 1080, 1920, 1080, 1920);
  ASSERT_TRUE(m.Map(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1)));
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERDOWN, 0.2f, 0.2f, 2))) << "a second finger";
  EXPECT_FALSE(m.Map(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100))) << "the mouse while a finger is down";
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERMOTION, 0.3f, 0.3f, 2)));
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERUP, 0.2f, 0.2f, 2)));
  auto move = m.Map(Finger(SDL_FINGERMOTION, 0.25f, 0.5f, 1));
  ASSERT_TRUE(move);
  EXPECT_EQ(move->phase, PointerPhase::Move);
  EXPECT_NEAR(move->screen.x, 270, 0.5);
  auto up = m.Map(Finger(SDL_FINGERUP, 0.25f, 0.5f, 1));
  ASSERT_TRUE(up);
  EXPECT_EQ(up->phase, PointerPhase::Up);
  // Touch made from the mouse is SDL's echo of the mouse itself.
  EXPECT_FALSE(m.Map(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, SDL_MOUSE_TOUCHID)));
  // The pointer is free again after the finger's release, and the refused echo must not have
  // claimed it.
  EXPECT_TRUE(m.Map(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100)));
}

}  // namespace
}  // namespace qf::test
