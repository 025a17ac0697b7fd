// The menu's advert banner: asked for as the menu starts ("Ad_show_Banner"), shown as the house
// network's strip along the bottom once it loads, and clear of every control of the menu at any
// window shape.
#include "support/DriverFixture.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiLayout.h"

namespace qf::test {
namespace {

// Runs whole sessions from the loader into the menu, first to follow the banner through time and
// scene changes, then to measure it against the buttons at several window shapes. Overlap decides
// the second part: its comparisons are strict, so rectangles that only share an edge do not
// overlap, as with a button ending at y 1800 and a strip starting there.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MenuBanner, TheMenuAsksForItsBannerAndShowsItOnceItLoads) {
  DriverSession s;
  s.Send(Json{{"cmd", "start"}, {"entry", "loader"}, {"prefs", Json{{"bestScore", 100}}}});
  // At 0.9 s the menu is up and has asked; the further 1.1 s let the banner load.
  s.Advance(0.9);
  ASSERT_EQ(s.State()["scene"], "menu");
  EXPECT_EQ(s.Events()["analytics"], (Json{"Ad_show_Banner"}));
  EXPECT_EQ(s.State()["advert"]["showing"], "none") << "asked for, not loaded yet";
  s.Advance(1.1);
  EXPECT_EQ(s.State()["advert"]["showing"], "banner");

  s.Tap("Play");
  s.Advance(0.5);
  EXPECT_EQ(s.State()["advert"]["showing"], "none") << "the banner belongs to the menu";
  s.Tap("Pause");
  s.Advance(0.3);
  s.LeaveBy("OnclickQuit");
  ASSERT_EQ(s.State()["scene"], "menu");
  // Events hands over what came since the last call, so the first Ad_show_Banner is not listed
  // again.
  EXPECT_EQ(s.Events()["analytics"], (Json{"Play_Classic", "Quit_Classic", "Ad_show_Banner"}))
      << "every menu asks again";
}

TEST(MenuBanner, ItCoversNoControlOfTheMenuAtAnyWindowShape) {
  for (const auto& screen : std::vector<std::array<int, 2>>{
           {1080, 1920}, {1080, 2400}, {720, 1280}, {1536, 2048}, {1920, 1080}, {800, 800}, {640, 1600}}) {
    SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]));
    // The window size goes in with the start command, so each shape gets its own session.
    DriverSession s;
    s.Send(Json{{"cmd", "start"},
                {"entry", "loader"},
                {"screen", Json{screen[0], screen[1]}},
                {"prefs", Json{{"bestScore", 100}}}});
    s.Advance(2.5);
    ASSERT_EQ(s.State()["advert"]["showing"], "banner");
    const Scene& scene = *s.engine().scene();
    const RenderContext ctx = InterfaceRenderContext(s.engine());
    const GameObject* banner = nullptr;
    for (const RectTransform* rt : scene.FindObjectsOfType<RectTransform>())
      if (rt->gameObject().name() == "Banner") banner = &rt->gameObject();
    ASSERT_NE(banner, nullptr);
    const ScreenRect strip = Place(*banner, ctx).rect;
    EXPECT_NEAR(strip.y + strip.h, static_cast<float>(screen[1]), 1.f) << "along the bottom edge";
    int controls = 0;
    for (const Button* b : scene.FindObjectsOfType<Button>()) {
      const ScreenRect r = Place(b->gameObject(), ctx).rect;
      // In a 1080 wide window a button at x 1080 is skipped, one at 1079 still counts.
      if (r.x + r.w <= 0 || r.x >= static_cast<float>(screen[0])) continue;  // a mode page off to the side
      ++controls;
      EXPECT_FALSE(Overlap(strip, r)) << b->gameObject().name();
    }
    // Keeps the loop from passing because nearly everything was skipped.
    EXPECT_GT(controls, 8);
  }
}

}  // namespace
}  // namespace qf::test
