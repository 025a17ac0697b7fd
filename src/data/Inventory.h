#pragma once
// The numbers that outlive a round: coins, diamonds, the three prop counts, best scores,
// the highest level and the count of rounds started. Each operation that changes a field
// writes all of them back at once (SaveData).
#include <string_view>

#include "data/GameConfig.h"
#include "data/Settings.h"
#include "data/TaskReporter.h"
#include "engine/Log.h"
#include "platform/GameService.h"
#include "platform/PreferenceStore.h"

namespace qf {

class Inventory {
 public:
  // `config` gives the starting amounts of a new player and the prices; `settings` gives the
  // mode of the round whose end is being recorded.
  Inventory(PreferenceStore& prefs, const Settings& settings, const GameConfig::InventoryConfig& config);

  int bestScore = 0;   // Classic
  int bestScoreR = 0;  // Rush
  int bestScoreM = 0;  // Move
  int highestLevel = 0;
  int highestLevelR = 0;  // stored and loaded; nothing raises it
  int highestLevelM = 0;  // stored and loaded; nothing raises it
  int coins = 0;
  int diamond;
  int flash;      // FengHuoLun
  int sameColor;  // HunTianLing
  int hammer;     // HuoJianQiang
  int classicModeTimes = 0;  // rounds started, in any mode
  int flashPrice;            // diamonds for three FengHuoLun; configured, never stored
  int sameColorPrice;
  int hammerPrice;
  bool isOpenedLeaderBoard = false;  // stored and loaded; nothing sets it

  // Reads every stored field; absent keys keep a new player's values (the configured
  // starting amounts for diamonds and props, 0 for the rest).
  void LoadData();
  // Writes the thirteen stored fields; while writes are held, only later, with the turn.
  void SaveData();
  // While a turn of the board is open, what it spends and earns (a prop, a resurrection's
  // diamonds, a video's reward, a round's coins) is stored with the board it leaves, in the
  // same write: SaveData() writes nothing until the turn's end takes the fields.
  void HoldWrites() { held_ = true; }
  bool WritesHeld() const { return held_; }
  // The thirteen stored fields into `batch`, which the caller writes; the hold ends.
  void ReleaseInto(PreferenceBatch& batch);

  // The end of a round (and of each further end after a resurrection): `newPoints`, the points
  // of the round not paid before, add to the coins, and the score may become the best score of
  // the current mode. The one-argument form is a round's first payment.
  void UpdateBestScore(int currentScore, int newPoints);
  void UpdateBestScore(int currentScore) { UpdateBestScore(currentScore, currentScore); }
  // One highest level across all modes; it only ever rises.
  void UpdateHighestLevel(int currentLevel);
  void PlayClassicCount();

  // A pack of three for the prop's price. The balance is the caller's to check first.
  void BuyFlash();
  void BuySameColor();
  void BuyHammer();
  // A task's reward: diamonds and props added (each stops at the int32 edge), stored at once.
  void CollectReward(int diamonds, int fengHuoLun, int huoJianQiang, int hunTianLing);

  // Submits the three best scores to the platform's leaderboards.
  void UpgrateLeaderBoard();

  // The task service that receives the progress reports; it lives above the registry, so it
  // attaches itself when it starts (null detaches).
  void SetTaskManager(TaskReporter* taskManager) { _taskManager = taskManager; }
  // The game service the scores go to, its three board ids and the log of its completions.
  void SetGameService(GameService* games, const GameConfig::LeaderboardConfig& boards, Log* log) {
    games_ = games;
    boards_ = boards;
    log_ = log;
  }
  // The board id of a mode; empty for a value outside the three.
  std::string LeaderBoardId(int mode) const;

 private:
  void BuyPack(int& count, int price, TaskType taskType);
  void Fill(PreferenceBatch& batch) const;
  void ReportToTasks(TaskType taskType, int value);

  PreferenceStore& prefs_;
  const Settings& settings_;
  TaskReporter* _taskManager = nullptr;
  GameService* games_ = nullptr;
  GameConfig::LeaderboardConfig boards_;
  Log* log_ = nullptr;
  bool held_ = false;

  void Submit(int score, const std::string& boardId);
};

}  // namespace qf
