#include "platform/GameService.h"

namespace qf {

void LocalGameService::ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) {
  const std::int64_t date = now ? now() : 0;
  if (!IsSignedIn()) {
    // A best of 0 is a mode never played, not a score to put on the board. The board's best
    // waits, dated when it was first sent (the round that made it), not when it is sent again.
    if (active_ && !boardId.empty() && score > 0) {
      bool higher = true;
      for (const auto& [board, held] : store_.Held())
        if (board == boardId && held.score >= score) higher = false;
      if (higher) store_.Hold(boardId, score, date);
    }
    if (done) done(false);
    return;
  }
  if (boardId.empty() || score <= 0) {
    if (done) done(false);
    return;
  }
  const bool kept = Keep(boardId, score, date);
  if (done) done(kept);
}

bool LocalGameService::Keep(const std::string& boardId, std::int64_t score, std::int64_t date) {
  // A score the board already holds is the same result sent again (the bests go up each time
  // the board is opened): it keeps its first entry and date.
  for (const LeaderboardEntry& e : store_.Best(boardId, -1))
    if (e.score == score) return true;
  return store_.Add(boardId, score, date);
}

void LocalGameService::Authenticate(std::function<void(bool)> done) {
  if (!active_ || !askPlayer) {
    if (done) done(false);
    return;
  }
  askPlayer([this, done](bool yes) {
    // A player who said "not now" before is asked again next time; a yes is remembered.
    // The held scores wait on through a "not now", still dated by the rounds that made them.
    if (yes) {
      store_.SetSignedIn(true);
      for (const auto& [boardId, held] : store_.Held()) Keep(boardId, held.score, held.date);
      store_.ClearHeld();
    }
    if (done) done(yes);
  });
}

void LocalGameService::ShowLeaderboard(const std::string& boardId) {
  if (showBoard) showBoard(boardId);
}

}  // namespace qf
