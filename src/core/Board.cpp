/*
 * Stores and moves the board's blocks in fixed arrays, with row 0 at the bottom and only the first
 * count blocks and first rows_ rows valid. Rows enter through PushBottom, Fall lets blocks drop,
 * and RemoveRows takes out the rows its caller marks. Fall leaves the row count alone, so a row it
 * empties stays until RemoveRows drops it. Settling therefore alternates the two until Fall
 * returns 0.
 */
#include "core/Board.h"

namespace qf::core {

// Overlapping blocks would count twice here but once in mask().
int BoardRow::cells() const {
  int s = 0;
  for (int i = 0; i < count; ++i) s += blocks[static_cast<std::size_t>(i)].len;
  return s;
}

unsigned BoardRow::mask() const {
  unsigned m = 0;
  for (int i = 0; i < count; ++i) m |= blocks[static_cast<std::size_t>(i)].mask();
  return m;
}

// Keeps the order of the remaining blocks. Later indexes shift down by one, so a loop that erases
// must walk from the end.
void BoardRow::Erase(int index) {
  for (int i = index; i + 1 < count; ++i) blocks[static_cast<std::size_t>(i)] = blocks[static_cast<std::size_t>(i + 1)];
  --count;
}

// Order counts: the same blocks in another order make unequal rows. Slots past count may hold
// leftovers and are ignored.
bool operator==(const BoardRow& a, const BoardRow& b) {
  if (a.count != b.count) return false;
  for (int i = 0; i < a.count; ++i)
    if (!(a.blocks[static_cast<std::size_t>(i)] == b.blocks[static_cast<std::size_t>(i)])) return false;
  return true;
}

bool operator==(const Board& a, const Board& b) {
  if (a.rows_ != b.rows_) return false;
  for (int y = 0; y < a.rows_; ++y)
    if (!(a.row(y) == b.row(y))) return false;
  return true;
}

bool Board::PushBottom(const BoardRow& r) {
  if (rows_ >= kCapacity) return false;
  // Copies from the top down, so each row is read before it is overwritten.
  for (int y = rows_; y > 0; --y) row_[static_cast<std::size_t>(y)] = row_[static_cast<std::size_t>(y - 1)];
  row_[0] = r;
  ++rows_;
  return true;
}

// Since to never passes y, no unread row is lost. With four rows and gone = 0b0101, row 1 moves to
// 0, row 3 to 1, and two rows remain.
void Board::RemoveRows(unsigned gone) {
  int to = 0;
  for (int y = 0; y < rows_; ++y) {
    if (gone & (1u << y)) continue;
    if (to != y) row_[static_cast<std::size_t>(to)] = row_[static_cast<std::size_t>(y)];
    ++to;
  }
  rows_ = to;
}

bool Board::GiftOnBoard() const {
  for (int y = 0; y < rows_; ++y) {
    const BoardRow& r = row(y);
    for (int i = 0; i < r.count; ++i)
      if (r.blocks[static_cast<std::size_t>(i)].gift) return true;
  }
  return false;
}

int Board::Blocks() const {
  int n = 0;
  for (int y = 0; y < rows_; ++y) n += row(y).count;
  return n;
}

int Board::Fall() {
  // Each block drops as far as the blocks already settled beneath it allow. A block can only
  // rest on blocks from lower rows, so settling the rows from the bottom up reaches the one
  // state where nothing can fall, the state the sweeps of the mapdict solver end in.
  std::array<unsigned, kCapacity> settled{};
  std::array<std::array<std::int8_t, kBoardWidth>, kCapacity> target{};
  int moved = 0;
  for (int y = 0; y < rows_; ++y) {
    const BoardRow& r = row(y);
    for (int i = 0; i < r.count; ++i) {
      const unsigned m = r.blocks[static_cast<std::size_t>(i)].mask();
      int t = y;
      while (t > 0 && (settled[static_cast<std::size_t>(t - 1)] & m) == 0) --t;
      // Blocks that stay put are marked too, so higher ones can rest on them.
      settled[static_cast<std::size_t>(t)] |= m;
      target[static_cast<std::size_t>(y)][static_cast<std::size_t>(i)] = static_cast<std::int8_t>(t);
      if (t != y) ++moved;
    }
  }
  if (moved == 0) return 0;
  // Falls begin with the top row, so a row receives the blocks from higher rows first.
  std::array<BoardRow, kCapacity> next{};
  for (int y = 0; y < rows_; ++y) {
    const BoardRow& r = row(y);
    for (int i = 0; i < r.count; ++i)
      if (target[static_cast<std::size_t>(y)][static_cast<std::size_t>(i)] == y) next[static_cast<std::size_t>(y)].Append(r.blocks[static_cast<std::size_t>(i)]);
  }
  // If blocks from rows 3 and 2 both land in row 0, the one from row 3 is appended first.
  for (int y = rows_ - 1; y >= 0; --y) {
    const BoardRow& r = row(y);
    for (int i = 0; i < r.count; ++i) {
      const int t = target[static_cast<std::size_t>(y)][static_cast<std::size_t>(i)];
      if (t != y) next[static_cast<std::size_t>(t)].Append(r.blocks[static_cast<std::size_t>(i)]);
    }
  }
  for (int y = 0; y < rows_; ++y) row_[static_cast<std::size_t>(y)] = next[static_cast<std::size_t>(y)];
  return moved;
}

// {0, 2, 0, 0, 3} gives blocks at columns 1 and 5. A block that would pass column 7 is dropped,
// yet still advances c, so no later block fits either.
BoardRow RowOfDescriptor(const std::vector<int>& rowblocks) {
  BoardRow r;
  int c = 0;
  for (int v : rowblocks) {
    if (v <= 0) {
      ++c;
      continue;
    }
    if (r.count < kBoardWidth && c + v <= kBoardWidth) r.Append(Block{static_cast<std::int8_t>(c), static_cast<std::int8_t>(v)});
    c += v;
  }
  return r;
}

}  // namespace qf::core
