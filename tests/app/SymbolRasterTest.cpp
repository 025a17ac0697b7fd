/*
 * Judges the symbols' pictures by the pixels they produce. Three checks rasterise symbols straight
 * to a surface and look at the alpha channel alone: Measure reduces a surface to shares and counts
 * for the size and None checks, while the pairwise check compares two masks pixel by pixel. The
 * last check sends every symbol through a painter's draw list instead, then tests the place and
 * colour of what was painted.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/Offscreen.h"
#include "app/SymbolArt.h"
#include "app/SymbolRaster.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

struct Coverage {
  double filled = 0;   // share of pixels more than half covered
  int opaque = 0;      // fully covered pixels
  double frame = 0;    // share of the outermost pixel ring that is covered
};

// Takes alpha from the top byte of a 32-bit pixel, so the surface needs that layout and must not
// be empty, since both shares divide by pixel counts.
Coverage Measure(SDL_Surface* s) {
  Coverage c;
  int filled = 0, frameCovered = 0, frameTotal = 0;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // The pitch counts bytes and may include padding, so the row offset is added before the cast
    // to pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const Uint32 a = row[x] >> 24;
      if (a > 127) ++filled;
      if (a == 255) ++c.opaque;
      // One condition for all four sides counts each corner once: a 16 by 16 picture has 60 ring
      // pixels, not 64.
      if (x == 0 || y == 0 || x == s->w - 1 || y == s->h - 1) {
        ++frameTotal;
        if (a > 127) ++frameCovered;
      }
    }
  }
  SDL_UnlockSurface(s);
  c.filled = static_cast<double>(filled) / (s->w * s->h);
  c.frame = static_cast<double>(frameCovered) / frameTotal;
  return c;
}

class SymbolSizes : public ::testing::TestWithParam<int> {};

TEST_P(SymbolSizes, EveryPictogramIsASolidShapeInsideItsSquare) {
  const int size = GetParam();
  for (Symbol s : AllSymbols()) {
    SurfacePtr pic = RasterizeSymbol(s, size);
    // Stops here on a null picture, because Measure dereferences it.
    ASSERT_TRUE(pic) << static_cast<int>(s);
    ASSERT_EQ(pic->w, size);
    ASSERT_EQ(pic->h, size);
    const Coverage c = Measure(pic.get());
    // Neither a speck nor a filled square, reaching the full colour somewhere, and kept
    // off the square's edge so neighbouring drawings never touch.
    EXPECT_GT(c.filled, 0.08) << "symbol " << static_cast<int>(s) << " at " << size;
    EXPECT_LT(c.filled, 0.80) << "symbol " << static_cast<int>(s) << " at " << size;
    EXPECT_GT(c.opaque, 0) << "symbol " << static_cast<int>(s) << " at " << size;
    // At size 16 this allows at most 7 of the 60 ring pixels to be more than half covered.
    EXPECT_LT(c.frame, 0.12) << "symbol " << static_cast<int>(s) << " at " << size;
  }
}

INSTANTIATE_TEST_SUITE_P(Pixels, SymbolSizes, ::testing::Values(16, 30, 48, 64, 120, 256));

TEST(SymbolRaster, NoneIsAnEmptyPicture) {
  SurfacePtr pic = RasterizeSymbol(Symbol::None, 40);
  ASSERT_TRUE(pic);
  EXPECT_EQ(Measure(pic.get()).opaque, 0);
  EXPECT_EQ(Measure(pic.get()).filled, 0);
}

// A copy-and-paste slip in the table of designs would give two symbols one picture.
TEST(SymbolRaster, EveryPictogramLooksDifferentFromEveryOther) {
  const int size = 64;
  std::vector<SurfacePtr> pics;
  const std::vector<Symbol> all = AllSymbols();
  for (Symbol s : all) pics.push_back(RasterizeSymbol(s, size));
  // Starting j after i compares each pair once and no picture with itself.
  for (std::size_t i = 0; i < pics.size(); ++i)
    for (std::size_t j = i + 1; j < pics.size(); ++j) {
      int differ = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
          const auto at = [&](const SurfacePtr& p) {
            return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(p->pixels) + y * p->pitch)[x] >> 24) > 127;
          };
          differ += at(pics[i]) != at(pics[j]);
        }
      // The integer division gives 4096 / 20 = 204, so two masks must disagree in at least 205
      // pixels.
      EXPECT_GT(differ, size * size / 20) << "symbols " << static_cast<int>(all[i]) << " and " << static_cast<int>(all[j]);
    }
}

// Through the painter: each pictogram lands inside its box, in its colour, at every size.
TEST(SymbolRaster, ThePainterDrawsEveryPictogramTintedInsideItsBox) {
  ASSERT_TRUE(HeadlessSdl());
  Log log;
  auto canvas = Offscreen::Create(1080, 1920, std::nullopt, log);
  ASSERT_TRUE(canvas);
  // Black like the rectangle that fills the list, so that a pixel of any other colour counts as
  // part of a pictogram.
  canvas->painter().barColor = {0, 0, 0, 1};
  const float sizes[] = {30, 57, 90, 120};
  const std::vector<Symbol> all = AllSymbols();
  DrawList list;
  list.Rect(0, 0, 1080, 1920, {0, 0, 0, 1});
  struct Placed {
    float x, y, side;
  };
  std::vector<Placed> boxes;
  float y = 20;
  for (float side : sizes) {
    float x = 20;
    for (Symbol s : all) {
      list.Glyph(x, y, side, side, s, {1, 0.2f, 0.2f, 1});
      boxes.push_back({x, y, side});
      x += side + 16;
      // Wraps before a box would cross x = 1060. With side 120 the step is 136, so seven boxes fit
      // and the eighth, at 972, would end at 1092.
      if (x + side > 1060) x = 20, y += side + 16;
    }
    y += side + 40;
  }
  canvas->Paint(list, 1080, 1920);
  const Image img = canvas->Read();
  auto inside = [&](int px, int py) {
    // One pixel of slack on each side admits soft edges; the 16 between boxes keeps the widened
    // boxes apart.
    for (const Placed& b : boxes)
      if (px >= b.x - 1 && px <= b.x + b.side + 1 && py >= b.y - 1 && py <= b.y + b.side + 1) return true;
    return false;
  };
  int stray = 0, tinted = 0, wrongHue = 0;
  for (int py = 0; py < img.height; ++py)
    for (int px = 0; px < img.width; ++px) {
      const std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(py) * img.width + px) * 3];
      if (p[0] == 0 && p[1] == 0 && p[2] == 0) continue;
      if (!inside(px, py)) ++stray;
      ++tinted;
      // Blending the tint over black scales its channels together, so red stays the largest at any
      // coverage: half covered gives about 128, 26, 26.
      if (p[1] > p[0] || p[2] > p[0]) ++wrongHue;
    }
  EXPECT_EQ(stray, 0);
  EXPECT_GT(tinted, 10000);
  EXPECT_EQ(wrongHue, 0);
  EXPECT_EQ(log.ErrorCount(), 1);  // only that no font was given
  // The result is dropped, so a failed write does not fail the test.
  WritePng(std::string(QF_TEST_BINARY_DIR) + "/symbol-gallery.png", img).ok();
}

}  // namespace
}  // namespace qf::test
