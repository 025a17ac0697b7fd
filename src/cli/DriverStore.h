#pragma once
// The driver's preference store: what the running app reads and writes, and behind it what a
// file would hold for the next start. Writes can be made to fail, as a file's can (a full disk,
// a store taken away), so scenario tests see what the player sees. Not for use outside src/cli.
#include <set>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"

namespace qf {

class DriverStore final : public PreferenceStore {
 public:
  bool HasKey(const std::string& key) const override { return live_.HasKey(key); }
  int GetInt(const std::string& key, int defaultValue) const override { return live_.GetInt(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) const override {
    return live_.GetString(key, defaultValue);
  }
  // As the file store: the running app keeps every change; while writes fail the stored side
  // keeps its old values, and the first write that works again also stores what was missed.
  void Write(const PreferenceBatch& batch) override;
  void DeleteKey(const std::string& key) override;
  // What is stored: what the next start would load.
  std::vector<Entry> All() const override { return stored_.All(); }
  bool TakeSaveFailureNotice() override;

  void SetFailing(bool failing) { failing_ = failing; }
  // A new process: it reads what is stored, and has told the player nothing yet.
  void Reload();

 private:
  void CatchUp();

  MemoryPreferenceStore live_;
  MemoryPreferenceStore stored_;
  std::set<std::string> unsaved_;  // keys whose stored value is behind the live one
  bool failing_ = false;
  bool noticeDue_ = false;
  bool noticeGiven_ = false;
};

}  // namespace qf
