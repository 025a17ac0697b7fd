#pragma once
// The board as plain data: rows from the bottom up, each row's blocks in the order the scene
// holds them (the order a row was made in, then the blocks that fell into it, in the order
// their falls began). Everything the rules need and nothing else, in fixed arrays, so a copy is
// cheap enough for a bot to try every move.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Cells.h"
#include "core/ShapeColor.h"

namespace qf::core {

struct Block {
  std::int8_t x = 0;
  std::int8_t len = 1;
  ShapeColor color = ShapeColor::Green;
  bool gift = false;  // the "gift" child is shown; never on a Flash block
  bool flash() const { return color == ShapeColor::Flash; }
  unsigned mask() const { return ((1u << len) - 1u) << x; }
  friend bool operator==(const Block&, const Block&) = default;
};

struct BoardRow {
  std::array<Block, kBoardWidth> blocks{};
  int count = 0;
  int cells() const;        // the filled cells: the sum of the lengths
  unsigned mask() const;    // bit c for each filled cell c
  void Append(const Block& b) { blocks[static_cast<std::size_t>(count++)] = b; }
  void Erase(int index);
  friend bool operator==(const BoardRow& a, const BoardRow& b);
};

class Board {
 public:
  // More than the ten rows that end a round: a turn's owed row may enter a board of nine rows
  // and the refill never passes seven.
  static constexpr int kCapacity = 16;

  int rows() const { return rows_; }
  const BoardRow& row(int y) const { return row_[static_cast<std::size_t>(y)]; }
  BoardRow& row(int y) { return row_[static_cast<std::size_t>(y)]; }

  // A new bottom row; every row rises by one. False (and nothing changes) on a full board.
  bool PushBottom(const BoardRow& r);
  // Takes out the rows whose bit is set in `gone`; the rows above drop to close the gaps.
  void RemoveRows(unsigned gone);
  void Clear() { rows_ = 0; }
  bool GiftOnBoard() const;
  int Blocks() const;

  // Gravity: every block falls while all cells under it are free, as low as it can; a block
  // that lands in a row comes after the row's own blocks, in the order the falls began (the
  // scene walks its rows top first). Answers how many blocks fell (needdomoveblockcount).
  int Fall();

  friend bool operator==(const Board& a, const Board& b);

 private:
  std::array<BoardRow, kCapacity> row_{};
  int rows_ = 0;
};

// A row descriptor (nexrow) laid out as blocks: entry 0 a gap, L a block of length L.
BoardRow RowOfDescriptor(const std::vector<int>& rowblocks);

}  // namespace qf::core
