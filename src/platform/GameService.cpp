#include "platform/GameService.h"

namespace qf {

void LocalGameService::ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) {
  const bool kept = IsSignedIn() && !boardId.empty() && store_.Add(boardId, score, now ? now() : 0);
  if (done) done(kept);
}

void LocalGameService::Authenticate(std::function<void(bool)> done) {
  if (!active_ || !askPlayer) {
    if (done) done(false);
    return;
  }
  askPlayer([this, done](bool yes) {
    // A player who said "not now" before is asked again next time; a yes is remembered.
    if (yes) store_.SetSignedIn(true);
    if (done) done(yes);
  });
}

void LocalGameService::ShowLeaderboard(const std::string& boardId) {
  if (showBoard) showBoard(boardId);
}

}  // namespace qf
