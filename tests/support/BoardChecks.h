/*
 * Works on the driver's "state" reply: one function lists the drags open to the player, the other
 * tests that a resting board is sound. The soundness check reads the reply first and then the live
 * row objects of the session's player, so both have to show the same moment. It stops at the first
 * thing wrong. Members are read without testing that they exist, so the reply must have the
 * driver's usual shape.
 */
#pragma once
// The soundness of a board at rest, and the drags a board allows, for the soak tests.
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/DriverFixture.h"

namespace qf::test {

// A block is named by its first column x and its row y; `to` is the first column after the drag.
struct Drop {
  int x, y, to;
};

// Every drag the board allows, as the board works out free columns.
inline std::vector<Drop> LegalDrops(const Json& state) {
  std::vector<Drop> out;
  const Json& rows = state["rows"];
  for (std::size_t y = 0; y < rows.size(); ++y) {
    const auto cells = Cells(rows[y]);
    for (const Json& b : rows[y]) {
      const int x = b["x"].get<int>(), len = b["len"].get<int>();
      // Leftwards the first cell leads, so the scan ends at the first taken column: with 1 and 2
      // free and 0 taken, a block at 3 can go to 2 and 1.
      for (int i = x - 1; i >= 0 && !cells[static_cast<std::size_t>(i)]; --i) out.push_back({x, static_cast<int>(y), i});
      // Rightwards the last cell leads. A 2-block at 4 with columns 6 and 7 free tests 6, then 7,
      // and gets the targets 5 and 6.
      for (int k = 1; x + len + k - 1 <= 7 && !cells[static_cast<std::size_t>(x + len + k - 1)]; ++k)
        out.push_back({x, static_cast<int>(y), x + k});
    }
  }
  return out;
}

// The checks of a board at rest. Returns the first thing wrong, or an empty text.
inline std::string CheckAtRest(DriverSession& r, const Json& state) {
  const Json& rows = state["rows"];
  const bool over = state["isGameOver"].get<bool>();
  // A finished round must have no rows, and nothing further is checked for it.
  if (over) return rows.empty() ? "" : fmt::format("{} rows left after the round ended", rows.size());
  if (rows.size() > 9) return fmt::format("{} rows on a board in play", rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y) {
    std::array<int, 8> cells{};
    int filled = 0;
    for (const Json& b : rows[y]) {
      const int x = b["x"].get<int>(), len = b["len"].get<int>();
      if (len < 1 || len > 4) return fmt::format("row {}: block of length {}", y, len);
      if (x < 0 || x + len > 8) return fmt::format("row {}: block at {} of length {} leaves the board", y, x, len);
      for (int c = x; c < x + len; ++c) {
        if (cells[static_cast<std::size_t>(c)]) return fmt::format("row {}: two blocks on column {}", y, c);
        cells[static_cast<std::size_t>(c)] = 1;
      }
      filled += len;
    }
    if (filled == 0) return fmt::format("row {} is empty", y);
    if (filled == 8) return fmt::format("row {} is full at rest", y);
    if (y == 0) continue;
    const auto below = Cells(rows[y - 1]);
    for (const Json& b : rows[y]) {
      bool held = false;
      // One filled cell below is enough: a 4-block at 2 is held by column 5 alone.
      for (int c = b["x"].get<int>(); c < b["x"].get<int>() + b["len"].get<int>(); ++c)
        held = held || below[static_cast<std::size_t>(c)];
      if (!held) return fmt::format("row {}: block at {} hangs over nothing", y, b["x"].get<int>());
    }
  }
  // The rows stand at 0 ... n-1 exactly, nothing carries the motion mark.
  std::set<int> ys;
  for (const auto& row : r.player().map->children()) {
    const Vec3 p = row->position();
    if (p.y != std::floor(p.y) || p.z != 0.f) return fmt::format("a row stands at ({}, {})", p.y, p.z);
    ys.insert(static_cast<int>(p.y));
    for (const auto& b : row->children()) {
      const Vec3 bp = b->localPosition();
      if (b->GetComponent<Shape>() && (bp.x != std::floor(bp.x) || bp.y != 0.f || bp.z != 0.f))
        return fmt::format("a block stands at ({}, {}, {}) in its row", bp.x, bp.y, bp.z);
    }
  }
  // The set merges equal heights, so rows at 0, 1, 1 give two entries for three rows; rows at 0,
  // 1, 3 give three, but the highest is 3 and not 2.
  if (static_cast<int>(ys.size()) != r.player().rowCount() || (!ys.empty() && *ys.rbegin() != r.player().rowCount() - 1))
    return "rows do not stand at 0 ... n-1";
  return "";
}

}  // namespace qf::test
