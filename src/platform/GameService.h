#pragma once
// The platform's game service: sign-in of the local player, score submission to a board by
// id, and the service's own leaderboard screen. LocalGameService keeps everything on this
// machine; the sign-in question and the board screen are the game's to show, through the two
// hooks it sets.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Leaderboards.h"

namespace qf {

class GameService {
 public:
  virtual ~GameService() = default;
  // Builds the client with default settings, initialises it and makes it the active service.
  virtual void Activate() = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) = 0;
  // Asks the local player to sign in; `done` gets the answer.
  virtual void Authenticate(std::function<void(bool)> done) = 0;
  virtual void ShowLeaderboard(const std::string& boardId) = 0;
};

class LocalGameService final : public GameService {
 public:
  explicit LocalGameService(LeaderboardStore& store) : store_(store) {}

  // The local time a kept score is dated with; set by whoever owns the clock.
  std::function<std::int64_t()> now;

  // Set by the game's screen: ask the player (yes / not now) and call `answer` with the reply.
  // Without one, a sign-in fails at once.
  std::function<void(std::function<void(bool)> answer)> askPlayer;
  // Set by the game's screen: show the board of this id.
  std::function<void(const std::string& boardId)> showBoard;

  void Activate() override { active_ = true; }
  bool IsSignedIn() const override { return active_ && store_.SignedIn(); }
  // Kept only for a signed-in player, as the service would, and once per score of a board;
  // otherwise it fails, and the best score sent for the board is held in the store for a
  // sign-in, with the date it was first sent (the round that made it), across runs (the scores
  // go up just before the question, so a yes finds them on the board).
  void ReportScore(std::int64_t score, const std::string& boardId, std::function<void(bool)> done) override;
  void Authenticate(std::function<void(bool)> done) override;
  void ShowLeaderboard(const std::string& boardId) override;

  LeaderboardStore& store() { return store_; }

 private:
  bool Keep(const std::string& boardId, std::int64_t score, std::int64_t date);

  LeaderboardStore& store_;
  bool active_ = false;
};

}  // namespace qf
