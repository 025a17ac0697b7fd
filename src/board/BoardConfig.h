#pragma once
// The board scene's authored values, read from the "board" member of content/config.json.
#include <vector>

#include "engine/Json.h"
#include "engine/Result.h"

namespace qf {

struct BoardConfig {
  int moveLimit = 30;                                 // moves of a Move round
  int durationMin = 3;                                // length of a Rush round
  int durationSec = 0;
  std::vector<int> diamondThresholds{10, 20, 30, 40};      // resurrection prices without a video
  std::vector<int> diamondThresholdForRv{0, 0, 20, 30};    // 3rd and 4th with a video ready
  int totalPower = 80;                                // the power gauge
  int addPower = 10;
  int subtractPower = 10;

  bool operator==(const BoardConfig&) const = default;

  // Every member must be present with its type; the price lists need four entries each.
  static Result<BoardConfig> FromJson(const Json& board);
};

}  // namespace qf
