#pragma once
// The resurrection offer after the stack reached the top in Classic, by how often that happened
// this round and whether a rewarded video is ready.
#include <vector>

namespace qf::core {

// The stack reaches the top of the board, ending the turn's round, at this many rows.
inline constexpr int kStackTopRows = 10;
inline bool StackAtTop(int rows) { return rows >= kStackTopRows; }

// A resurrection refills an empty board towards this many rows (the end of the turn then sets
// the level's own count) and draws its rows from this difficulty on.
inline constexpr int kResurrectMinRows = 7;
inline constexpr int kResurrectDifficulty = 45;

enum class OfferKind { Video, Diamonds, Results };

struct ResurrectOffer {
  OfferKind kind = OfferKind::Results;
  int price = 0;  // diamonds, for OfferKind::Diamonds
  // The price list had no entry for this offer; its last entry (0 for an empty list) stands in,
  // and the caller says so in the log.
  bool priceListShort = false;
  friend bool operator==(const ResurrectOffer&, const ResurrectOffer&) = default;
};

// Resurrect's table: 1st and 2nd the video when ready, else diamonds at diamondThresholds[0, 1];
// 3rd and 4th diamonds at diamondThresholdForRv[2, 3] with a video ready, else
// diamondThresholds[2, 3]; any other count the results page.
ResurrectOffer Resurrect(int gameOverCount, bool hasRv, const std::vector<int>& diamondThresholds,
                         const std::vector<int>& diamondThresholdForRv);

}  // namespace qf::core
