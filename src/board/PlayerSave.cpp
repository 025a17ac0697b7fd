// The stored round: a board at rest, written together with everything its turn spent and
// earned, in one transaction, at every end of turn. A process killed at any moment therefore
// resumes at the last end of turn, with the props, diamonds and coins of exactly that board.
#include <algorithm>

#include "board/Player.h"
#include "board/PowerPool.h"
#include "board/SaveProcess.h"
#include "data/MasterManager.h"
#include "data/RegistryCalls.h"

namespace qf {

void Player::OpenTurn() {
  turnOpen_ = true;
  if (Inventory* inv = MasterManager::Inventory()) inv->HoldWrites();
}

bool Player::AtRest() const { return !turnOpen_ && !IsBusy(); }

SaveProcess Player::RecordAtRest() const {
  SaveProcess record;
  // An ended round has nothing to resume. One without a point yet is kept all the same: what a
  // prop took from a fresh board is stored with the prop's count.
  if (isGameOver || mapdict.empty()) return record;
  record.totalscore = totalscore;
  record.baselevelscore = baselevelscore;
  record.comboCount = comboCount;
  record.level = level;
  record.hasMapdict = true;
  record.mapdict = mapdict;
  record.power = powerPool ? powerPool->power : 0;
  record.hasNexrow = !nexrow.empty();
  record.nexrow = nexrow;
  record.gameOverCount = gameOverCount;
  record.paidScore = std::min(paidScore, totalscore);
  return record;
}

bool Player::CommitTurn() {
  turnOpen_ = false;
  PreferenceBatch batch;
  if (Inventory* inv = MasterManager::Inventory()) inv->ReleaseInto(batch);
  Settings* settings = MasterManager::Settings();
  if (!settings) return false;
  // Only Classic keeps a round; Rush and Move store what their turns spent and earned.
  if (settings->mode != Mode::Classic) {
    settings->Write(batch);
    return false;
  }
  const SaveProcess record = RecordAtRest();
  settings->SaveProgress(record, batch);
  return record.HoldsRound();
}

bool Player::StoreAtRest() { return CommitTurn(); }

void Player::saveProcessData() { CommitTurn(); }

void Player::PayRoundEnd() {
  Inventory* inv = MasterManager::Inventory();
  if (!inv) return;
  // A revived round pays at each of its ends, but each point only once.
  const int unpaid = std::max(0, totalscore - std::clamp(paidScore, 0, std::max(totalscore, 0)));
  inv->UpdateBestScore(totalscore, unpaid);
  paidScore = std::max(paidScore, totalscore);
}

}  // namespace qf
