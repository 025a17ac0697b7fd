// The painter's direct drawing into a software renderer's surface against SDL's own drawing of
// the same commands: every pixel within one step per channel, for the layouts a window or an
// offscreen picture may have, over a background of many colours, whole and clipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/FontLocator.h"
#include "app/Painter.h"
#include "app/SdlHandles.h"
#include "app/SurfacePaint.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

constexpr int kW = 320, kH = 200;

// A picture of the given layout painted by its own software renderer and painter.
struct Target {
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<Painter> painter;
  Log log;

  Target(Uint32 format, bool direct) {
    surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format));
    if (!surface) return;
    renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) return;
    painter = std::make_unique<Painter>(renderer.get(), FindGameFonts(), log);
    painter->barColor = {0, 0, 0, 1};
    if (direct) painter->DrawInto(surface.get());
  }
  Letterbox box() const { return Letterbox::Fit(kW, kH, kW, kH); }
  void Paint(const DrawList& l) {
    painter->Paint(l, box());
    SDL_RenderFlush(renderer.get());
  }
  void PaintChanges(const DrawList& before, const DrawList& after) {
    painter->PaintChanges(before, after, box());
    SDL_RenderFlush(renderer.get());
  }
  Uint32 At(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
  }
};

// One-pixel columns and rows of many opaque colours, so a blend meets every kind of pixel
// below it, dark, light and saturated.
DrawList Background() {
  DrawList l;
  l.Rect(0, 0, kW, kH, {0.1f, 0.2f, 0.3f, 1});
  for (int x = 0; x < kW; ++x)
    l.Rect(static_cast<float>(x), 0, 1, kH,
           {static_cast<float>(x % 256) / 255.f, static_cast<float>((x * 7) % 256) / 255.f,
            static_cast<float>(255 - x % 256) / 255.f, 1});
  for (int y = 0; y < kH; y += 3) l.Rect(0, static_cast<float>(y), kW, 1, {static_cast<float>(y) / kH, 1, 0, 1});
  return l;
}

struct Case {
  const char* what;
  DrawCmd cmd;
};

std::vector<Case> Cases() {
  DrawList l;
  std::vector<Case> out;
  const Color tints[] = {{1, 1, 1, 1}, {0, 0, 0, 0.6f}, {1, 0.3f, 0.1f, 0.03f}, {0.2f, 0.8f, 0.5f, 0.5f},
                         {0.55f, 0.35f, 0.9f, 0.92f}, {1, 1, 1, 0.004f}};
  for (const Color& c : tints) {
    out.push_back({"rect", l.Rect(10.4f, 12.6f, 250, 150, c)});
    out.push_back({"rect past the edges", l.Rect(-40, -30, kW + 80, kH + 60, c)});
    out.push_back({"rounded rect", l.RoundedRect(20, 20, 200, 120, 30, c)});
    out.push_back({"rounded outline", l.RoundedRect(30, 40, 230, 140, 24, c, 5)});
    out.push_back({"ellipse", l.Ellipse(40, 30, 180, 130, c)});
    out.push_back({"ellipse outline", l.Ellipse(60, 20, 120, 150, c, 6)});
    out.push_back({"gradient", l.Gradient(0, 0, kW, 170, 0, c, {0.9f, 0.9f, 0.2f, c.a * 0.3f})});
    out.push_back({"rounded gradient", l.Gradient(15, 25, 260, 160, 40, {0.3f, 0.1f, 0.6f, c.a}, c)});
    out.push_back({"level line", l.Line(5, 100, 300, 100, 3, c)});
    out.push_back({"text", l.Text(-20, 30, 330, 90, "Keep going? 4248", 40, c)});
    DrawCmd bold = l.Text(10, 110, 300, 80, "Level UP !\n1200", 36, c);
    bold.bold = true;
    out.push_back({"bold text on two lines", bold});
    // Pictograms at a size they are pictured at, and at sizes resized from a larger picture.
    out.push_back({"pictogram as pictured", l.Glyph(20, 20, 64, 64, Symbol::Star, c)});
    out.push_back({"pictogram resized", l.Glyph(100, 15, 99, 99, Symbol::Heart, c)});
    out.push_back({"large pictogram resized", l.Glyph(150, 10, 170, 185, Symbol::Gift, c)});
  }
  return out;
}

struct Layout {
  const char* name;
  Uint32 format;
};

class DirectPaint : public ::testing::TestWithParam<Layout> {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessSdl()); }

  // The largest difference of any channel between the two pictures, and where. A padding
  // byte is no channel: nothing shows it, and the renderer's copies fill it as they please.
  static int WorstChannel(const Target& a, const Target& b, std::string& where) {
    const SDL_PixelFormat& f = *a.surface->format;
    const Uint32 channels = f.Rmask | f.Gmask | f.Bmask | f.Amask;
    int worst = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const Uint32 p = a.At(x, y), q = b.At(x, y);
        for (int k = 0; k < 32; k += 8) {
          if (((channels >> k) & 0xFF) == 0) continue;
          const int d = std::abs(static_cast<int>((p >> k) & 0xFF) - static_cast<int>((q >> k) & 0xFF));
          if (d > worst) {
            worst = d;
            where = std::to_string(x) + "," + std::to_string(y) + " byte " + std::to_string(k / 8);
          }
        }
      }
    return worst;
  }
};

