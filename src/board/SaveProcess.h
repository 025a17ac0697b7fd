#pragma once
// The saved Classic round, stored as compact JSON text under "classicProgress":
// {"totalscore":1234,"baselevelscore":40,"comboCount":2,"level":3,"mapdict":{"1":[...],"0":[...]}}
// with "mapdict" null in the empty record.
#include <string>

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

  std::string ToJsonText() const;
  // Any text that is not a round the board can resume is an error value: it does not parse,
  // has the wrong types, row names other than 0 ... 9 without gaps, lengths outside 1 ... 4,
  // unknown colours, blocks past column 7 or on top of each other, a score with no board, a
  // level or difficulty the game never writes, or a board on which nothing can be moved.
  static Result<SaveProcess> FromJsonText(const std::string& text);
};

}  // namespace qf
