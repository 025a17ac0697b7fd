#pragma once
// The saved Classic round, stored as compact JSON text under "classicProgress":
// {"totalscore":1234,"baselevelscore":40,"comboCount":2,"level":3,"mapdict":{"1":[...],"0":[...]}}
// with "mapdict" null in the empty record. A record with a board goes on with the rest of the
// round: ...,"power":30,"nexrow":[2,0,1,3,0],"gameOverCount":1,"paidScore":800}.
#include <string>
#include <vector>

#include "core/Blockinfo.h"
#include "engine/Result.h"

namespace qf {

struct SaveProcess {
  int totalscore = 0;
  int baselevelscore = 0;
  int comboCount = 0;
  int level = 0;
  bool hasMapdict = false;  // false writes "mapdict":null
  MapDict mapdict;
  // Written with a board only. A save from before they were kept has none of them, and one
  // that does not read is dropped on its own: the gauge starts empty, the next row is drawn
  // afresh, no game over has happened and nothing has been paid yet.
  int power = 0;            // the power gauge's charge
  bool hasNexrow = false;   // false: the next row is drawn when the round resumes
  std::vector<int> nexrow;  // the previewed row: block lengths, 0 for an empty cell
  int gameOverCount = 0;
  int paidScore = 0;  // the round's points already paid as coins, 0 ... totalscore

  // A round to resume: one with points, or one whose board is kept though nothing has scored
  // yet (a prop spent on a fresh board is stored with what it removed). The empty record,
  // all zeros and no board, holds none.
  bool HoldsRound() const { return totalscore != 0 || (hasMapdict && !mapdict.empty()); }

  std::string ToJsonText() const;
  // Any text that is not a round the board can resume is an error value: it does not parse,
  // has the wrong types, row names other than 0 ... 9 without gaps, lengths outside 1 ... 4,
  // unknown colours, blocks past column 7 or on top of each other, a score with no board, a
  // level or difficulty the game never writes, or a board on which nothing can be moved.
  static Result<SaveProcess> FromJsonText(const std::string& text);
};

}  // namespace qf
