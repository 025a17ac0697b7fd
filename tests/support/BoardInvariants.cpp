/*
 * Tests a resting board from two sides: the numbers of a driver reply, and the live row and block
 * objects behind it. The reply is not assumed to be well formed, so types and members are tested
 * before they are read. The combined check looks at the objects only when the reply has passed,
 * and the first thing wrong ends the check.
 */
#include "support/BoardInvariants.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

#include "board/Player.h"
#include "engine/GameObject.h"
#include "board/Shape.h"

namespace qf::test {

namespace {

constexpr int kColumns = 8;
// The round ends when the stack reaches ten rows, so a board in play holds at most nine.
constexpr std::size_t kMostRowsInPlay = 9;

// The order of the tests matters: reading a missing member of a const JSON object is undefined, so
// `contains` comes before the lookup.
bool IsInt(const Json& j, const char* member) { return j.is_object() && j.contains(member) && j[member].is_number_integer(); }

// The shape of one block of the reply; "" when it has one.
std::string BlockShape(const Json& b, std::size_t y) {
  if (!IsInt(b, "x") || !IsInt(b, "len")) return fmt::format("row {}: a block without integer x and len", y);
  return "";
}

}  // namespace

std::array<int, 8> RowCells(const Json& row) {
  std::array<int, 8> cells{};
  // A row that is not a list counts as empty, and malformed blocks are passed over; reporting them
  // is left to CheckBoardAtRest.
  if (!row.is_array()) return cells;
  for (const Json& b : row) {
    if (!IsInt(b, "x") || !IsInt(b, "len")) continue;
    const long long x = b["x"].get<long long>(), len = b["len"].get<long long>();
    // Cells off the board are clipped at both ends: a 4-block at -2 marks columns 0 and 1, and one
    // at 6 marks 6 and 7.
    for (long long c = std::max(x, 0LL); c < x + len && c < kColumns; ++c) cells[static_cast<std::size_t>(c)] = 1;
  }
  return cells;
}

std::string CheckBoardAtRest(const Json& state) {
  if (!state.is_object() || !state.contains("rows") || !state["rows"].is_array())
    return "the state reply has no list of rows";
  if (!state.contains("isGameOver") || !state["isGameOver"].is_boolean()) return "the state reply has no isGameOver";
  const Json& rows = state["rows"];
  if (state["isGameOver"].get<bool>())
    return rows.empty() ? "" : fmt::format("{} rows left after the round ended", rows.size());
  if (rows.size() > kMostRowsInPlay) return fmt::format("{} rows on a board in play", rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (!rows[y].is_array()) return fmt::format("row {} is not a list of blocks", y);
    std::array<int, 8> cells{};
    int filled = 0;
    for (const Json& b : rows[y]) {
      if (std::string shape = BlockShape(b, y); !shape.empty()) return shape;
      const long long x = b["x"].get<long long>(), len = b["len"].get<long long>();
      if (len < 1 || len > 4) return fmt::format("row {}: block of length {}", y, len);
      // The length is already known to be 1 to 4, so taking it from 8 cannot overflow, while x +
      // len could for a huge x. A 3-block may start at 5 at the latest.
      if (x < 0 || x > kColumns - len) return fmt::format("row {}: block at {} of length {} leaves the board", y, x, len);
      for (long long c = x; c < x + len; ++c) {
        if (cells[static_cast<std::size_t>(c)]) return fmt::format("row {}: two blocks on column {}", y, c);
        cells[static_cast<std::size_t>(c)] = 1;
      }
      // Overlaps have returned by now, so the sum of the lengths is the number of cells filled,
      // and 8 means a full row.
      filled += static_cast<int>(len);
    }
    if (filled == 0) return fmt::format("row {} is empty", y);
    if (filled == kColumns) return fmt::format("row {} is full at rest", y);
    // The bottom row rests on the floor and needs no support.
    if (y == 0) continue;
    // The row below went through the same checks one pass earlier, so nothing in it is skipped or
    // clipped here.
    const auto below = RowCells(rows[y - 1]);
    for (const Json& b : rows[y]) {
      const long long x = b["x"].get<long long>(), len = b["len"].get<long long>();
      bool held = false;
      for (long long c = x; c < x + len; ++c) held = held || below[static_cast<std::size_t>(c)];
      if (!held) return fmt::format("row {}: block at {} hangs over nothing", y, x);
    }
  }
  return "";
}

std::string CheckBoardObjectsAtRest(const Player& player) {
  if (!player.map) return "the board has no map";
  std::set<int> ys;
  int rows = 0;
  for (const auto& row : player.map->children()) {
    // An object marked for removal may still be among the children; it is no longer part of the
    // board and must not be counted.
    if (row->destroyRequested()) continue;
    ++rows;
    const Vec3 p = row->position();
    // Infinity equals its own floor, so the whole-number test alone would let it through to the
    // cast to int below, which is undefined for it.
    if (!std::isfinite(p.y) || p.y != std::floor(p.y) || p.z != 0.f)
      return fmt::format("a row stands at y {} with mark {}", p.y, p.z);
    ys.insert(static_cast<int>(p.y));
    for (const auto& b : row->children()) {
      // Children without a Shape are not blocks and may stand anywhere.
      if (!b->GetComponent<Shape>() || b->destroyRequested()) continue;
      const Vec3 bp = b->localPosition();
      if (!std::isfinite(bp.x) || bp.x != std::floor(bp.x) || bp.y != 0.f || bp.z != 0.f)
        return fmt::format("a block stands at ({}, {}, {}) in its row", bp.x, bp.y, bp.z);
    }
  }
  // The set merges equal heights, so fewer entries than rows means that two rows share one.
  if (static_cast<int>(ys.size()) != rows) return "two rows stand at the same y";
  // The heights are whole and all different, so a lowest of 0 and a highest of n-1 leave no gap:
  // rows at 0, 1, 3 fail because 3 is not 2.
  if (!ys.empty() && (*ys.begin() != 0 || *ys.rbegin() != rows - 1))
    return fmt::format("rows stand at {} ... {}, not 0 ... {}", *ys.begin(), *ys.rbegin(), rows - 1);
  return "";
}

std::string CheckAtRest(const Player& player, const Json& state) {
  // The reply goes first, so a breach seen in both is told in terms of rows and columns.
  if (std::string wrong = CheckBoardAtRest(state); !wrong.empty()) return wrong;
  return CheckBoardObjectsAtRest(player);
}

}  // namespace qf::test
