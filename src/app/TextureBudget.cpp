/*
 * Sorts cached pictures youngest first and adds them up by age group; the first group that no
 * longer fits sets the age limit.
 */
#include "app/TextureBudget.h"

#include <algorithm>

namespace qf {

std::uint64_t DropFromAge(std::vector<CachedAge>& ages, std::size_t budgetBytes) {
  std::size_t total = 0;
  for (const CachedAge& a : ages) total += a.bytes;
  if (total <= budgetBytes) return kKeepAll;
  std::sort(ages.begin(), ages.end(), [](const CachedAge& a, const CachedAge& b) { return a.idle < b.idle; });
  std::size_t kept = 0;
  for (std::size_t i = 0; i < ages.size();) {
    const std::uint64_t idle = ages[i].idle;
    std::size_t group = 0;
    for (; i < ages.size() && ages[i].idle == idle; ++i) group += ages[i].bytes;
    // Age 0 stays even over budget: 120 bytes at age 0 pass against 100 allowed.
    if (idle > 0 && kept + group > budgetBytes) return idle;
    kept += group;
  }
  return kKeepAll;
}

}  // namespace qf
