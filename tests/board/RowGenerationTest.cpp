// Drawing the next row on the board: the gap bounds it keeps, its own draw, the blocks made from
// the right templates, the preview under the board. The rules of the pattern and of cutting its
// runs are tested with the core (tests/core/RowGenTest.cpp).
// Draws are seeded from the simulated wall clock and a counter, so every run sees the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "BoardFixture.h"

namespace qf::boardtest {
namespace {

// Each test starts from a fresh round that has come to rest, so no rising row or running turn
// interferes with the fields and boards it sets by hand.
class RowGeneration : public BoardFixture {
 protected:
  void SetUp() override {
    Begin();
    ASSERT_TRUE(Settle());
  }
};

int Gaps(const std::array<int, 8>& cells) {
  int gaps = 0;
  for (int c : cells) gaps += c == 0 ? 1 : 0;
  return gaps;
}

TEST_F(RowGeneration, HighDifficultyRightAfterALowOneStillGivesExactlyOneGap) {
  // The order matters: the draw at 10 leaves the bounds at 2 to 4, and only then does the jump to
  // 65 show whether both are worked out anew.
  Player& p = player();
  p.baselevelscore = 10;
  (void)p.createLastRow();
  ASSERT_EQ(p.minblankblock, 2);
  EXPECT_EQ(p.maxblankblock, 4);
  p.baselevelscore = 65;  // the fewest-gaps bound of 2 must not survive, or no pattern would do
  for (int i = 0; i < 200; ++i) ASSERT_EQ(Gaps(p.createLastRow()), 1);
  EXPECT_EQ(p.minblankblock, 1);
  EXPECT_EQ(p.maxblankblock, 1);
}

TEST_F(RowGeneration, RandomNumDrawsFromMinToBelowMaxAndCountsEveryCall) {
  Player& p = player();
  const int before = p.randomintspeed;
  std::set<int> seen;
  // Six values are possible, so 600 draws leave practically no chance of missing one. No frame
  // runs in the loop, so it is the counter that has to tell the draws apart.
  for (int i = 0; i < 600; ++i) {
    const int v = p.randomNum(3, 9);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 9);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(p.randomintspeed, before + 600);
}

TEST_F(RowGeneration, ThePreviewPlacesEachBlockAfterTheCellsBeforeIt) {
  Player& p = player();
  // The gap takes cell 0, the 2-block starts at 1, the 1-block at 3, the second gap is cell 4 and
  // the 3-block starts at 5.
  p.nexrow = {0, 2, 1, 0, 3};
  p.displaynexrowtops();
  std::vector<std::pair<int, int>> tips;
  // The tips of the earlier preview remain children until the frame ends, so those already marked
  // for destruction are skipped. A tip's x scale is its block's length.
  for (const auto& t : p.TipsRow->children())
    if (!t->destroyRequested())
      tips.emplace_back(RoundHalfEven(t->position().x), RoundHalfEven(t->localScale().x));
  EXPECT_EQ(tips, (std::vector<std::pair<int, int>>{{1, 2}, {3, 1}, {5, 3}}));
  Frames(1);
  EXPECT_EQ(p.TipsRow->childCount(), 3) << "the old preview is gone after the frame";
}

// Blocks of a generated row, in creation order.
std::vector<const Shape*> ShapesOf(const GameObject* row) {
  // The pointers belong to the row's blocks and must not be used once the row is destroyed.
  std::vector<const Shape*> out;
  for (const auto& b : row->children())
    if (const Shape* s = b->GetComponent<Shape>()) out.push_back(s);
  return out;
}

TEST_F(RowGeneration, ARowIsBuiltAsItsDescriptorSaysAtTheBottomAndLiftsTheRowsAbove) {
  SetBoard({{{0, 4, ShapeColor::Green}}, {{0, 4, ShapeColor::Blue}}});
  Player& p = player();
  // A streak below 2 rules out Flash blocks, which the colour check below relies on.
  p.movenotcancelblock = 0;
  const std::vector<int> descriptor = {0, 2, 1, 0, 3, 1};
  GameObject* row = p.lastrowgenerator(descriptor);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->parent(), nullptr) << "the caller puts the row under map";
  EXPECT_FLOAT_EQ(row->position().y, 0.f);
  std::vector<std::pair<int, int>> layout;
  for (const auto& b : row->children())
    if (const Shape* s = b->GetComponent<Shape>()) layout.emplace_back(RoundHalfEven(b->position().x), s->len);
  EXPECT_EQ(layout, Layout(descriptor));
  for (const Shape* s : ShapesOf(row)) EXPECT_NE(s->color, ShapeColor::Flash);
  // The rows already on the board rise by one, marked as moving until they arrive.
  for (const auto& r : p.map->children()) EXPECT_EQ(RoundHalfEven(r->position().z), 1);
  // The new row joins the board only here. It takes y 0, so the former rows 0 and 1 are then seen
  // at indexes 1 and 2.
  row->SetParent(p.map, true);
  Frames(20);
  EXPECT_EQ(Layout(Board()[0]), Layout(descriptor));
  EXPECT_EQ(Board()[1], (std::vector<SeenBlock>{{0, 4, ShapeColor::Green}}));
  EXPECT_EQ(Board()[2], (std::vector<SeenBlock>{{0, 4, ShapeColor::Blue}}));
}

// A theme may hold fewer templates of one length than of another: each block is drawn from the
// list of its own length, never with an index bound taken from another list.
TEST_F(RowGeneration, EachLengthDrawsFromItsOwnTemplateList) {
  SetBoard({{{0, 4, ShapeColor::Green}}});
  Player& p = player();
  p.movenotcancelblock = 0;  // no Flash blocks
  // With several 1-block templates and a single 4-block one, an index bound borrowed from the
  // longer list would run past the end of the shorter.
  ASSERT_GT(p.blockTheme.block1.size(), 1u);
  GameObject* onlyFour = p.blockTheme.block4.back();
  // One template is left, so every 4-block must have its colour whatever is drawn.
  p.blockTheme.block4 = {onlyFour};
  const ShapeColor colour = onlyFour->GetComponent<Shape>()->color;
  for (int i = 0; i < 40; ++i) {
    GameObject* row = p.lastrowgenerator({4, 0, 3});
    for (const Shape* s : ShapesOf(row)) {
      if (s->len == 4) {
        EXPECT_EQ(s->color, colour);
      }
    }
    engine().Destroy(row);
    // Destruction takes effect at the end of a frame, so this one removes the row before the next
    // is made.
    Frames(1);
  }
}

TEST_F(RowGeneration, FlashBlocksOnlyAfterTwoTurnsWithoutAClearAndAtMostOnePerRow) {
  SetBoard({});
  Player& p = player();
  const std::vector<int> descriptor = {1, 2, 0, 3, 1, 0};
  int rowsWithFlash = 0;
  for (int i = 0; i < 300; ++i) {
    // Over 300 rows each streak value comes up 100 times, so the count at the end is out of 100
    // rows.
    const int streak = i % 3;  // 0, 1: never; 2: up to one Flash, which resets the streak
    p.movenotcancelblock = streak;
    GameObject* row = p.lastrowgenerator(descriptor);
    int flashes = 0;
    for (const auto& b : row->children()) {
      const Shape* s = b->GetComponent<Shape>();
      if (!s || s->color != ShapeColor::Flash) continue;
      ++flashes;
      EXPECT_EQ(b->FindChild("gift"), nullptr) << "Flash blocks carry no gift";
    }
    std::vector<std::pair<int, int>> layout;
    for (const auto& b : row->children())
      if (const Shape* s = b->GetComponent<Shape>()) layout.emplace_back(RoundHalfEven(b->position().x), s->len);
    ASSERT_EQ(layout, Layout(descriptor)) << "a Flash block keeps the length it replaces";
    if (streak < 2) {
      ASSERT_EQ(flashes, 0) << "row " << i;
      EXPECT_EQ(p.movenotcancelblock, streak);
    } else {
      ASSERT_LE(flashes, 1) << "row " << i;
      // Without a Flash the streak stays at 2, so the generator itself never raises it; that
      // happens at the end of a turn.
      EXPECT_EQ(p.movenotcancelblock, flashes == 1 ? 0 : 2);
      rowsWithFlash += flashes;
    }
    engine().Destroy(row);
  }
  EXPECT_GT(rowsWithFlash, 60) << "with four blocks a row, most rows after the streak hold a Flash";
}

TEST_F(RowGeneration, GiftsOnlyOnASevenRowBoardWithoutOneAndOncePerTurn) {
  auto board = [](int rows, bool withGift) {
    BoardLayout b;
    // Every row is one Pink 4-block, and only the one at y 3 carries the gift when asked for.
    for (int y = 0; y < rows; ++y) b.push_back({{0, 4, ShapeColor::Pink, withGift && y == 3}});
    return b;
  };
  auto giftsIn = [](const GameObject* row) {
    int n = 0;
    for (const auto& b : row->children())
      if (const GameObject* g = b->FindChild("gift"); g && g->activeSelf()) ++n;
    return n;
  };
  const std::vector<int> descriptor = {1, 1, 1, 0, 1, 1, 1, 0};
  struct Case {
    int rows;
    bool giftOnBoard;
    bool expectGifts;
  };
  // Six and eight rows lie on either side of the only count that allows a gift; the two boards of
  // seven differ only in already holding one.
  for (const Case c : {Case{6, false, false}, Case{8, false, false}, Case{7, true, false}, Case{7, false, true}}) {
    SetBoard(board(c.rows, c.giftOnBoard));
    Player& p = player();
    p.movenotcancelblock = 0;
    int gifts = 0;
    for (int turn = 0; turn < 200; ++turn) {
      // The end of a turn normally resets this mark. No turn runs here, so it is cleared by hand,
      // and the two rows that follow count as one turn's.
      p.displaygift = 0;  // a new turn
      GameObject* first = p.lastrowgenerator(descriptor);
      GameObject* second = p.lastrowgenerator(descriptor);
      ASSERT_LE(giftsIn(first), 1);
      if (giftsIn(first) == 1) {
        EXPECT_EQ(p.displaygift, 1);
        EXPECT_EQ(giftsIn(second), 0) << "a second gift in the same turn";
      }
      // Both rows are counted, because the second may still get the gift when the first has none.
      gifts += giftsIn(first) + giftsIn(second);
      engine().Destroy(first);
      engine().Destroy(second);
    }
    if (c.expectGifts)
      EXPECT_GT(gifts, 20) << c.rows << " rows";
    else
      EXPECT_EQ(gifts, 0) << c.rows << " rows, gift on board " << c.giftOnBoard;
  }
}

bool LoggedError(const std::vector<std::string>& lines, const std::string& part) {
  // An rfind limited to position 0 is a prefix test, so only lines logged at error level count;
  // the same words in an information line do not.
  for (const std::string& l : lines)
    if (l.rfind("E ", 0) == 0 && l.find(part) != std::string::npos) return true;
  return false;
}

TEST_F(RowGeneration, ARowWidthNoPatternCanMeetEndsTheDrawAndSaysSo) {
  Player& p = player();
  // At difficulty 10 the gaps are bounded to 2 to 4, so a width of 20 asks for 20 - 4 = 16 up to
  // 20 - 2 = 18 filled cells.
  p.lineblockwidth = 20;  // no 8-cell pattern holds 16 to 18 filled cells
  const std::size_t mark = log.Lines().size();
  const int before = p.randomintspeed;
  const std::array<int, 8> cells = p.createLastRow();
  // One draw for each of the eight cells over a thousand tries; the exact count also shows that
  // the trimming afterwards draws nothing.
  EXPECT_EQ(p.randomintspeed - before, 8 * 1000) << "the draw stops after its last try";
  EXPECT_EQ(Gaps(cells), 0) << "trimmed as near the bounds as eight cells go";
  EXPECT_TRUE(LoggedError(InfoLinesSince(mark), "no row pattern")) << "the give-up is logged";
}

TEST_F(RowGeneration, AThemeWithoutTheNeededTemplateLeavesTheCellsEmptyAndSaysSo) {
  SetBoard({});
  Player& p = player();
  p.movenotcancelblock = 0;
  p.blockTheme.block4.clear();
  const std::size_t mark = log.Lines().size();
  // The missing 4-block must still take up its cells: 0 to 3 stay empty, 4 is the gap, and the
  // 3-block stands at 5 rather than sliding left.
  GameObject* row = p.lastrowgenerator({4, 0, 3});
  std::vector<std::pair<int, int>> layout;
  for (const auto& b : row->children())
    if (const Shape* s = b->GetComponent<Shape>()) layout.emplace_back(RoundHalfEven(b->position().x), s->len);
  EXPECT_EQ(layout, (std::vector<std::pair<int, int>>{{5, 3}}));
  EXPECT_TRUE(LoggedError(InfoLinesSince(mark), "no normal template for length 4"));
  engine().Destroy(row);
}

}  // namespace
}  // namespace qf::boardtest
