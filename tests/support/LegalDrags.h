#pragma once
// Every drag the board allows on a "state" reply, worked out as the board works out free
// columns; for tests and fuzz targets that play random but legal moves.
#include <vector>

#include "engine/Json.h"

namespace qf::test {

struct Drop {
  int x, y, to;
};

// Left targets of each block nearest first, then right ones; blocks by row from the bottom and
// by x within a row. Empty for a reply without rows.
std::vector<Drop> LegalDrops(const Json& state);

}  // namespace qf::test
