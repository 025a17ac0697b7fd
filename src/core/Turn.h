#pragma once
// The rules of the end of a turn (updateGameMap): the fewest rows the board is refilled to, and
// the difficulty and streaks that the turn's clears move.

namespace qf::core {

// The fewest rows by level: 3 at level 1 (or less), 4 at 2 ... 5, 5 at 6 ... 10, 6 from 11 on.
int MinRowsForLevel(int level);

// updateGameMap's fewest rows: during the tutorial 5 while the score is 0 and otherwise what it
// was; outside it by level.
int MinRowsAtEndOfTurn(int minRows, bool isNeedtutorial, int totalscore, int level);

struct Streaks {
  int baselevelscore = 0;
  int movenotcancelblock = 0;
  int comboCount = 0;
  friend bool operator==(const Streaks&, const Streaks&) = default;
};

// The difficulty update by the combo counter: no clear adds 3 and lengthens the streak without a
// clear; a single row adds 3, 6, 6 by level band (1-3, 4-6, 7+); a combo adds 3, 4, 7 and counts
// one more combo. Both reset the streak. The result is clamped into 10 ... 70.
Streaks UpdateDifficulty(const Streaks& before, int cancelLine, int level);

}  // namespace qf::core
