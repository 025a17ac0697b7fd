#include "data/Inventory.h"

#include "core/Saturate.h"

namespace qf {

// Scores, coins and counts only grow over a player's life; at the int32 edge they stop there
// instead of wrapping round to a negative balance.
using core::SaturatingAdd;

Inventory::Inventory(PreferenceStore& prefs, const Settings& settings, const GameConfig::InventoryConfig& config)
    : diamond(config.diamond),
      flash(config.flash),
      sameColor(config.sameColor),
      hammer(config.hammer),
      flashPrice(config.flashPrice),
      sameColorPrice(config.sameColorPrice),
      hammerPrice(config.hammerPrice),
      prefs_(prefs),
      settings_(settings) {}

void Inventory::LoadData() {
  bestScore = prefs_.GetInt("bestScore", 0);
  bestScoreR = prefs_.GetInt("bestScoreR", 0);
  bestScoreM = prefs_.GetInt("bestScoreM", 0);
  highestLevel = prefs_.GetInt("highestLevel", 0);
  highestLevelR = prefs_.GetInt("highestLevelR", 0);
  highestLevelM = prefs_.GetInt("highestLevelM", 0);
  coins = prefs_.GetInt("coins", 0);
  // A new player has nothing stored yet and keeps the configured starting amounts; once stored,
  // the player's own balance wins over any later change of the configuration.
  diamond = prefs_.GetInt("diamond", diamond);
  flash = prefs_.GetInt("flash", flash);
  sameColor = prefs_.GetInt("sameColor", sameColor);
  hammer = prefs_.GetInt("hammer", hammer);
  classicModeTimes = prefs_.GetInt("classicModeTimes", 0);
  isOpenedLeaderBoard = prefs_.GetBool("isOpenedLeaderBoard", false);
}

// One batch: a player's balance and counts are saved together or not at all, and a save that
// changes two fields costs one disk flush instead of thirteen.
void Inventory::SaveData() {
  PreferenceBatch batch;
  batch.SetInt("bestScore", bestScore);
  batch.SetInt("bestScoreR", bestScoreR);
  batch.SetInt("bestScoreM", bestScoreM);
  batch.SetInt("highestLevel", highestLevel);
  batch.SetInt("highestLevelR", highestLevelR);
  batch.SetInt("highestLevelM", highestLevelM);
  batch.SetInt("coins", coins);
  batch.SetInt("diamond", diamond);
  batch.SetInt("flash", flash);
  batch.SetInt("sameColor", sameColor);
  batch.SetInt("hammer", hammer);
  batch.SetInt("classicModeTimes", classicModeTimes);
  batch.SetBool("isOpenedLeaderBoard", isOpenedLeaderBoard);
  prefs_.Write(batch);
}

void Inventory::UpdateBestScore(int currentScore) {
  coins = SaturatingAdd(coins, currentScore);

  struct ModeRecord {
    Mode mode;
    TaskType scoreReached;
    int Inventory::*best;
    TaskType newRecord;
  };
  static constexpr ModeRecord kRecords[] = {
      {Mode::Classic, TaskType::CScoreReached, &Inventory::bestScore, TaskType::CNewRecord},
      {Mode::Rush, TaskType::RScoreReached, &Inventory::bestScoreR, TaskType::RNewRecord},
      {Mode::Move, TaskType::MScoreReached, &Inventory::bestScoreM, TaskType::MNewRecord},
  };
  for (const ModeRecord& r : kRecords) {
    if (r.mode != settings_.mode) continue;
    // Every round's score goes to its mode's board too, so the local board means something.
    Submit(currentScore, LeaderBoardId(static_cast<int>(r.mode)));
    ReportToTasks(r.scoreReached, currentScore);
    if (this->*r.best < currentScore) {
      this->*r.best = currentScore;
      ReportToTasks(r.newRecord, currentScore);
    }
  }
  SaveData();
}

void Inventory::UpdateHighestLevel(int currentLevel) {
  if (highestLevel < currentLevel) highestLevel = currentLevel;
  SaveData();
}

void Inventory::PlayClassicCount() {
  classicModeTimes = SaturatingAdd(classicModeTimes, 1);
  SaveData();
}

void Inventory::CollectReward(int diamonds, int fengHuoLun, int huoJianQiang, int hunTianLing) {
  diamond = SaturatingAdd(diamond, diamonds);
  flash = SaturatingAdd(flash, fengHuoLun);
  hammer = SaturatingAdd(hammer, huoJianQiang);
  sameColor = SaturatingAdd(sameColor, hunTianLing);
  SaveData();
}

void Inventory::BuyFlash() { BuyPack(flash, flashPrice, TaskType::FHLGot); }
void Inventory::BuySameColor() { BuyPack(sameColor, sameColorPrice, TaskType::HTLGot); }
void Inventory::BuyHammer() { BuyPack(hammer, hammerPrice, TaskType::HJQGot); }

void Inventory::BuyPack(int& count, int price, TaskType taskType) {
  constexpr int kPackSize = 3;
  count = SaturatingAdd(count, kPackSize);
  diamond = SaturatingAdd(diamond, -price);
  ReportToTasks(taskType, kPackSize);
  SaveData();
}

void Inventory::UpgrateLeaderBoard() {
  Submit(bestScore, boards_.classic);
  Submit(bestScoreR, boards_.rush);
  Submit(bestScoreM, boards_.move);
}

void Inventory::Submit(int score, const std::string& boardId) {
  if (!games_) return;
  Log* log = log_;
  // Whatever the outcome: a failed submission is not retried.
  games_->ReportScore(score, boardId, [log](bool) {
    if (log) log->Info("Score Reported........!");
  });
}

std::string Inventory::LeaderBoardId(int mode) const {
  switch (mode) {
    case 0: return boards_.classic;
    case 1: return boards_.rush;
    case 2: return boards_.move;
    default: return {};
  }
}

void Inventory::ReportToTasks(TaskType taskType, int value) {
  // Without a task service (tests, or before one is attached) the reports go nowhere.
  if (_taskManager) _taskManager->Achieve(taskType, value);
}

}  // namespace qf
