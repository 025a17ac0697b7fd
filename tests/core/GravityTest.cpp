// Gravity on the block records: who falls and how far, the order the records end up in, and the
// same answers as a plain model of the sweeps on the mapdict itself, on many random boards.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/Gravity.h"

namespace qf::coretest {
namespace {

using core::GravityBoard;

struct Piece {
  int x;
  int len;
};
using Layout = std::vector<std::vector<Piece>>;  // index = row y, bottom row first

// The mapdict a rebuild makes of a settled board: keys top row first, names y_x_y.
MapDict DictOf(const Layout& rows) {
  MapDict dict;
  const char* colors[] = {"Green", "Yellow", "Blue", "Pink", "Red"};
  for (int y = static_cast<int>(rows.size()) - 1; y >= 0; --y) {
    MapDict::Row& list = dict.GetOrAdd(std::to_string(y));
    int k = 0;
    for (const Piece& p : rows[static_cast<std::size_t>(y)]) {
      const std::string name = std::to_string(y) + "_" + std::to_string(p.x) + "_" + std::to_string(y);
      list.push_back(Blockinfo{y, p.x, y, p.len, colors[k++ % 5], name, false});
    }
  }
  return dict;
}

// The sweeps written as plainly as they read, on the mapdict's own lists.
std::vector<std::pair<std::string, Blockinfo>> ReferenceSolve(MapDict& dict) {
  for (int sweep = 0; sweep < 10; ++sweep) {
    for (std::size_t m = 1; m < dict.size(); ++m) {
      MapDict::Row* lower = dict.Find(std::to_string(m - 1));
      MapDict::Row* upper = dict.Find(std::to_string(m));
      if (!lower || !upper) continue;
      std::array<int, 8> occupied{};
      for (const auto& b : *lower)
        for (int c = b.blockx; c < b.blockx + b.lenth; ++c)
          if (c >= 0 && c < 8) occupied[static_cast<std::size_t>(c)] = 1;
      std::vector<Blockinfo> falling;
      for (const auto& rec : *upper) {
        bool free = true;
        for (int c = rec.blockx; c < rec.blockx + rec.lenth; ++c)
          if (c < 0 || c >= 8 || occupied[static_cast<std::size_t>(c)]) free = false;
        if (free) {
          Blockinfo copy = rec;
          copy.blocky = static_cast<int>(m) - 1;
          falling.push_back(copy);
        }
      }
      for (auto& copy : falling) {
        const std::string name = copy.blockname;
        lower->push_back(copy);
        for (auto it = upper->begin(); it != upper->end(); ++it)
          if (it->blockname == name) {
            upper->erase(it);
            break;
          }
      }
    }
  }
  std::vector<std::pair<std::string, Blockinfo>> result;
  for (const auto& [key, list] : dict.entries())
    for (const auto& rec : list) result.emplace_back(rec.blockname, rec);
  return result;
}

struct Fall {
  int x;
  int fromRow;
  int toRow;
};
struct FallCase {
  std::string name;
  Layout board;
  std::vector<Fall> falls;  // every block not listed stays
};
std::ostream& operator<<(std::ostream& os, const FallCase& c) { return os << c.name; }

const FallCase kFallCases[] = {
    {"EmptyBoard", {}, {}},
    {"TwoBlockFallsExactlyOneRow",
     {{{0, 4}, {4, 3}}, {{0, 4}, {4, 3}}, {{0, 2}, {4, 1}}, {{0, 2}}, {{3, 2}}},
     {{3, 4, 3}}},
    {"ThreeBlockWithNothingUnderItFalls", {{{0, 1}}, {{3, 3}}}, {{3, 1, 0}}},
    {"ThreeBlockLeftCellBlockedStays", {{{0, 1}, {3, 1}}, {{3, 3}}}, {}},
    {"ThreeBlockMiddleCellBlockedStays", {{{0, 1}, {4, 1}}, {{3, 3}}}, {}},
    {"ThreeBlockRightCellBlockedStays", {{{0, 1}, {5, 1}}, {{3, 3}}}, {}},
    {"BlockFollowsOneThatFellFromUnderIt",
     {{{0, 4}, {4, 3}}, {{0, 4}, {4, 3}}, {{2, 1}, {6, 1}}, {{6, 1}}, {{2, 2}}, {{2, 2}}},
     {{2, 4, 3}, {2, 5, 4}}},
    {"ColumnOverGapOfDepthThree",
     {{{0, 4}, {4, 3}}, {{0, 4}, {4, 1}}, {{0, 4}}, {{0, 4}}, {{0, 4}, {6, 1}}, {{0, 4}, {6, 1}}},
     {{6, 4, 1}, {6, 5, 2}}},
    // A lone block at the top of a ten-row board falls through nine empty rows.
    {"FallsNineRowsOnATenRowBoard", {{{0, 7}}, {}, {}, {}, {}, {}, {}, {}, {}, {{7, 1}}}, {{7, 9, 0}}},
    {"ABlockReachingPastTheEdgeNeverFalls", {{{0, 1}}, {{6, 3}}}, {}},
};

class Gravity : public ::testing::TestWithParam<FallCase> {};

TEST_P(Gravity, EveryBlockGetsItsTargetRowAndIsListedUnderIt) {
  const FallCase& c = GetParam();
  GravityBoard board = GravityBoard::FromMapDict(DictOf(c.board));
  board.BlockReferer();
  EXPECT_EQ(board.FallingCount(), static_cast<int>(c.falls.size()));
  const MapDict solved = board.ToMapDict();
  const std::vector<int> targets = board.TargetRows();
  std::size_t index = 0;
  for (int y = static_cast<int>(c.board.size()) - 1; y >= 0; --y) {
    for (const Piece& p : c.board[static_cast<std::size_t>(y)]) {
      int to = y;
      for (const Fall& f : c.falls)
        if (f.x == p.x && f.fromRow == y) to = f.toRow;
      EXPECT_EQ(targets[index++], to) << "block at " << p.x << " of row " << y;
      const std::string name = std::to_string(y) + "_" + std::to_string(p.x) + "_" + std::to_string(y);
      const MapDict::Row* row = solved.Find(std::to_string(to));
      ASSERT_NE(row, nullptr);
      bool found = false;
      for (const Blockinfo& rec : *row)
        if (rec.blockname == name) {
          found = true;
          EXPECT_EQ(rec.parenty, y);
          EXPECT_EQ(rec.blocky, to);
          EXPECT_EQ(rec.blockx, p.x);
        }
      EXPECT_TRUE(found) << name << " is listed under row " << to;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Gravity, ::testing::ValuesIn(kFallCases),
                         [](const auto& info) { return info.param.name; });

TEST(GravityRecords, AFallenRecordIsAppendedAfterTheRowsOwnAndKeysKeepTheirOrder) {
  GravityBoard board = GravityBoard::FromMapDict(DictOf(kFallCases[1].board));
  board.BlockReferer();
  const MapDict solved = board.ToMapDict();
  std::vector<std::string> keys;
  for (const auto& e : solved.entries()) keys.push_back(e.first);
  EXPECT_EQ(keys, (std::vector<std::string>{"4", "3", "2", "1", "0"}));
  EXPECT_TRUE(solved.Find("4")->empty());
  EXPECT_EQ(*solved.Find("3"), (MapDict::Row{{3, 0, 3, 2, "Green", "3_0_3", false}, {4, 3, 3, 2, "Green", "4_3_4", false}}));
  const auto records = board.Records();
  ASSERT_EQ(records.size(), 8u);
  EXPECT_EQ(records[0].first, "3_0_3");
  EXPECT_EQ(records[1].first, "4_3_4");
}

TEST(GravityRecords, ListToArrayMarksTheCellsOnTheBoardOnly) {
  const std::vector<Blockinfo> row = {{0, -1, 0, 2, "Red", "a", false}, {0, 3, 0, 2, "Red", "b", false},
                                      {0, 7, 0, 3, "Red", "c", false}};
  EXPECT_EQ(core::listtoarray(row), (core::RowCells{1, 0, 0, 1, 1, 0, 0, 1}));
}

TEST(GravityRecords, TheBuilderMergesRowsOfTheSameNameAsTheRebuildDoes) {
  GravityBoard board;
  const int a = board.AddRow("1");
  const int b = board.AddRow("0");
  EXPECT_EQ(board.AddRow("1"), a);
  board.AddRecord(a, {1, 0, 1, 2, "Red", "1_0_1", false});
  board.AddRecord(b, {0, 4, 0, 2, "Red", "0_4_0", false});
  board.AddRecord(a, {1, 6, 1, 1, "Red", "1_6_1", false});
  board.BlockReferer();
  // Record order is the order they were added, whatever row they were added to.
  EXPECT_EQ(board.TargetRows(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(board.FallingCount(), 2);
}

// Boards a rebuild could never give, too: rows missing from the names, names out of order,
// repeated block names, overlapping blocks, lengths of 0 and blocks hanging off the board.
MapDict RandomDict(std::mt19937& rng, bool irregular) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int rows = pick(0, 10);
  MapDict dict;
  const char* colors[] = {"Green", "Yellow", "Blue", "Pink", "Red", "Flash"};
  for (int r = rows - 1; r >= 0; --r) {
    int y = r;
    if (irregular && pick(0, 9) == 0) y = pick(-1, 11);
    MapDict::Row& list = dict.GetOrAdd(irregular && pick(0, 19) == 0 ? "0" + std::to_string(y) : std::to_string(y));
    int x = pick(0, 3);
    while (x < 8) {
      const int len = pick(1, 4);
      if (pick(0, 2) != 0) {
        int bx = x;
        int blen = len;
        if (irregular && pick(0, 7) == 0) bx = pick(-2, 9);
        if (irregular && pick(0, 11) == 0) blen = pick(0, 5);
        std::string name = std::to_string(y) + "_" + std::to_string(bx) + "_" + std::to_string(y);
        if (irregular && pick(0, 9) == 0) name = "dup";
        list.push_back(Blockinfo{y, bx, y, blen, colors[pick(0, 5)], name, pick(0, 9) == 0});
      }
      x += len + pick(0, 2);
    }
  }
  // A second list under a name already present: the sweeps only ever look at the first.
  if (irregular && rows > 1 && pick(0, 4) == 0)
    dict.entries().emplace_back("1", MapDict::Row{{1, 7, 1, 1, "Red", "1_7_1", false}});
  return dict;
}

void ExpectSameAsReference(const MapDict& dict, const std::string& what) {
  MapDict reference = dict;
  const auto expected = ReferenceSolve(reference);
  GravityBoard board = GravityBoard::FromMapDict(dict);
  board.BlockReferer();
  ASSERT_EQ(board.Records(), expected) << what;
  ASSERT_EQ(board.ToMapDict(), reference) << what;
  // The target of each record is what a lookup by its name in the solved list finds (the last
  // of that name), and a record moves when that differs from the row it stood in.
  std::map<std::string, int> byName;
  for (const auto& [name, rec] : expected) byName[name] = rec.blocky;
  std::vector<int> targets;
  int moving = 0;
  for (const auto& [key, list] : dict.entries())
    for (const Blockinfo& rec : list) {
      targets.push_back(byName.at(rec.blockname));
      if (targets.back() != rec.parenty) ++moving;
    }
  ASSERT_EQ(board.TargetRows(), targets) << what;
  ASSERT_EQ(board.FallingCount(), moving) << what;
}

TEST(GravityModel, SettledBoardsSolveExactlyAsTheSweepsOnTheMapdict) {
  std::mt19937 rng(20261223);
  for (int i = 0; i < 3000; ++i) ExpectSameAsReference(RandomDict(rng, false), "regular board " + std::to_string(i));
}

TEST(GravityModel, ImpossibleBoardsSolveExactlyAsTheSweepsOnTheMapdict) {
  std::mt19937 rng(7);
  for (int i = 0; i < 3000; ++i) ExpectSameAsReference(RandomDict(rng, true), "irregular board " + std::to_string(i));
}

TEST(GravityModel, SolvingASolvedBoardAgainChangesNothing) {
  std::mt19937 rng(99);
  for (int i = 0; i < 500; ++i) {
    GravityBoard board = GravityBoard::FromMapDict(RandomDict(rng, false));
    board.BlockReferer();
    const MapDict once = board.ToMapDict();
    GravityBoard again = GravityBoard::FromMapDict(once);
    again.BlockReferer();
    ASSERT_EQ(again.ToMapDict(), once);
  }
}

}  // namespace
}  // namespace qf::coretest
