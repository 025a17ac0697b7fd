#pragma once
// The game's saved state lives here: integers and strings under keys. The game writes each
// change the moment it happens and never on exit, so a store must make every Set durable
// before it returns.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace qf {

// Key-value store of integers and strings. A key holds one kind at a time (setting an int under a
// key that held a string replaces it). Every Set* is durable when it returns.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;
  virtual bool HasKey(const std::string& key) const = 0;
  // A string value or an absent key reads as the default.
  virtual int GetInt(const std::string& key, int defaultValue) const = 0;
  // An int value or an absent key reads as the default.
  virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  // Whole store in key order; used by the headless driver's "prefs" command.
  struct Entry {
    std::string key;
    bool isInt;
    int intValue;
    std::string stringValue;
  };
  virtual std::vector<Entry> All() const = 0;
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
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  std::vector<Entry> All() const override;

 private:
  // std::string orders by unsigned bytes, so UTF-8 keys come out in code point order,
  // the same order SQLite's BINARY collation gives.
  std::map<std::string, Entry> entries_;
};

class SqlitePreferenceFile;

// One SQLite file, owned by this process. Reads come from a copy loaded on open; every Set
// and DeleteKey is its own committed transaction with a full sync before it returns.
class SqlitePreferenceStore final : public PreferenceStore {
 public:
  // Opens (creating if needed) the store at `path`, creating its folder if missing. A file that
  // cannot be opened, is not a database, fails `PRAGMA integrity_check` or has a wrong schema is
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
  // A failed write (disk full, I/O error) logs one error line naming the key, never the value;
  // the new value stays readable for the rest of the session.
  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  std::vector<Entry> All() const override;

  // False when Open could not use the file and values last only for this run.
  bool IsPersistent() const { return db_ != nullptr; }

 private:
  SqlitePreferenceStore(Log& log, std::unique_ptr<SqlitePreferenceFile> db, MemoryPreferenceStore values);
  void ReportWriteFailure(const std::string& key, const std::string& reason);

  Log& log_;
  std::unique_ptr<SqlitePreferenceFile> db_;
  MemoryPreferenceStore values_;
};

// The folder for the desktop: $XDG_DATA_HOME or ~/.local/share, + "/Quillfall"; created if missing.
// Only absolute folders count: a relative XDG_DATA_HOME or HOME is passed over, and without a
// usable HOME the account's home directory from the password database is used.
// (The desktop front end may pass SDL's pref path instead; this is the fallback.) A folder that
// cannot be created is still returned: SqlitePreferenceStore::Open reports it and runs in memory.
std::string DefaultPreferencePath();

}  // namespace qf
