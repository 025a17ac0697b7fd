/*
 * Checks in three modes that the next row is drawn as pills just below the board. The row's
 * encoding becomes column spans, the pills are picked from the draw list by shape, height and
 * position, and the two are matched from left to right. A second row, set by hand, then has to
 * replace the first.
 */
#include <gtest/gtest.h>

#include "scenes/look/LookFixture.h"
#include "scenes/look/PreviewLook.h"

namespace qf::test {
namespace {

struct Span {
  int col, len;
};

// The next row as the board encodes it: 0 an empty cell, n a block of n cells.
std::vector<Span> SpansOf(const std::vector<int>& row) {
  std::vector<Span> out;
  int x = 0;
  for (int v : row) {
    if (v == 0) {
      // An empty cell moves on one column, a block its whole length: {4, 0, 0, 0, 1} gives a span
      // of 4 at column 0 and a span of 1 at column 7.
      ++x;
      continue;
    }
    out.push_back({x, v});
    x += v;
  }
  return out;
}

class PreviewTest : public LookFixture, public ::testing::WithParamInterface<Mode> {};

TEST_P(PreviewTest, PillsUnderTheBoardAtTheNextRowsColumns) {
  Enter(GetParam(), true);
  Seconds(2);
  const std::vector<Span> spans = SpansOf(player().nexrow);
  // Without a span, zero pills would match zero spans and the loop would check nothing.
  ASSERT_FALSE(spans.empty());

  const float boardBottom = RefScreenY(0);
  const float pillH = kPreviewPillHeight * kRefCell;
  std::vector<DrawCmd> pills;
  const DrawList first = Draw();
  for (const DrawCmd& d : first.commands())
    if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke == 0 && std::fabs(d.h - pillH) < 0.5f &&
        d.y > boardBottom && d.y < RefScreenY(-1.6f))
      pills.push_back(d);
  ASSERT_EQ(pills.size(), spans.size());
  // Spans run left to right but draw order need not, and the loop pairs them by index.
  std::sort(pills.begin(), pills.end(), [](const DrawCmd& a, const DrawCmd& b) { return a.x < b.x; });
  const float gap = kBlockGap * kRefCell;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    const Box cells = RefCells(static_cast<float>(spans[i].col), 0, static_cast<float>(spans[i].len));
    EXPECT_GE(pills[i].x, cells.x) << i;
    EXPECT_LE(pills[i].x, cells.x + gap) << i;
    EXPECT_LE(pills[i].x + pills[i].w, cells.right()) << i;
    EXPECT_GE(pills[i].x + pills[i].w, cells.right() - gap) << i;
    // Flat and neutral: one translucent colour, never a block's.
    EXPECT_LT(pills[i].color.a, 0.6f);
    EXPECT_EQ(pills[i].radius, pills[i].h / 2.f);
  }
  // The row's next entry replaces them.
  player().nexrow = {4, 0, 0, 0, 1};
  player().displaynexrowtops();
  Frames(1);
  int shown = 0;
  const DrawList next = Draw();
  for (const DrawCmd& d : next.commands())
    if (d.kind == DrawCmd::Kind::RoundedRect && d.stroke == 0 && std::fabs(d.h - pillH) < 0.5f && d.y > boardBottom &&
        d.y < RefScreenY(-1.6f))
      ++shown;
  EXPECT_EQ(shown, 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, PreviewTest, ::testing::Values(Mode::Classic, Mode::Move, Mode::Rush));

}  // namespace
}  // namespace qf::test
