#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/BenchScenes.h"
#include "app/ChangedAreas.h"
#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "AppTestSupport.h"
#include "cli/Driver.h"
#include "engine/ui/Popup.h"
#include "engine/ui/PopupManager.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

namespace qf::test {
namespace {

// --- Which commands changed, and where -------------------------------------------------------

DrawList Frame(float moteAlpha, int extra = 0) {
  DrawList l;
  l.Gradient(0, 0, 1080, 1920, 0, Hex("#1E2140"), Hex("#2B2F5A"));
  l.Glyph(100, 100, 30, 30, Symbol::Sparkle, Hex("#FFFFFF", moteAlpha));
  for (int i = 0; i < extra; ++i) l.Rect(500, 500 + 10.f * static_cast<float>(i), 5, 5, Hex("#FF0000"));
  l.RoundedRect(200, 800, 224, 112, 20, Hex("#009E73"));
  l.Text(0, 40, 1080, 96, "1200", 96, Hex("#FFFFFF"));
  return l;
}

TEST(DiffCommands, OnlyTheCommandsThatChangedInPlaceAreNamed) {
  const CommandChanges c = DiffCommands(Frame(0.5f), Frame(0.6f));
  EXPECT_EQ(c.before, (std::vector<std::size_t>{1}));
  EXPECT_EQ(c.after, (std::vector<std::size_t>{1}));
  const CommandChanges same = DiffCommands(Frame(0.5f), Frame(0.5f));
  EXPECT_TRUE(same.before.empty() && same.after.empty());
}

TEST(DiffCommands, CommandsAddedOrGoneNameTheMiddleBetweenTheCommonEnds) {
  const CommandChanges grown = DiffCommands(Frame(0.5f, 1), Frame(0.5f, 3));
  // The first small square is common to both: only the two added after it are named.
  EXPECT_TRUE(grown.before.empty());
  EXPECT_EQ(grown.after, (std::vector<std::size_t>{3, 4}));
  const CommandChanges shrunk = DiffCommands(Frame(0.4f, 3), Frame(0.5f, 1));
  // The mote changed in place, the first square is kept, the two after it are gone.
  EXPECT_EQ(shrunk.before, (std::vector<std::size_t>{1, 3, 4}));
  EXPECT_EQ(shrunk.after, (std::vector<std::size_t>{1}));
  // A command that comes and goes in the middle (an eye's shine with a blink) names only itself.
  DrawList blink = Frame(0.5f, 3), open = Frame(0.5f, 3);
  DrawCmd shine = open.commands()[3];
  shine.color = Hex("#00FF00");
  // Built by adding in order rather than by std::vector::insert, where g++ 12 at -O3 reports a
  // false -Warray-bounds inside the library's relocation code.
  DrawList opened;
  for (std::size_t i = 0; i < open.size(); ++i) {
    if (i == 3) opened.Add(shine);
    opened.Add(open.commands()[i]);
  }
  const CommandChanges shineOn = DiffCommands(blink, opened);
  EXPECT_TRUE(shineOn.before.empty());
  EXPECT_EQ(shineOn.after, (std::vector<std::size_t>{3}));
  const CommandChanges emptied = DiffCommands(Frame(0.5f), DrawList{});
  EXPECT_EQ(emptied.before.size(), Frame(0.5f).size());
  EXPECT_TRUE(emptied.after.empty());
}

TEST(MergeAreas, NeighboursJoinAndTheCountStaysWithinTheLimit) {
  // Two overlapping boxes become one; a far one stays apart; empty ones vanish.
  std::vector<PixelBox> got = MergeAreas({{0, 0, 10, 10}, {5, 5, 10, 10}, {100, 100, 4, 4}, {50, 50, 0, 9}}, 8);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].x, 0);
  EXPECT_EQ(got[0].w, 15);
  EXPECT_EQ(got[1].x, 100);
  std::vector<PixelBox> many;
  for (int i = 0; i < 30; ++i) many.push_back({i * 40, (i % 5) * 300, 10, 10});
  got = MergeAreas(many, 4);
  EXPECT_EQ(got.size(), 4u);
  // Whatever is joined, every box is still inside some area.
  for (const PixelBox& b : many)
    EXPECT_TRUE(std::any_of(got.begin(), got.end(), [&](const PixelBox& a) { return Area(Intersect(a, b)) == Area(b); }))
        << b.x << "," << b.y;
}

