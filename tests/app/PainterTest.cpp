#include <gtest/gtest.h>

#include <string>

#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "AppTestSupport.h"

namespace qf::test {
namespace {

struct Rgb {
  int r, g, b;
};

class PainterPicture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(HeadlessSdl()); }

  // Paints `list` for the 1080 x 1920 logical screen into a w x h picture.
  Image Paint(const DrawList& list, int w, int h, bool fonts = false, Color bars = {0, 0, 0, 1}) {
    canvas = Offscreen::Create(w, h, fonts ? FindGameFonts() : std::nullopt, log);
    EXPECT_TRUE(canvas);
    canvas->painter().barColor = bars;
    canvas->Paint(list, 1080, 1920);
    return canvas->Read();
  }
  // The picture's pixel at a logical point.
  Rgb At(const Image& img, float lx, float ly) const {
    const Vec2 p = canvas->BoxFor(1080, 1920).LogicalToWindow({lx, ly});
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    const std::uint8_t* px = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
    return {px[0], px[1], px[2]};
  }

  Log log;
  std::unique_ptr<Offscreen> canvas;
};

bool Near(Rgb a, Rgb b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

const Rgb kGrey{26, 26, 51};  // the backdrop below

// Where each kind paints, and where it must not, at several picture sizes and shapes.
struct Probe {
  const char* what;
  DrawCmd cmd;
  std::vector<std::pair<Vec2, Rgb>> expect;  // logical point -> colour
};

std::vector<Probe> Probes() {
  DrawList l;
  std::vector<Probe> out;
  const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  out.push_back({"rect", l.Rect(200, 300, 400, 200, red), {{{400, 400}, {255, 0, 0}}, {{190, 400}, kGrey}, {{610, 400}, kGrey}}});
  DrawCmd turned = l.Rect(300, 300, 400, 40, red);
  turned.rotation = 90;  // a tall bar about the same centre
  out.push_back({"rotated rect", turned, {{{500, 460}, {255, 0, 0}}, {{350, 320}, kGrey}}});
  DrawCmd tilted = l.Rect(300, 300, 400, 40, red);
  tilted.rotation = 30;  // clockwise on screen: the right end goes down
  out.push_back({"tilted rect", tilted, {{{630, 395}, {255, 0, 0}}, {{630, 245}, kGrey}, {{370, 245}, {255, 0, 0}}}});
  DrawCmd ring = l.RoundedRect(300, 1000, 400, 200, 40, red, 20);
  ring.rotation = 90;
  out.push_back({"turned outline", ring, {{{500, 910}, {255, 0, 0}}, {{500, 1100}, kGrey}, {{410, 1100}, {255, 0, 0}}}});
  out.push_back({"rounded rect",
                 l.RoundedRect(200, 300, 400, 200, 80, red),
                 {{{400, 400}, {255, 0, 0}}, {{205, 305}, kGrey}, {{400, 305}, {255, 0, 0}}}});
  out.push_back({"rounded outline",
                 l.RoundedRect(200, 300, 400, 200, 40, red, 20),
                 {{{400, 400}, kGrey}, {{400, 310}, {255, 0, 0}}, {{210, 400}, {255, 0, 0}}, {{400, 330}, kGrey}}});
  out.push_back({"gradient",
                 l.Gradient(200, 300, 400, 400, 0, red, blue),
                 {{{400, 304}, {253, 0, 2}}, {{400, 696}, {2, 0, 253}}, {{400, 500}, {128, 0, 128}}}});
  out.push_back({"rounded gradient",
                 l.Gradient(200, 300, 400, 400, 60, red, blue),
                 {{{203, 303}, kGrey}, {{400, 304}, {253, 0, 2}}, {{204, 500}, {128, 0, 128}}, {{590, 690}, kGrey}}});
  out.push_back({"ellipse", l.Ellipse(200, 300, 400, 200, red),
                 {{{400, 400}, {255, 0, 0}}, {{210, 310}, kGrey}, {{590, 400}, {255, 0, 0}}}});
  out.push_back({"ellipse outline", l.Ellipse(200, 300, 400, 200, red, 16),
                 {{{400, 400}, kGrey}, {{400, 308}, {255, 0, 0}}, {{208, 400}, {255, 0, 0}}}});
  out.push_back({"line", l.Line(100, 800, 900, 800, 30, red),
                 {{{500, 800}, {255, 0, 0}}, {{500, 780}, kGrey}, {{500, 812}, {255, 0, 0}}}});
  out.push_back({"half-transparent rect", l.Rect(200, 300, 400, 200, {1, 0, 0, 0.5f}), {{{400, 400}, {140, 13, 25}}}});
  out.push_back({"invisible rect", l.Rect(200, 300, 400, 200, {1, 0, 0, 0}), {{{400, 400}, kGrey}}});
  return out;
}

struct Size {
  int w, h;
};

class PainterKinds : public PainterPicture, public ::testing::WithParamInterface<Size> {};

TEST_P(PainterKinds, EachKindPaintsItsBoxAndNothingAroundIt) {
  for (const Probe& p : Probes()) {
    DrawList list;
    list.Rect(0, 0, 1080, 1920, {0.1f, 0.1f, 0.2f, 1});
    list.Add(p.cmd);
    const Image img = Paint(list, GetParam().w, GetParam().h);
    for (const auto& [point, colour] : p.expect) {
      const Rgb got = At(img, point.x, point.y);
      EXPECT_TRUE(Near(got, colour, 8)) << p.what << " at (" << point.x << "," << point.y << "): " << got.r << ","
                                         << got.g << "," << got.b << " in " << GetParam().w << "x" << GetParam().h;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pictures, PainterKinds,
                         ::testing::Values(Size{1080, 1920}, Size{540, 960}, Size{1920, 1080}, Size{700, 2000}));

// Boxes that share an edge in logical pixels share it on screen: nothing of the backdrop
// shows between them, whatever the scale turns their edges into.
TEST_F(PainterPicture, BoxesThatTouchLeaveNoGapAndDoNotOverlap) {
  for (const Size s : {Size{540, 960}, Size{777, 1381}, Size{1920, 1080}}) {
    DrawList list;
    list.Rect(0, 0, 1080, 1920, {0, 0, 0, 1});
    float x = 100.3f;
    for (int i = 0; i < 9; ++i) {
      const float w = 61.7f + static_cast<float>(i) * 3.1f;
      // Half-transparent, so an overlap would show as a brighter column.
      list.Rect(x, 400, w, 200, {1, 1, 1, 0.5f});
      x += w;
    }
    const Image img = Paint(list, s.w, s.h);
    const Letterbox box = canvas->BoxFor(1080, 1920);
    const int y = static_cast<int>(box.LogicalToWindow({0, 500}).y);
    const int from = static_cast<int>(std::ceil(box.LogicalToWindow({101, 0}).x));
    const int to = static_cast<int>(box.LogicalToWindow({x - 1, 0}).x);
    for (int px = from; px < to; ++px) {
      const std::uint8_t v = img.pixels[(static_cast<std::size_t>(y) * img.width + px) * 3];
      EXPECT_NEAR(v, 128, 1) << "column " << px << " in " << s.w << "x" << s.h;
    }
  }
}

TEST_F(PainterPicture, TheBarsShowTheBarColourAndNothingIsPaintedOnThem) {
  // Far larger than the logical screen: must be clipped to the letterboxed picture. First in
  // the list it covers the picture (so only the bars are cleared); after a small rect it does
  // not (so the whole output is).
  for (bool coverFirst : {true, false}) {
    DrawList list;
    if (!coverFirst) list.Rect(10, 10, 20, 20, {0, 1, 0, 1});
    list.Rect(-500, -500, 2080, 2920, {1, 1, 1, 1});
    const Image img = Paint(list, 1920, 1080, false, {0, 0, 1, 1});
    const Letterbox box = canvas->BoxFor(1080, 1920);
    int barsWrong = 0, pictureWrong = 0;
    for (int y = 0; y < img.height; ++y)
      for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
        const bool inPicture = x >= box.offsetX + 1 && x < box.offsetX + 1080 * box.scale - 1;
        const bool inBar = x < box.offsetX - 1 || x > box.offsetX + 1080 * box.scale + 1;
        if (inBar && !(p[0] == 0 && p[1] == 0 && p[2] == 255)) ++barsWrong;
        if (inPicture && !(p[0] == 255 && p[1] == 255 && p[2] == 255)) ++pictureWrong;
      }
    EXPECT_EQ(barsWrong, 0) << coverFirst;
    EXPECT_EQ(pictureWrong, 0) << coverFirst;
  }
}

// A pulse that changes a big shape's size every frame makes a new mask every frame; the
// caches must let the old ones go long before they would have gone stale.
TEST_F(PainterPicture, ShapesWhoseSizeChangesEveryFrameDoNotPileUpTextures) {
  Log quiet;
  auto c = Offscreen::Create(1080, 1920, FindGameFonts(), quiet);
  ASSERT_TRUE(c);
  for (int frame = 0; frame < 60; ++frame) {
    DrawList list;
    const float grow = static_cast<float>(frame) * 2.f;
    list.Ellipse(100, 100, 800 + grow, 800 + grow, {1, 1, 1, 0.5f});
    list.Text(0, 1200, 1080, 500, "Level UP !", 300 + grow, {1, 1, 1, 1});
    c->Paint(list, 1080, 1920);
  }
  // Two or more megabytes a texture against a 32 MB budget per cache: a few dozen at most
  // are kept, not all 120.
  EXPECT_LT(c->painter().cachedTextures(), 40u);
}

TEST_F(PainterPicture, TextIsDrawnInItsBoxInItsColourWithEveryAlignment) {
  if (!FindGameFonts()) GTEST_SKIP() << "no font installed";
  for (int align = 0; align < 3; ++align) {
    for (const char* text : {"Score 1234", "\xE6\x9C\x80\xE9\xAB\x98\xE5\x88\x86", "Two\nlines"}) {
      DrawList list;
      list.Rect(0, 0, 1080, 1920, {0, 0, 0, 1});
      list.Text(100, 400, 880, 300, text, 72, {0, 1, 0, 1}, align, align == 1);
      const Image img = Paint(list, 540, 960, true);
      ASSERT_TRUE(canvas->painter().textUsable());
      int lit = 0, outside = 0, left = 10000, right = -1;
      for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
          const std::uint8_t* p = &img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
          if (p[1] < 60) continue;
          ++lit;
          EXPECT_EQ(p[0], 0);
          // The box is (50, 200) to (490, 350) in this half-size picture.
          if (x < 49 || x > 491 || y < 199 || y > 351) ++outside;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      EXPECT_GT(lit, 300) << text;
      EXPECT_EQ(outside, 0) << text;
      if (align == 0) {
        EXPECT_LT(left, 60) << text;
      } else if (align == 2) {
        EXPECT_GT(right, 480) << text;
      } else {
        EXPECT_NEAR((left + right) / 2.0, 270, 6) << text;
      }
    }
  }
}

}  // namespace
}  // namespace qf::test
