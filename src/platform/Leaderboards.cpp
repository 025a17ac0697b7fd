/*
 * Keeps submitted scores and held scores in two plain lists in memory, sorting copies only when
 * they are asked for.
 */
#include "platform/Leaderboards.h"

#include <algorithm>

namespace qf {

namespace {
// The higher score wins, then the earlier date: 500 from date 10 comes before 500 from date 20.
bool Better(const LeaderboardEntry& a, const LeaderboardEntry& b) {
  return a.score != b.score ? a.score > b.score : a.date < b.date;
}
}  // namespace

bool MemoryLeaderboardStore::Add(const std::string& board, std::int64_t score, std::int64_t date) {
  rows_.push_back({board, {score, date}});
  return true;
}

std::vector<LeaderboardEntry> MemoryLeaderboardStore::Best(const std::string& board, int count) const {
  std::vector<LeaderboardEntry> out;
  for (const Row& r : rows_)
    if (r.board == board) out.push_back(r.entry);
  std::stable_sort(out.begin(), out.end(), Better);
  // A negative count returns the whole board; a count of 0 returns nothing.
  if (count >= 0 && out.size() > static_cast<std::size_t>(count)) out.resize(static_cast<std::size_t>(count));
  return out;
}

bool MemoryLeaderboardStore::Hold(const std::string& board, std::int64_t score, std::int64_t date) {
  for (Row& r : held_)
    if (r.board == board) {
      // Overwrites even a higher score, so a caller that wants the best kept must compare first.
      r.entry = {score, date};
      return true;
    }
  held_.push_back({board, {score, date}});
  return true;
}

std::vector<std::pair<std::string, LeaderboardEntry>> MemoryLeaderboardStore::Held() const {
  std::vector<std::pair<std::string, LeaderboardEntry>> out;
  for (const Row& r : held_) out.emplace_back(r.board, r.entry);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return out;
}

}  // namespace qf