TEST(MergeAreas, TheStripsOfARingStayApart) {
  // Joining the four sides of a ring around the board would repaint the whole board.
  const std::vector<PixelBox> ring = {{0, 0, 1000, 40}, {0, 1760, 1000, 40}, {0, 40, 40, 1720}, {960, 40, 40, 1720}};
  EXPECT_EQ(MergeAreas(ring, 12).size(), 4u);
  // Two rings a few pixels apart share their sides.
  std::vector<PixelBox> rings = ring;
  for (PixelBox b : ring) rings.push_back({b.x + 6, b.y + 6, b.w - 12, b.h - 12});
  const std::vector<PixelBox> got = MergeAreas(rings, 12);
  EXPECT_EQ(got.size(), 4u);
  long long area = 0;
  for (const PixelBox& b : got) area += Area(b);
  EXPECT_LT(area, 1000LL * 1800 / 4);
}

// --- A command's bounds hold every pixel it paints ----------------------------------------------

class CommandBounds : public ::testing::TestWithParam<DrawCmd> {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessSdl()); }
  Log log;
};

TEST_P(CommandBounds, NothingIsPaintedOutsideThem) {
  for (const auto& [w, h] : {std::pair{540, 960}, std::pair{1080, 1920}, std::pair{700, 900}}) {
    auto canvas = Offscreen::Create(w, h, FindGameFonts(), log);
    ASSERT_TRUE(canvas);
    DrawList bare;
    bare.Rect(0, 0, 1080, 1920, Color{0, 0, 0, 1});
    canvas->Paint(bare, 1080, 1920);
    const Image before = canvas->Read();
    DrawList list = bare;
    list.Add(GetParam());
    canvas->Paint(list, 1080, 1920);
    const Image after = canvas->Read();
    const PixelBox b = canvas->painter().Bounds(GetParam(), canvas->BoxFor(1080, 1920));
    std::vector<PixelBox> touched;
    canvas->painter().Touched(GetParam(), canvas->BoxFor(1080, 1920), touched);
    ASSERT_FALSE(touched.empty());
    const auto within = [](const PixelBox& box, int x, int y) {
      return x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
    };
    int outside = 0, inside = 0, untouched = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 3;
        if (std::equal(&before.pixels[i], &before.pixels[i] + 3, &after.pixels[i])) continue;
        (within(b, x, y) ? inside : outside)++;
        if (std::none_of(touched.begin(), touched.end(), [&](const PixelBox& t) { return within(t, x, y); })) ++untouched;
      }
    EXPECT_GT(inside, 0) << "the command paints something at " << w << "x" << h;
    EXPECT_EQ(outside, 0) << w << "x" << h;
    EXPECT_EQ(untouched, 0) << "painted outside the touched strips at " << w << "x" << h;
  }
}

DrawCmd Turned(DrawCmd c, float degrees) {
  c.rotation = degrees;
  return c;
}

std::vector<DrawCmd> BoundsCases() {
  DrawList l;
  const Color white{1, 1, 1, 1};
  return {l.Rect(200, 300, 400, 200, white),
          Turned(l.Rect(300, 300, 400, 40, white), 30),
          l.RoundedRect(200, 300, 400, 200, 80, white),
          l.RoundedRect(200, 300, 400, 200, 40, white, 20),
          // Rings: a large radius with a thin stroke, a stroke wider than the radius, a hairline,
          // and one so thick it is drawn filled.
          l.RoundedRect(100, 200, 880, 1400, 60, white, 4),
          l.RoundedRect(100, 200, 880, 1400, 6, white, 30),
          l.RoundedRect(150, 250, 700, 900, 40, white, 0.5f),
          l.RoundedRect(200, 300, 400, 60, 10, white, 28),
          Turned(l.RoundedRect(300, 1000, 400, 200, 40, white, 20), 75),
          l.Gradient(200, 300, 400, 400, 60, white, Color{0, 0, 1, 1}),
          l.Ellipse(200, 300, 400, 200, white),
          l.Ellipse(200, 300, 400, 200, white, 6),
          l.Line(100, 100, 900, 1500, 12, white),
          l.Line(100, 400, 900, 400, 3, white),
          l.Glyph(300, 300, 120, 160, Symbol::Heart, white),
          Turned(l.Glyph(300, 300, 120, 120, Symbol::Star, white), 45),
          // Text may reach past its box: a wide line in a narrow box, and two lines in a short one.
          l.Text(500, 500, 40, 20, "Level UP !", 96, white),
          l.Text(100, 900, 800, 40, "First line\nsecond line", 72, white, 0),
          Turned(l.Text(200, 1200, 600, 100, "x 3", 96, white, 1, true), -20),
          l.Text(100, 1500, 880, 100, "\xE6\x9C\x80\xE9\xAB\x98\xE5\x88\x86", 72, white)};
}

