/*
 * Picks the kind of offer from the game-over count, then looks up a price in the list that fits
 * the video's state.
 */
#include "core/Resurrection.h"

#include <cstddef>

namespace qf::core {

namespace {
ResurrectOffer Diamonds(const std::vector<int>& prices, int gameOverCount) {
  // Counts start at 1, so the third offer reads prices[2]; a list of two entries gives its second
  // price, flagged as short. The count must be at least 1, which the switch below ensures.
  const auto index = static_cast<std::size_t>(gameOverCount - 1);
  if (index < prices.size()) return {OfferKind::Diamonds, prices[index], false};
  return {OfferKind::Diamonds, prices.empty() ? 0 : prices.back(), true};
}
}  // namespace

ResurrectOffer Resurrect(int gameOverCount, bool hasRv, const std::vector<int>& diamondThresholds,
                         const std::vector<int>& diamondThresholdForRv) {
  switch (gameOverCount) {
    case 1:
    case 2:
      if (hasRv) return {OfferKind::Video, 0, false};
      return Diamonds(diamondThresholds, gameOverCount);
    case 3:
    case 4:
      return Diamonds(hasRv ? diamondThresholdForRv : diamondThresholds, gameOverCount);
    default:
      return {OfferKind::Results, 0, false};
  }
}

}  // namespace qf::core
