#pragma once
// The file side of SqlitePreferenceStore: opening and checking one SQLite file, loading its
// rows, and writing each group of changes as one fully synced transaction.
#include <memory>
#include <string>
#include <vector>

#include "platform/PreferenceStore.h"
#include "platform/SqliteConnection.h"

namespace qf {

class SqlitePreferenceFile {
 public:
  enum class Failure {
    kNone,
    // The file says nothing about its own health (locked by another process, disk full, out
    // of memory); moving it aside would hide a good store from the player.
    kUnavailable,
    // Cannot be opened, is not a database, fails the integrity check or is not laid out as a
    // preference store.
    kDamaged,
  };
  struct OpenResult {
    std::unique_ptr<SqlitePreferenceFile> file;  // null on failure
    MemoryPreferenceStore values;                // the file's rows, on success
    Failure failure = Failure::kNone;
    std::string reason;                          // on failure; names no stored value
  };
  // Checks the file before anything is written to it, so a damaged file is moved aside as it
  // was found. A file with no tables at all (new, or created by a run that died before its
  // first commit) gets the table.
  static OpenResult Open(const std::string& path);

  // All rows or, on any failure, none: the file keeps what it held before.
  SqliteStatus WriteAll(const std::vector<PreferenceEntry>& rows);
  // The same for the defaults a start-up writes, which the next start would write again: on a
  // file this process created, they and the creation stay unsynced until the next write or
  // erase, which syncs everything before it returns. On any other file, WriteAll.
  SqliteStatus WriteDefaults(const std::vector<PreferenceEntry>& rows);
  SqliteStatus Erase(const std::string& key);

 private:
  explicit SqlitePreferenceFile(std::unique_ptr<SqliteConnection> db) : db_(std::move(db)) {}
  SqliteStatus Upsert(const PreferenceEntry& row);
  SqliteStatus Commit(const std::vector<PreferenceEntry>& rows);
  SqliteStatus Run(SqliteStatement& statement, int bindResult);
  // After a successful write to a file this process created: makes the creation durable too.
  SqliteStatus SyncCreation(SqliteStatus written);

  // Declared first so the statements are finalized before the connection closes.
  std::unique_ptr<SqliteConnection> db_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  // Laid out by Open and not yet synced: the first write syncs it with its rows.
  bool creationUnsynced_ = false;
};

}  // namespace qf
