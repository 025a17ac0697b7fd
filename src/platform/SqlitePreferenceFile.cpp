#include "platform/SqlitePreferenceFile.h"

#include <fmt/format.h>

#include <limits>
#include <utility>
#include <vector>

namespace qf {
namespace {

// Stored in the kind column.
constexpr std::int64_t kIntKind = 0;
constexpr std::int64_t kStringKind = 1;

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, sval TEXT)";
// PRAGMA table_info of the table above, one "name type notnull pk" per column.
constexpr const char* kExpectedLayout = "key TEXT 1 1|kind INTEGER 1 0|ival INTEGER 0 0|sval TEXT 0 0|";

SqlitePreferenceFile::Failure Classify(int code) {
  switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
      return SqlitePreferenceFile::Failure::kUnavailable;
    default:
      return SqlitePreferenceFile::Failure::kDamaged;
  }
}

SqlitePreferenceFile::OpenResult Failed(const SqliteStatus& status) {
  SqlitePreferenceFile::OpenResult result;
  result.failure = Classify(status.code);
  result.reason = status.message;
  return result;
}

SqlitePreferenceFile::OpenResult Damaged(std::string reason) {
  SqlitePreferenceFile::OpenResult result;
  result.failure = SqlitePreferenceFile::Failure::kDamaged;
  result.reason = std::move(reason);
  return result;
}

SqliteStatus ReadLayout(SqliteConnection& db, std::string& layout) {
  layout.clear();
  SqliteStatement info;
  SqliteStatus status = db.Prepare("PRAGMA table_info(prefs)", info);
  if (!status.Ok()) return status;
  int rc = SQLITE_OK;
  while ((rc = info.Step()) == SQLITE_ROW) {
    layout += fmt::format("{} {} {} {}|", info.ColumnText(1), info.ColumnText(2), info.ColumnInt64(3),
                          info.ColumnInt64(5));
  }
  return db.StatusOf(rc == SQLITE_DONE ? SQLITE_OK : rc);
}

// Rows are checked as strictly as the layout: a value the game could not have written means
// the file is not what it claims to be. On a bad row, `badRow` says why.
SqliteStatus LoadRows(SqliteConnection& db, MemoryPreferenceStore& values, std::string& badRow) {
  SqliteStatement select;
  SqliteStatus status = db.Prepare("SELECT key, kind, ival, sval FROM prefs", select);
  if (!status.Ok()) return status;
  int rc = SQLITE_OK;
  while ((rc = select.Step()) == SQLITE_ROW) {
    if (select.ColumnType(0) != SQLITE_TEXT || select.ColumnType(1) != SQLITE_INTEGER) {
      badRow = "a row without a text key and an integer kind";
      return SqliteStatus{};
    }
    const std::string key = select.ColumnText(0);
    const std::int64_t kind = select.ColumnInt64(1);
    if (kind == kIntKind) {
      const std::int64_t value = select.ColumnInt64(2);
      if (select.ColumnType(2) != SQLITE_INTEGER || value < std::numeric_limits<int>::min() ||
          value > std::numeric_limits<int>::max()) {
        badRow = fmt::format("key '{}' holds no 32-bit integer", key);
        return SqliteStatus{};
      }
      values.SetInt(key, static_cast<int>(value));
    } else if (kind == kStringKind) {
      if (select.ColumnType(3) != SQLITE_TEXT) {
        badRow = fmt::format("key '{}' holds no text", key);
        return SqliteStatus{};
      }
      values.SetString(key, select.ColumnText(3));
    } else {
      badRow = fmt::format("key '{}' has unknown kind {}", key, kind);
      return SqliteStatus{};
    }
  }
  return db.StatusOf(rc == SQLITE_DONE ? SQLITE_OK : rc);
}

// A row under a key the game never uses, written and taken back in one transaction: it reaches
// the journal, so a journal that cannot be written shows here, and leaves the file as it was.
SqliteStatus ProbeWrite(SqliteConnection& db) {
  if (db.IsReadOnly()) return SqliteStatus{SQLITE_READONLY, "SQLite opened the file read-only"};
  std::vector<std::string> rows;
  SqliteStatus status = db.Query("BEGIN IMMEDIATE", rows);
  if (!status.Ok()) return status;
  status = db.Query("INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES(' write check', 0, 0, NULL)", rows);
  db.RollBackIfOpen();
  return status;
}

}  // namespace