TEST_P(DirectPaint, EveryCommandMatchesTheRenderersOwnBlend) {
  Target sdl(GetParam().format, false), direct(GetParam().format, true);
  ASSERT_TRUE(sdl.painter && direct.painter);
  ASSERT_FALSE(sdl.painter->drawsDirectly());
  ASSERT_TRUE(direct.painter->drawsDirectly()) << GetParam().name;
  for (const Case& c : Cases()) {
    DrawList list = Background();
    list.Add(c.cmd);
    sdl.Paint(list);
    direct.Paint(list);
    std::string where;
    EXPECT_LE(WorstChannel(sdl, direct, where), 1)
        << c.what << " alpha " << c.cmd.color.a << " in " << GetParam().name << " at " << where;
  }
}

// A repaint cut to the area of a small change still blends the large shapes under it exactly
// as far as the area reaches, and not a pixel beyond: the picture is the renderer's whole
// paint of the new frame. (The renderer's own repaint of a resized pictogram cut by the area
// samples the picture afresh for the part it draws, and differs from its whole paint there.)
TEST_P(DirectPaint, AClippedRepaintMatchesTheRenderersWholePaint) {
  Target sdl(GetParam().format, false), direct(GetParam().format, true);
  ASSERT_TRUE(sdl.painter && direct.painter);
  for (const Case& c : Cases()) {
    DrawList before = Background();
    before.Add(c.cmd);
    before.Rect(100, 60, 9, 7, {1, 0, 0, 1});
    DrawList after = Background();
    after.Add(c.cmd);
    after.Rect(130.5f, 90.5f, 23, 11, {0, 1, 0, 0.7f});
    direct.Paint(before);
    direct.PaintChanges(before, after);
    sdl.Paint(after);
    std::string where;
    EXPECT_LE(WorstChannel(sdl, direct, where), 1)
        << c.what << " alpha " << c.cmd.color.a << " in " << GetParam().name << " at " << where;
  }
}

// Turned shapes and slanted lines are feathered triangles the renderer draws; drawn after a fill
// that went straight into the surface (which leaves the renderer's draw mode as it was), they
// are still blended over what is below, not copied onto it.
TEST_P(DirectPaint, TurnedShapesAreBlendedAfterDirectFills) {
  Target sdl(GetParam().format, false), direct(GetParam().format, true);
  ASSERT_TRUE(sdl.painter && direct.painter);
  DrawList list;
  list.Rect(0, 0, kW, kH, {0, 0, 1, 1});
  DrawCmd turned = list.Rect(60, 60, 200, 80, {1, 0, 0, 0.5f});
  turned.rotation = 20;
  list.Add(turned);
  list.Line(20, 20, 300, 180, 12, {0, 1, 0, 0.5f});
  sdl.Paint(list);
  direct.Paint(list);
  std::string where;
  EXPECT_LE(WorstChannel(sdl, direct, where), 1) << GetParam().name << " at " << where;
  // Under both: red, then green, over blue; copied rather than blended it would be pure green.
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(direct.At(160, 100), direct.surface->format, &r, &g, &b);
  EXPECT_GT(r, 20) << GetParam().name;
  EXPECT_GT(b, 20) << GetParam().name;
  EXPECT_LT(g, 200) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Layouts, DirectPaint,
                         ::testing::Values(Layout{"ARGB8888", SDL_PIXELFORMAT_ARGB8888},
                                           Layout{"XRGB8888", SDL_PIXELFORMAT_RGB888},
                                           Layout{"ABGR8888", SDL_PIXELFORMAT_ABGR8888},
                                           Layout{"BGRX8888", SDL_PIXELFORMAT_BGRX8888}),
                         [](const auto& info) { return std::string(info.param.name); });

// Layouts the direct drawing does not know are left to the renderer, which draws them all.
TEST(SurfacePaintLayouts, OnlyFourByteChannelLayoutsAreDrawnDirectly) {
  ASSERT_TRUE(HeadlessSdl());
  const Uint32 refused[] = {SDL_PIXELFORMAT_RGB565, SDL_PIXELFORMAT_ARGB2101010, SDL_PIXELFORMAT_RGB24};
  for (Uint32 f : refused) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, static_cast<int>(SDL_BITSPERPIXEL(f)), f));
    ASSERT_TRUE(s) << SDL_GetPixelFormatName(f);
    EXPECT_FALSE(SurfacePaint::For(s.get())) << SDL_GetPixelFormatName(f);
  }
  EXPECT_FALSE(SurfacePaint::For(nullptr));
}

}  // namespace
}  // namespace qf::test