INSTANTIATE_TEST_SUITE_P(Kinds, CommandBounds, ::testing::ValuesIn(BoundsCases()));

// --- Repainting the changes gives the picture a whole paint gives -------------------------------

struct Screen {
  const char* name;
  const char* start;
  bool popups;  // the resurrection card and the level-up banner are put up
  bool play;    // the auto-player drags blocks throughout
  bool ringOnly = false;  // nothing but the board's warning ring moves
};

const char* FullBoardInDanger() {
  static const std::string start = FullBoardStart();
  return start.c_str();
}

class RetainedPicture : public ::testing::TestWithParam<Screen> {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessSdl()); }
  Log log;
};

// Pixels whose channels differ by more than this count as different; scaled pictograms cut by
// an area's edge may be resampled a step differently there.
constexpr int kChannelTolerance = 24;

TEST_P(RetainedPicture, MatchesAWholePaintFrameAfterFrame) {
  const Screen& s = GetParam();
  Driver driver;
  driver.Handle(s.start);
  driver.Handle(R"({"cmd":"advance","seconds":1})");
  ASSERT_TRUE(driver.app());
  Engine& engine = driver.app()->engine();
  if (s.popups) {
    const PopupManager* popups = engine.FindObjectOfType<PopupManager>(true);
    ASSERT_TRUE(popups);
    for (const char* name : {"Diamond Resurrect Popup", "Level Up"}) {
      Popup* p = popups->GetPopup(name);
      ASSERT_TRUE(p) << name;
      p->autoHideSeconds = 0;
      p->Show();
    }
  }
  constexpr int kW = 540, kH = 960;
  auto whole = Offscreen::Create(kW, kH, FindGameFonts(), log);
  auto retained = Offscreen::Create(kW, kH, FindGameFonts(), log);
  ASSERT_TRUE(whole && retained);
  AutoPlayer player(7);
  DrawList list, previous;
  const float lw = static_cast<float>(engine.screenWidth()), lh = static_cast<float>(engine.screenHeight());
  int partial = 0, compared = 0;
  for (int frame = 0; frame < 240; ++frame) {
    if (s.play) player.Step(*driver.app());
    engine.RunFrame();
    BuildFrameDrawList(engine, list);
    whole->Paint(list, lw, lh);
    if (frame == 0) {
      retained->Paint(list, lw, lh);
    } else {
      const std::vector<PixelBox> areas = retained->PaintChanges(previous, list, lw, lh);
      long long repainted = 0;
      for (const PixelBox& a : areas) repainted += Area(a);
      if (repainted > 0 && repainted < static_cast<long long>(kW) * kH / 2) ++partial;
    }
    previous.Swap(list);
    if (frame % 8 != 7) continue;
    ++compared;
    const Image a = whole->Read(), b = retained->Read();
    int differing = 0;
    for (std::size_t i = 0; i < a.pixels.size(); i += 3) {
      int most = 0;
      for (std::size_t k = 0; k < 3; ++k) most = std::max(most, std::abs(a.pixels[i + k] - b.pixels[i + k]));
      if (most > kChannelTolerance) ++differing;
    }
    // A few pixels at a pictogram's antialiased edge at most, never a stale shape.
    EXPECT_LE(differing, 40) << s.name << ", frame " << frame;
  }
  EXPECT_EQ(compared, 30);
  EXPECT_GT(partial, 10) << "most frames repaint only parts of the picture, or the comparison proves nothing";
  if (s.ringOnly) {
    EXPECT_GT(partial, 200) << "the warning ring repaints only itself";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RetainedPicture,
    ::testing::Values(
        Screen{"menu", R"({"cmd":"start","entry":"loader","prefs":{"bestScore":500}})", false, false},
        Screen{"chinese_menu", R"({"cmd":"start","entry":"loader","language":40,"prefs":{"bestScore":500}})", false,
               false},
        Screen{"round_in_play", R"({"cmd":"start","mode":"Classic","prefs":{"bestScore":500}})", false, true},
        Screen{"round_with_two_popups", R"({"cmd":"start","mode":"Classic","prefs":{"bestScore":500}})", true, false},
        Screen{"chinese_rush_in_play", R"({"cmd":"start","mode":"Rush","language":40,"prefs":{"bestScore":500}})",
               false, true},
        Screen{"full_board_warning", FullBoardInDanger(), false, false, true}),
    [](const ::testing::TestParamInfo<Screen>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace qf::test