SqlitePreferenceFile::OpenResult SqlitePreferenceFile::Open(const std::string& path) {
  SqliteStatus status;
  std::unique_ptr<SqliteConnection> db = SqliteConnection::Open(path, status);
  if (!db) return Failed(status);

  std::vector<std::string> rows;
  // The full check, not quick_check: only it compares the key index with the table, and a
  // damaged index makes an INSERT OR REPLACE delete whichever row the index wrongly points to.
  status = db->Query("PRAGMA integrity_check", rows);
  if (!status.Ok()) return Failed(status);
  if (rows.size() != 1 || rows[0] != "ok") {
    return Damaged("integrity check failed: " + (rows.empty() ? std::string("no answer") : rows[0]));
  }

  std::string layout;
  status = ReadLayout(*db, layout);
  if (!status.Ok()) return Failed(status);
  if (layout.empty()) {
    status = db->Query("SELECT count(*) FROM sqlite_master WHERE name NOT LIKE 'leaderboard%'", rows);
    if (!status.Ok()) return Failed(status);
    if (rows.size() != 1 || rows[0] != "0") return Damaged("the database holds other tables, not preferences");
  } else if (layout != kExpectedLayout) {
    return Damaged("the prefs table has an unexpected layout");
  }
  OpenResult result;
  std::string badRow;
  if (!layout.empty()) {
    status = LoadRows(*db, result.values, badRow);
    if (!status.Ok()) return Failed(status);
    if (!badRow.empty()) return Damaged(badRow);
  }

  // WAL with a full sync: a commit is on disk when it returns, and a process killed half-way
  // through a write leaves the last commit intact. fullfsync only matters on Apple systems,
  // where a plain fsync stops at the drive's cache.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", "PRAGMA fullfsync=ON"}) {
    status = db->Query(pragma, rows);
    if (!status.Ok()) return Failed(status);
  }
  if (layout.empty()) {
    // A single statement is its own transaction: the table exists completely or not at all.
    status = db->Query(kCreateTable, rows);
    if (!status.Ok()) return Failed(status);
  }

  // SQLite opens some files read-only without a word (a write version it does not know in the
  // header, a read-only file, a folder where its journal cannot be made); every later write
  // would then fail. A write that is rolled back proves the store can keep what it is given.
  status = ProbeWrite(*db);
  if (!status.Ok()) return Failed(status);

  auto file = std::unique_ptr<SqlitePreferenceFile>(new SqlitePreferenceFile(std::move(db)));
  status = file->db_->Prepare("INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4)",
                              file->upsert_);
  if (!status.Ok()) return Failed(status);
  status = file->db_->Prepare("DELETE FROM prefs WHERE key = ?1", file->erase_);
  if (!status.Ok()) return Failed(status);
  // IMMEDIATE takes the write lock at once, so a batch never fails half-way for want of it.
  status = file->db_->Prepare("BEGIN IMMEDIATE", file->begin_);
  if (!status.Ok()) return Failed(status);
  status = file->db_->Prepare("COMMIT", file->commit_);
  if (!status.Ok()) return Failed(status);
  result.file = std::move(file);
  return result;
}

SqliteStatus SqlitePreferenceFile::Upsert(const PreferenceEntry& row) {
  int rc = upsert_.Bind(1, row.key);
  if (rc == SQLITE_OK) rc = upsert_.Bind(2, row.isInt ? kIntKind : kStringKind);
  if (row.isInt) {
    if (rc == SQLITE_OK) rc = upsert_.Bind(3, static_cast<std::int64_t>(row.intValue));
    if (rc == SQLITE_OK) rc = upsert_.BindNull(4);
  } else {
    if (rc == SQLITE_OK) rc = upsert_.BindNull(3);
    if (rc == SQLITE_OK) rc = upsert_.Bind(4, row.stringValue);
  }
  return Run(upsert_, rc);
}

SqliteStatus SqlitePreferenceFile::WriteAll(const std::vector<PreferenceEntry>& rows) {
  // A single statement is a transaction of its own; more need one around them, which also
  // makes the whole group cost one sync instead of one each.
  if (rows.size() == 1) return Upsert(rows.front());
  SqliteStatus status = Run(begin_, SQLITE_OK);
  if (!status.Ok()) return status;
  for (const PreferenceEntry& row : rows) {
    status = Upsert(row);
    if (!status.Ok()) return status;  // Run has rolled the transaction back
  }
  return Run(commit_, SQLITE_OK);
}

SqliteStatus SqlitePreferenceFile::Erase(const std::string& key) { return Run(erase_, erase_.Bind(1, key)); }

SqliteStatus SqlitePreferenceFile::Run(SqliteStatement& statement, int bindResult) {
  // In autocommit mode the statement is one transaction, committed and synced by the time
  // Step returns.
  const int rc = bindResult == SQLITE_OK ? statement.Step() : bindResult;
  const SqliteStatus status = db_->StatusOf(rc == SQLITE_DONE ? SQLITE_OK : rc);
  statement.Reset();
  // Whatever part of a batch went before is undone with it.
  if (!status.Ok()) db_->RollBackIfOpen();
  return status;
}

}  // namespace qf
