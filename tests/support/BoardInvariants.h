#pragma once
// The checks every board at rest must pass, shared by the soak test, the scenario tests and the
// fuzz targets: blocks inside the board and apart, rows standing on each other with nothing
// hanging or full, no empty row, no more rows than a round in play can hold, and none left
// once the round has ended. Each returns the first thing wrong as a sentence, or "" when sound.
// Nothing here depends on GoogleTest, so the fuzz targets link it as well.
#include <array>
#include <string>

#include "engine/Json.h"

namespace qf {
class Player;
}

namespace qf::test {

// Cells of one row of a "state" reply: 1 where a block stands (cells off the board are left out).
std::array<int, 8> RowCells(const Json& row);

// The board of a driver "state" reply, taken after "settle" came back idle. A reply that does
// not have the documented shape is reported as such, never read past.
std::string CheckBoardAtRest(const Json& state);

// What the reply rounds away: every row object stands at a whole y, 0 ... n-1, with no motion
// mark, and every block at a whole column of its row.
std::string CheckBoardObjectsAtRest(const Player& player);

// Both of the above; the state reply must have been taken from this player's board.
std::string CheckAtRest(const Player& player, const Json& state);

}  // namespace qf::test
