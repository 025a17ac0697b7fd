#pragma once
// One memory budget for all the painter's cached pictures (pictograms, shape masks, text
// lines). A frame repaints only what changed, so a cached picture is mostly drawn again only
// when something moves over it; the pictures drawn longest ago go first once the caches
// together outgrow the budget, and whatever the last frame drew always stays.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace qf {

// A cached picture's age (frames since it was last drawn; 0 = in the frame just painted) and size.
struct CachedAge {
  std::uint64_t idle = 0;
  std::size_t bytes = 0;
};

// The age from which pictures go so that the younger ones fit in `budgetBytes`; pictures of
// one age stay or go together. No limit when everything fits.
std::uint64_t DropFromAge(std::vector<CachedAge>& ages, std::size_t budgetBytes);

constexpr std::uint64_t kKeepAll = std::numeric_limits<std::uint64_t>::max();

}  // namespace qf
