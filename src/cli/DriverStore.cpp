/*
 * Applies each change to a live copy at once and to a stored copy only while writes work,
 * remembering the keys missed in between.
 */
#include "cli/DriverStore.h"

namespace qf {

void DriverStore::Write(const PreferenceBatch& batch) {
  bool changes = false;
  for (const Entry& e : batch.changes()) changes = changes || !live_.Holds(e);
  if (!changes) return;  // as every store: the same values write nothing
  live_.Write(batch);
  if (failing_) {
    for (const Entry& e : batch.changes()) unsaved_.insert(e.key);
    noticeDue_ = true;
    return;
  }
  stored_.Write(batch);
  CatchUp();
}

void DriverStore::DeleteKey(const std::string& key) {
  if (!live_.HasKey(key)) return;
  live_.DeleteKey(key);
  if (failing_) {
    unsaved_.insert(key);
    noticeDue_ = true;
    return;
  }
  stored_.DeleteKey(key);
  CatchUp();
}

void DriverStore::CatchUp() {
  // The live side decides: a key it still holds is copied with its latest value, one it has lost
  // is deleted.
  for (const std::string& key : unsaved_) {
    if (const Entry* e = live_.Find(key))
      stored_.Apply(*e);
    else
      stored_.DeleteKey(key);
  }
  unsaved_.clear();
}

bool DriverStore::TakeSaveFailureNotice() {
  // However many writes fail, this gives true once until the next Reload.
  if (!noticeDue_ || noticeGiven_) return false;
  noticeGiven_ = true;
  return true;
}

void DriverStore::Reload() {
  live_ = stored_;
  unsaved_.clear();
  noticeDue_ = false;
  noticeGiven_ = false;
}

}  // namespace qf
