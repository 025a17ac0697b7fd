/*
 * Walks the reply's rows and, for each well-formed block, steps outwards over empty cells until a
 * filled cell or the edge of the 8 columns stops it.
 */
#include "support/LegalDrags.h"

#include "support/BoardInvariants.h"

namespace qf::test {

std::vector<Drop> LegalDrops(const Json& state) {
  std::vector<Drop> out;
  if (!state.is_object() || !state.contains("rows") || !state["rows"].is_array()) return out;
  const Json& rows = state["rows"];
  for (std::size_t y = 0; y < rows.size(); ++y) {
    if (!rows[y].is_array()) continue;
    const auto cells = RowCells(rows[y]);
    for (const Json& b : rows[y]) {
      if (!b.is_object() || !b.contains("x") || !b.contains("len") || !b["x"].is_number_integer() ||
          !b["len"].is_number_integer())
        continue;
      const int x = b["x"].get<int>(), len = b["len"].get<int>();
      if (x < 0 || len < 1 || x + len > 8) continue;
      for (int i = x - 1; i >= 0 && !cells[static_cast<std::size_t>(i)]; --i) out.push_back({x, static_cast<int>(y), i});
      // The right edge leads: with x 2 and len 3, k = 1 tests column 5 and gives target 3.
      for (int k = 1; x + len + k - 1 <= 7 && !cells[static_cast<std::size_t>(x + len + k - 1)]; ++k)
        out.push_back({x, static_cast<int>(y), x + k});
    }
  }
  return out;
}

}  // namespace qf::test
