/*
 * Pure arithmetic for the end of a turn: the caller passes in the current values and stores what
 * comes back.
 */
#include "core/Turn.h"

#include "core/Saturate.h"

namespace qf::core {

namespace {
constexpr int kTutorialMinRows = 5;
constexpr int kLowestDifficulty = 10;
constexpr int kHighestDifficulty = 70;
}  // namespace

int MinRowsForLevel(int level) { return level <= 1 ? 3 : level <= 5 ? 4 : level <= 10 ? 5 : 6; }

int MinRowsAtEndOfTurn(int minRows, bool isNeedtutorial, int totalscore, int level) {
  // Once the tutorial has a score, the caller's own minRows comes back and level plays no part.
  if (isNeedtutorial) return totalscore == 0 ? kTutorialMinRows : minRows;
  return MinRowsForLevel(level);
}

Streaks UpdateDifficulty(const Streaks& before, int cancelLine, int level) {
  Streaks s = before;
  const int band = level <= 3 ? 0 : level <= 6 ? 1 : 2;
  if (cancelLine == 0) {
    s.movenotcancelblock = SaturatingAdd(s.movenotcancelblock, 1);
    s.baselevelscore += 3;
  } else if (cancelLine == 1) {
    // A single row leaves comboCount as it was, neither raised nor reset.
    s.movenotcancelblock = 0;
    s.baselevelscore += band == 0 ? 3 : 6;
  } else {
    s.movenotcancelblock = 0;
    // Stored with the round; a stored count at the top stays there.
    s.comboCount = SaturatingAdd(s.comboCount, 1);
    s.baselevelscore += band == 0 ? 3 : band == 1 ? 4 : 7;
  }
  if (s.baselevelscore > kHighestDifficulty) s.baselevelscore = kHighestDifficulty;
  // Steps add at most 7, so a fresh 0 always comes out as 10; 69 plus 7 is cut to 70.
  if (s.baselevelscore <= kLowestDifficulty - 1) s.baselevelscore = kLowestDifficulty;
  return s;
}

}  // namespace qf::core
