// Rebuilding the block records from the hierarchy and working out every fall before anything
// moves: who falls, how far, in one rebuild, with one tween each, and where they land.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardFixture.h"
#include "engine/SkeletonAnimation.h"

namespace qf::boardtest {
namespace {

constexpr ShapeColor G = ShapeColor::Green;
constexpr ShapeColor Y = ShapeColor::Yellow;
constexpr ShapeColor B = ShapeColor::Blue;
constexpr ShapeColor P = ShapeColor::Pink;
constexpr ShapeColor R = ShapeColor::Red;

struct Fall {
  int x;
  int fromRow;
  int toRow;
};

struct FallCase {
  std::string name;
  BoardLayout board;
  std::vector<Fall> falls;  // every block not listed stays where it is
};

std::ostream& operator<<(std::ostream& os, const FallCase& c) { return os << c.name; }

const FallCase kFallCases[] = {
    // The 2-block at x 3 of row 4 finds cells 3 and 4 of row 3 empty, but cell 4 of row 2 taken.
    {"TwoBlockFallsExactlyOneRow",
     {{{0, 4, G}, {4, 3, Y}}, {{0, 4, B}, {4, 3, P}}, {{0, 2, R}, {4, 1, G}}, {{0, 2, Y}}, {{3, 2, B}}},
     {{3, 4, 3}}},
    // A block falls only when every cell under it is free.
    {"ThreeBlockWithNothingUnderItFalls", {{{0, 1, G}}, {{3, 3, R}}}, {{3, 1, 0}}},
    {"ThreeBlockLeftCellBlockedStays", {{{0, 1, G}, {3, 1, Y}}, {{3, 3, R}}}, {}},
    {"ThreeBlockMiddleCellBlockedStays", {{{0, 1, G}, {4, 1, Y}}, {{3, 3, R}}}, {}},
    {"ThreeBlockRightCellBlockedStays", {{{0, 1, G}, {5, 1, Y}}, {{3, 3, R}}}, {}},
    // The upper block follows the lower one, which fell from under it, in the same rebuild.
    {"BlockFollowsOneThatFellFromUnderIt",
     {{{0, 4, G}, {4, 3, Y}},
      {{0, 4, B}, {4, 3, P}},
      {{2, 1, R}, {6, 1, G}},
      {{6, 1, Y}},
      {{2, 2, B}},
      {{2, 2, P}}},
     {{2, 4, 3}, {2, 5, 4}}},
    // Column 6 is empty in rows 1 to 3: the two blocks above land three rows lower.
    {"ColumnOverGapOfDepthThree",
     {{{0, 4, G}, {4, 3, Y}}, {{0, 4, B}, {4, 1, P}}, {{0, 4, R}}, {{0, 4, G}}, {{0, 4, Y}, {6, 1, B}},
      {{0, 4, P}, {6, 1, R}}},
     {{6, 4, 1}, {6, 5, 2}}},
};

// A settled fresh round whose board the test then replaces.
class Rebuild : public BoardFixture {
 protected:
  void SetUp() override {
    Begin();
    ASSERT_TRUE(Settle());
  }
};

class Gravity : public Rebuild, public ::testing::WithParamInterface<FallCase> {};

const Blockinfo* FindRecord(const MapDict& dict, const std::string& name, std::string* rowKey = nullptr) {
  for (const auto& [key, list] : dict.entries())
    for (const auto& rec : list)
      if (rec.blockname == name) {
        if (rowKey) *rowKey = key;
        return &rec;
      }
  return nullptr;
}

TEST_P(Gravity, OneRebuildWorksOutEveryFallAndEachBlockLandsWithOneTween) {
  const FallCase& c = GetParam();
  SetBoard(c.board);
  Player& p = player();

  // Which object is which, before the rebuild renames them.
  struct Tracked {
    GameObject* block;
    int x;
    int fromRow;
    int toRow;
  };
  std::vector<Tracked> tracked;
  for (int y = 0; y < static_cast<int>(c.board.size()); ++y) {
    for (const Cell& cell : c.board[static_cast<std::size_t>(y)]) {
      int to = y;
      for (const Fall& f : c.falls)
        if (f.x == cell.x && f.fromRow == y) to = f.toRow;
      GameObject* block = BlockAt(cell.x, y);
      ASSERT_NE(block, nullptr);
      tracked.push_back({block, cell.x, y, to});
    }
  }

  const std::size_t tweensBefore = engine().tweens().count();
  p.ResetMapDict();

  EXPECT_EQ(p.needdomoveblockcount, static_cast<int>(c.falls.size()));
  EXPECT_EQ(engine().tweens().count() - tweensBefore, c.falls.size()) << "one tween per falling block";
  for (const Tracked& t : tracked) {
    const std::string name = std::to_string(t.fromRow) + "_" + std::to_string(t.x) + "_" + std::to_string(t.fromRow);
    EXPECT_EQ(t.block->name(), name);
    std::string key;
    const Blockinfo* rec = FindRecord(p.mapdict, name, &key);
    ASSERT_NE(rec, nullptr) << name;
    EXPECT_EQ(rec->parenty, t.fromRow) << name;
    EXPECT_EQ(rec->blocky, t.toRow) << name;
    EXPECT_EQ(rec->blockx, t.x) << name;
    EXPECT_EQ(key, std::to_string(t.toRow)) << name << " is listed under its target row";
    const bool falls = t.toRow != t.fromRow;
    EXPECT_EQ(engine().tweens().HasTweens(t.block->id()), falls) << name;
    EXPECT_EQ(RoundHalfEven(t.block->position().z) > 0, falls) << name << " motion mark";
  }

  // Each fall is one straight move: never below its target, never back up, there within 0.3 s.
  std::vector<float> lastY;
  for (const Tracked& t : tracked) lastY.push_back(t.block->position().y);
  for (int frame = 0; frame < 20; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < tracked.size(); ++i) {
      const float y = tracked[i].block->position().y;
      EXPECT_LE(y, lastY[i] + 1e-4f);
      EXPECT_GE(y, static_cast<float>(tracked[i].toRow) - 1e-4f);
      lastY[i] = y;
    }
  }
  for (const Tracked& t : tracked) {
    EXPECT_FLOAT_EQ(t.block->position().y, static_cast<float>(t.toRow)) << t.block->name();
    EXPECT_EQ(t.block->parent(), RowAt(t.toRow)) << t.block->name() << " belongs to the row it landed in";
    EXPECT_EQ(RoundHalfEven(t.block->position().z), 0) << t.block->name();
    const auto* anim = t.block->GetComponent<Shape>()->Animation();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(anim->playCount("drop"), t.toRow != t.fromRow ? 1 : 0) << t.block->name();
  }
  EXPECT_TRUE(p.checkallblocksisstatic());
}

INSTANTIATE_TEST_SUITE_P(Cases, Gravity, ::testing::ValuesIn(kFallCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(Rebuild, TheFallenRecordIsAppendedToItsTargetRowAfterTheRowsOwnBlocks) {
  SetBoard(kFallCases[0].board);
  Player& p = player();
  p.ResetMapDict();
  const MapDict::Row* row3 = p.mapdict.Find("3");
  const MapDict::Row* row4 = p.mapdict.Find("4");
  ASSERT_NE(row3, nullptr);
  ASSERT_NE(row4, nullptr);
  EXPECT_TRUE(row4->empty());
  ASSERT_EQ(row3->size(), 2u);
  EXPECT_EQ((*row3)[0], (Blockinfo{3, 0, 3, 2, "Yellow", "3_0_3", false}));
  EXPECT_EQ((*row3)[1], (Blockinfo{4, 3, 3, 2, "Blue", "4_3_4", false}));
  // Keys follow the rows' child order: the top row first.
  std::vector<std::string> keys;
  for (const auto& e : p.mapdict.entries()) keys.push_back(e.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
}

TEST_F(Rebuild, AnEmptyBoardGivesNoRecordsAndNothingToMove) {
  SetBoard({});
  Player& p = player();
  p.needdomoveblockcount = 5;  // whatever the last rebuild left
  p.ResetMapDict();
  EXPECT_TRUE(p.mapdict.empty());
  EXPECT_TRUE(p.BlockReferer().empty());
  EXPECT_EQ(p.needdomoveblockcount, 0);
}

TEST_F(Rebuild, RebuildNamesRowsByTheirYAndBlocksByRowColumnRow) {
  BoardLayout board;
  for (int y = 0; y < 8; ++y) board.push_back({{0, 1, G}, {2, 3, Y}, {6, 2, B}});
  SetBoard(board);
  Player& p = player();
  for (const auto& r : p.map->children()) EXPECT_EQ(r->name(), kDefaultObjectName);
  p.ResetMapDict();
  ASSERT_NE(RowAt(7), nullptr);
  EXPECT_EQ(RowAt(7)->name(), "7");
  EXPECT_EQ(BlockAt(0, 0)->name(), "0_0_0");
  EXPECT_EQ(BlockAt(2, 5)->name(), "5_2_5");
  EXPECT_EQ(BlockAt(6, 7)->name(), "7_6_7");
  EXPECT_EQ(p.needdomoveblockcount, 0);
  ASSERT_EQ(p.mapdict.size(), 8u);
  EXPECT_EQ(p.mapdict.entries().front().first, "7");
  EXPECT_EQ(p.mapdict.entries().back().first, "0");
  EXPECT_EQ(*p.mapdict.Find("0"), (MapDict::Row{{0, 0, 0, 1, "Green", "0_0_0", false},
                                                {0, 2, 0, 3, "Yellow", "0_2_0", false},
                                                {0, 6, 0, 2, "Blue", "0_6_0", false}}));
}

TEST_F(Rebuild, GiftAndFlashAreRecordedAsTheBlockCarriesThem) {
  SetBoard({{{0, 2, Y, true}, {3, 1, ShapeColor::Flash}, {5, 3, R}}});
  Player& p = player();
  p.ResetMapDict();
  EXPECT_EQ(*p.mapdict.Find("0"), (MapDict::Row{{0, 0, 0, 2, "Yellow", "0_0_0", true},
                                                {0, 3, 0, 1, "Flash", "0_3_0", false},
                                                {0, 5, 0, 3, "Red", "0_5_0", false}}));
}

}  // namespace
}  // namespace qf::boardtest
