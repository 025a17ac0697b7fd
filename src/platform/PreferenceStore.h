#pragma once
// The game's saved state lives here: integers and strings under keys. The game writes each
// change the moment it happens and never on exit, so a store must make every Set durable
// before it returns.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace qf {

// One stored value: an int or a string under a key.
struct PreferenceEntry {
  std::string key;
  bool isInt;
  int intValue;
  std::string stringValue;
};

// Changes that belong together (a player's whole inventory, all the settings switches): a store
// writes them as one, so a failure or a crash half-way never leaves some of them saved and some
// not. A key set twice keeps the later value.
class PreferenceBatch {
 public:
  void SetInt(std::string key, int value) { changes_.push_back(PreferenceEntry{std::move(key), true, value, {}}); }
  void SetBool(std::string key, bool value) { SetInt(std::move(key), value ? 1 : 0); }
  void SetString(std::string key, std::string value) {
    changes_.push_back(PreferenceEntry{std::move(key), false, 0, std::move(value)});
  }
  const std::vector<PreferenceEntry>& changes() const { return changes_; }
  bool empty() const { return changes_.empty(); }

 private:
  std::vector<PreferenceEntry> changes_;
};

// Key-value store of integers and strings. A key holds one kind at a time (setting an int under a
// key that held a string replaces it). Every Set* and Write is durable when it returns; setting
// the value a key already holds writes nothing.
class PreferenceStore {
 public:
  using Entry = PreferenceEntry;
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // A string value or an absent key reads as the default.
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  // An int value or an absent key reads as the default.
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  // Every change of the batch or, if the store cannot save them, none of them.
  virtual void Write(const PreferenceBatch& batch) = 0;
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  virtual void DeleteKey(const std::string& key) = 0;
  // Whole store in key order; used by the headless driver's "prefs" command.
  virtual std::vector<Entry> All() const = 0;
  // True once per run, on the first call after a change could not be kept for the next start:
  // the game then tells the player. A store that cannot fail always answers false.
  virtual bool TakeSaveFailureNotice() { return false; }
  // bools: stored as 1 / 0; any non-zero reads as true.
  bool GetBool(const std::string& key, bool defaultValue) const { return GetInt(key, defaultValue ? 1 : 0) != 0; }
  void SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
};

// Lives only as long as the object: tests, and the fallback when no file can be used.
class MemoryPreferenceStore final : public PreferenceStore {
 public:
  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  void Write(const PreferenceBatch& batch) override;
  void DeleteKey(const std::string& key) override;
  std::vector<Entry> All() const override;

  // True when the key already holds exactly this kind and value.
  bool Holds(const Entry& entry) const;
  const Entry* Find(const std::string& key) const;
  void Apply(const Entry& entry);

 private:
  // std::string orders by unsigned bytes, so UTF-8 keys come out in code point order,
  // the same order SQLite's BINARY collation gives.
  std::map<std::string, Entry> entries_;
};

class SqlitePreferenceFile;

// One SQLite file, owned by this process. Reads come from a copy loaded on open; every Write
// (a Set is a Write of one change) and DeleteKey that changes something is one committed
// transaction with a full sync before it returns; one that changes nothing touches no file.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens (creating if needed) the store at `path`, creating its folder if missing. A file that
  // cannot be opened, is not a database, fails `PRAGMA integrity_check`, has a wrong schema or
  // cannot be written (SQLite opened it read-only: a header it may only read, a read-only file
  // or folder; found by a write that is rolled back) is
  // moved aside to "<path>.damaged-YYYYMMDD-HHMMSS" (-1, -2 ... if taken), one error line goes
  // to `log`, and a fresh store is created at `path`. If even that fails, the store keeps its
  // values in memory (one more error line) so the game always starts. A file locked by another
  // process is left where it is and the store runs in memory. `nowLocalTicks` is local
  // wall-clock time in 100 ns units since 0001-01-01 00:00:00, used only for the dated name.
  // `log` must outlive the store: write failures are reported there later.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::string& path, Log& log, std::int64_t nowLocalTicks);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  bool HasKey(const std::string& key) const override;
  int GetInt(const std::string& key, int defaultValue) const override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;
  // A failed write (disk full, I/O error) logs one error line naming the keys, never the
  // values, and leaves the file as it was before the whole batch; the new values stay readable
  // for the rest of the session.
  void Write(const PreferenceBatch& batch) override;
  void DeleteKey(const std::string& key) override;
  std::vector<Entry> All() const override;
  // After a failed write or, running in memory, the first change; once per run.
  bool TakeSaveFailureNotice() override;

  // False when Open could not use the file and values last only for this run.
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  SqlitePreferenceStore(Log& log, std::unique_ptr<SqlitePreferenceFile> db, MemoryPreferenceStore values);
  void ReportWriteFailure(const std::vector<Entry>& changes, const std::string& reason);
  void RetryUnsaved();

  Log& log_;
  std::unique_ptr<SqlitePreferenceFile> db_;
  MemoryPreferenceStore values_;
  // Keys whose last save failed: the file holds an older value (or none) than memory does.
  std::set<std::string> unsaved_;
  bool noticeDue_ = false;
  bool noticeGiven_ = false;
};

// The folder for the desktop: $XDG_DATA_HOME or ~/.local/share, + "/Quillfall"; created if missing.
// Only absolute folders count: a relative XDG_DATA_HOME or HOME is passed over, and without a
// usable HOME the account's home directory from the password database is used.
// (The desktop front end may pass SDL's pref path instead; this is the fallback.) A folder that
// cannot be created is still returned: SqlitePreferenceStore::Open reports it and runs in memory.
std::string DefaultPreferencePath();

}  // namespace qf
