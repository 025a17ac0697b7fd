#pragma once
#include <memory>
#include <string>

#include "platform/Leaderboards.h"
#include "platform/SqliteConnection.h"

namespace qf {

// Three tables of their own beside the preferences: "leaderboard" (board, score, date),
// "leaderboard_player" (one row, the sign-in) and "leaderboard_waiting" (board, score, date: the
// scores held for a sign-in). Every change is its own synced transaction.
class SqliteLeaderboardStore final : public LeaderboardStore {
 public:
  // Null with `status` set when the file cannot be opened or the tables made.
  static std::unique_ptr<SqliteLeaderboardStore> Open(const std::string& path, SqliteStatus& status);

  bool Add(const std::string& board, std::int64_t score, std::int64_t date) override;
  std::vector<LeaderboardEntry> Best(const std::string& board, int count) const override;
  bool SignedIn() const override { return signedIn_; }
  void SetSignedIn(bool signedIn) override;
  bool Hold(const std::string& board, std::int64_t score, std::int64_t date) override;
  std::vector<std::pair<std::string, LeaderboardEntry>> Held() const override;
  void ClearHeld() override;

 private:
  explicit SqliteLeaderboardStore(std::unique_ptr<SqliteConnection> db) : db_(std::move(db)) {}
  std::unique_ptr<SqliteConnection> db_;
  mutable SqliteStatement add_;
  mutable SqliteStatement best_;
  SqliteStatement signIn_;
  SqliteStatement hold_;
  mutable SqliteStatement held_;
  SqliteStatement clearHeld_;
  bool signedIn_ = false;
};

}  // namespace qf
