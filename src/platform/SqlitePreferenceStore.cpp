#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/PathOps.h"
#include "platform/PreferenceStore.h"
#include "platform/SqliteDamagedFile.h"
#include "platform/SqlitePreferenceFile.h"

namespace qf {
namespace {

constexpr const char* kInMemory = "settings are kept in memory for this session only";

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(Log& log, std::unique_ptr<SqlitePreferenceFile> db,
                                             MemoryPreferenceStore values)
    : log_(log), db_(std::move(db)), values_(std::move(values)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::string& path, Log& log,
                                                                   std::int64_t nowLocalTicks) {
  auto make = [&log](SqlitePreferenceFile::OpenResult opened) {
    return std::unique_ptr<SqlitePreferenceStore>(
        new SqlitePreferenceStore(log, std::move(opened.file), std::move(opened.values)));
  };
  auto inMemory = [&make]() { return make(SqlitePreferenceFile::OpenResult{}); };

  const std::string folder = ParentFolder(path);
  if (!folder.empty()) {
    if (const std::string why = MakeFolders(folder); !why.empty()) {
      log.Error(fmt::format("preference store: cannot create folder '{}' ({}); {}", folder, why, kInMemory));
      return inMemory();
    }
  }

  SqlitePreferenceFile::OpenResult opened = SqlitePreferenceFile::Open(path);
  if (opened.file) return make(std::move(opened));
  if (opened.failure == SqlitePreferenceFile::Failure::kUnavailable) {
    log.Error(fmt::format("preference store '{}' cannot be used now ({}); the file is left as it is and {}", path,
                          opened.reason, kInMemory));
    return inMemory();
  }
  if (!PathExists(path)) {
    log.Error(fmt::format("preference store '{}' cannot be created ({}); {}", path, opened.reason, kInMemory));
    return inMemory();
  }

  const MoveAsideResult moved = MoveDamagedFileAside(path, nowLocalTicks);
  if (!moved.ok) {
    log.Error(fmt::format("preference store '{}' is damaged ({}) and could not be moved aside ({}); {}", path,
                          opened.reason, moved.error, kInMemory));
    return inMemory();
  }
  log.Error(fmt::format("preference store '{}' is damaged ({}); moved it aside to '{}' and starting with defaults",
                        path, opened.reason, moved.movedTo));

  SqlitePreferenceFile::OpenResult fresh = SqlitePreferenceFile::Open(path);
  if (fresh.file) return make(std::move(fresh));
  log.Error(fmt::format("preference store '{}': a fresh store could not be created ({}); {}", path, fresh.reason,
                        kInMemory));
  return inMemory();
}

bool SqlitePreferenceStore::HasKey(const std::string& key) const { return values_.HasKey(key); }

int SqlitePreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  return values_.GetString(key, defaultValue);
}

// Memory is updated even when the write fails, so the session carries on with what the player
// did; the log line says the change will not survive a restart. Only the changes that alter
// something go to the file: the game saves whole records after every change, and each sync
// costs a disk flush.
void SqlitePreferenceStore::Write(const PreferenceBatch& batch) {
  std::vector<Entry> changed;
  changed.reserve(batch.changes().size());
  for (const Entry& change : batch.changes()) {
    if (values_.Holds(change)) continue;
    values_.Apply(change);
    // A key set twice in one batch is written once, with its last value.
    auto same = std::find_if(changed.begin(), changed.end(), [&](const Entry& e) { return e.key == change.key; });
    if (same != changed.end()) changed.erase(same);
    changed.push_back(change);
  }
  if (changed.empty()) return;
  if (!db_) {
    // Running in memory: the log said so at the start; the player hears it once, here.
    noticeDue_ = true;
    return;
  }
  for (const Entry& e : changed) unsaved_.erase(e.key);
  const SqliteStatus status = db_->WriteAll(changed);
  if (!status.Ok()) {
    for (const Entry& e : changed) unsaved_.insert(e.key);
    ReportWriteFailure(changed, status.message);
    return;
  }
  RetryUnsaved();
}

// A value whose save failed is held in memory as if saved, so a later save of the same value
// would be skipped and the file would keep the old one for good. Such keys are tried again,
// together, after every write that succeeds; they were reported when they failed.
void SqlitePreferenceStore::RetryUnsaved() {
  if (unsaved_.empty()) return;
  std::vector<Entry> rows;
  for (const std::string& key : unsaved_)
    if (const Entry* e = values_.Find(key)) rows.push_back(*e);
  if (rows.empty() || db_->WriteAll(rows).Ok()) unsaved_.clear();
}

void SqlitePreferenceStore::DeleteKey(const std::string& key) {
  if (!values_.HasKey(key)) return;
  values_.DeleteKey(key);
  if (!db_) {
    noticeDue_ = true;
    return;
  }
  const SqliteStatus status = db_->Erase(key);
  if (!status.Ok()) ReportWriteFailure({Entry{key, true, 0, {}}}, status.message);
}

std::vector<PreferenceStore::Entry> SqlitePreferenceStore::All() const { return values_.All(); }

bool SqlitePreferenceStore::TakeSaveFailureNotice() {
  if (!noticeDue_ || noticeGiven_) return false;
  noticeGiven_ = true;
  return true;
}

void SqlitePreferenceStore::ReportWriteFailure(const std::vector<Entry>& changes, const std::string& reason) {
  noticeDue_ = true;
  // The values themselves are never logged: strings can hold personal data.
  if (changes.size() == 1) {
    log_.Error(fmt::format("preference store: could not save key '{}' ({}); the change is kept for this session only",
                           changes.front().key, reason));
    return;
  }
  std::string keys;
  for (const Entry& e : changes) keys += (keys.empty() ? "'" : ", '") + e.key + "'";
  log_.Error(fmt::format("preference store: could not save keys {} ({}); none of them was saved, the changes are "
                         "kept for this session only",
                         keys, reason));
}

}  // namespace qf
