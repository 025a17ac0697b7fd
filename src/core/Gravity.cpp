#include "core/Gravity.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

namespace qf::core {

namespace {

using Mask = unsigned;

// The cells x ... x + len - 1 that lie on the board.
Mask SpanMask(int x, int len) {
  const std::int64_t from = std::max<std::int64_t>(x, 0);
  const std::int64_t to = std::min<std::int64_t>(static_cast<std::int64_t>(x) + len, kBoardWidth);
  Mask m = 0;
  for (std::int64_t c = from; c < to; ++c) m |= 1u << c;
  return m;
}

// A record can fall into a row when each of its cells is on the board and free there; a record
// without cells always can.
bool OnBoard(int x, int len) { return len < 1 || (x >= 0 && len <= kBoardWidth && x <= kBoardWidth - len); }
bool Fits(const GravityBoard::Piece& p, Mask occupied) { return p.fits && (p.cells & occupied) == 0; }

// The decimal number a key names, when the key is the plain decimal text of a small count
// ("0", "12"); the sweeps look rows up by exactly that text.
int SweepIndexOf(const std::string& key) {
  int v = 0;
  const char* end = key.data() + key.size();
  const auto [p, ec] = std::from_chars(key.data(), end, v);
  if (ec != std::errc() || p != end || v < 0 || std::to_string(v) != key) return -1;
  return v;
}

}  // namespace

RowCells listtoarray(const std::vector<Blockinfo>& row) {
  Mask m = 0;
  for (const Blockinfo& b : row) m |= SpanMask(b.blockx, b.lenth);
  RowCells cells{};
  for (int c = 0; c < kBoardWidth; ++c) cells[static_cast<std::size_t>(c)] = (m >> c) & 1u;
  return cells;
}

GravityBoard GravityBoard::FromMapDict(const MapDict& dict) {
  GravityBoard board;
  board.rows_.reserve(dict.size());
  // Rows are taken as they stand, even under a repeated key: the sweeps use the first of them.
  for (const auto& [key, list] : dict.entries()) {
    board.rows_.push_back(Row{key, {}});
    board.rows_.back().pieces.reserve(std::max<std::size_t>(list.size(), kBoardWidth));
    for (const Blockinfo& rec : list) board.AddRecord(static_cast<int>(board.rows_.size()) - 1, rec);
  }
  return board;
}

int GravityBoard::AddRow(const std::string& key) {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].key == key) return static_cast<int>(i);
  rows_.push_back(Row{key, {}});
  rows_.back().pieces.reserve(kBoardWidth);
  return static_cast<int>(rows_.size()) - 1;
}

bool GravityBoard::SameName(int a, int b) const {
  return a == b || records_[static_cast<std::size_t>(a)].blockname == records_[static_cast<std::size_t>(b)].blockname;
}

void GravityBoard::AddRecord(int row, Blockinfo record) {
  const int index = static_cast<int>(records_.size());
  rows_[static_cast<std::size_t>(row)].pieces.push_back(Piece{record.blockx, record.lenth, record.blocky, index,
                                                               SpanMask(record.blockx, record.lenth),
                                                               OnBoard(record.blockx, record.lenth)});
  records_.push_back(std::move(record));
}

void GravityBoard::BlockReferer() {
  const int n = static_cast<int>(rows_.size());
  // The row each sweep name refers to: the first row whose key is that name.
  std::vector<int> byName(static_cast<std::size_t>(n), -1);
  for (int i = 0; i < n; ++i) {
    const int v = SweepIndexOf(rows_[static_cast<std::size_t>(i)].key);
    if (v >= 0 && v < n && byName[static_cast<std::size_t>(v)] < 0) byName[static_cast<std::size_t>(v)] = i;
  }
  // Ten sweeps: a block falls at most one row per sweep, and the board is ten rows high.
  for (int sweep = 0; sweep < 10; ++sweep) {
    for (int m = 1; m < n; ++m) {
      const int lo = byName[static_cast<std::size_t>(m - 1)];
      const int up = byName[static_cast<std::size_t>(m)];
      if (lo < 0 || up < 0) continue;
      std::vector<Piece>& lower = rows_[static_cast<std::size_t>(lo)].pieces;
      std::vector<Piece>& upper = rows_[static_cast<std::size_t>(up)].pieces;
      if (upper.empty()) continue;
      Mask occupied = 0;
      for (const Piece& p : lower) occupied |= p.cells;
      falling_.clear();
      for (const Piece& p : upper)
        if (Fits(p, occupied)) {
          falling_.push_back(p);
          falling_.back().row = m - 1;
        }
      for (const Piece& p : falling_) {
        lower.push_back(p);
        for (auto it = upper.begin(); it != upper.end(); ++it) {
          if (SameName(it->record, p.record)) {
            upper.erase(it);
            break;
          }
        }
      }
    }
  }
}

MapDict GravityBoard::ToMapDict() const {
  MapDict dict;
  dict.entries().reserve(rows_.size());
  for (const Row& row : rows_) {
    MapDict::Row list;
    list.reserve(row.pieces.size());
    for (const Piece& p : row.pieces) {
      list.push_back(records_[static_cast<std::size_t>(p.record)]);
      list.back().blocky = p.row;
    }
    dict.entries().emplace_back(row.key, std::move(list));
  }
  return dict;
}

std::vector<std::pair<std::string, Blockinfo>> GravityBoard::Records() const {
  std::vector<std::pair<std::string, Blockinfo>> out;
  out.reserve(records_.size());
  for (const Row& row : rows_)
    for (const Piece& p : row.pieces) {
      Blockinfo rec = records_[static_cast<std::size_t>(p.record)];
      rec.blocky = p.row;
      std::string name = rec.blockname;
      out.emplace_back(std::move(name), std::move(rec));
    }
  return out;
}

std::vector<int> GravityBoard::TargetRows() const {
  // Records grouped by name: sorted by the name's hash, then by the name itself.
  const std::size_t n = records_.size();
  std::vector<std::pair<std::size_t, int>> byHash;
  byHash.reserve(n);
  for (std::size_t i = 0; i < n; ++i)
    byHash.emplace_back(std::hash<std::string_view>{}(records_[i].blockname), static_cast<int>(i));
  std::sort(byHash.begin(), byHash.end(), [this](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    const std::string& na = records_[static_cast<std::size_t>(a.second)].blockname;
    const std::string& nb = records_[static_cast<std::size_t>(b.second)].blockname;
    return na != nb ? na < nb : a.second < b.second;
  });
  std::vector<int> group(n, 0);
  int groups = 0;
  for (std::size_t k = 0; k < n; ++k) {
    if (k > 0 && !(byHash[k].first == byHash[k - 1].first && SameName(byHash[k].second, byHash[k - 1].second))) ++groups;
    group[static_cast<std::size_t>(byHash[k].second)] = groups;
  }
  // The last record of each name in row order gives that name's row.
  std::vector<int> rowOfGroup(n, std::numeric_limits<int>::min());
  for (const Row& row : rows_)
    for (const Piece& p : row.pieces) rowOfGroup[static_cast<std::size_t>(group[static_cast<std::size_t>(p.record)])] = p.row;
  std::vector<int> targets(n);
  for (std::size_t i = 0; i < n; ++i) targets[i] = rowOfGroup[static_cast<std::size_t>(group[i])];
  return targets;
}

int GravityBoard::FallingCount() const {
  const std::vector<int> targets = TargetRows();
  int count = 0;
  for (std::size_t i = 0; i < records_.size(); ++i)
    if (targets[i] != records_[i].parenty) ++count;
  return count;
}

}  // namespace qf::core
