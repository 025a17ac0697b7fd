#pragma once
// The local leaderboards of the game service: every submitted score of a board with its date,
// and whether the player has signed in. In memory for tests and the driver; in its own table of
// the preference database on the desktop.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>


namespace qf {

struct LeaderboardEntry {
  std::int64_t score = 0;
  std::int64_t date = 0;  // local wall-clock ticks
  bool operator==(const LeaderboardEntry&) const = default;
};

class LeaderboardStore {
 public:
  virtual ~LeaderboardStore() = default;
  // False when the score could not be kept.
  virtual bool Add(const std::string& board, std::int64_t score, std::int64_t date) = 0;
  // The best `count` entries, best first; equal scores the earlier first.
  virtual std::vector<LeaderboardEntry> Best(const std::string& board, int count) const = 0;
  virtual bool SignedIn() const = 0;
  virtual void SetSignedIn(bool signedIn) = 0;
  // The score of each board that waits for a sign-in, with the date it was made; holding one
  // for a board replaces the one it held. Kept across runs, as the service would keep it.
  virtual bool Hold(const std::string& board, std::int64_t score, std::int64_t date) = 0;
  // By board name.
  virtual std::vector<std::pair<std::string, LeaderboardEntry>> Held() const = 0;
  virtual void ClearHeld() = 0;
};

class MemoryLeaderboardStore final : public LeaderboardStore {
 public:
  bool Add(const std::string& board, std::int64_t score, std::int64_t date) override;
  std::vector<LeaderboardEntry> Best(const std::string& board, int count) const override;
  bool SignedIn() const override { return signedIn_; }
  void SetSignedIn(bool signedIn) override { signedIn_ = signedIn; }
  bool Hold(const std::string& board, std::int64_t score, std::int64_t date) override;
  std::vector<std::pair<std::string, LeaderboardEntry>> Held() const override;
  void ClearHeld() override { held_.clear(); }

 private:
  struct Row {
    std::string board;
    LeaderboardEntry entry;
  };
  std::vector<Row> rows_;
  std::vector<Row> held_;
  bool signedIn_ = false;
};

}  // namespace qf
