#pragma once
// Owns one SQLite connection and its prepared statements. Failures come back as values that
// carry SQLite's code and message, so the caller decides what a failure means: a locked file
// is not a damaged one.
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qf {

struct SqliteStatus {
  int code = SQLITE_OK;  // primary result code (extended bits stripped)
  std::string message;
  bool Ok() const { return code == SQLITE_OK; }
};

class SqliteStatement {
 public:
  SqliteStatement() = default;
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters are numbered from 1, as in "?1". Text is bound with its length, so embedded
  // NUL bytes survive.
  int Bind(int index, const std::string& text);
  int Bind(int index, std::int64_t value);
  int BindNull(int index);
  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ready for the next use, with no parameters left bound.
  void Reset();

  int ColumnType(int column) const;
  std::int64_t ColumnInt64(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

class SqliteConnection {
 public:
  // Read-write, creating the file if missing. Null with `status` set on failure.
  static std::unique_ptr<SqliteConnection> Open(const std::string& path, SqliteStatus& status);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  SqliteStatus Prepare(const char* sql, SqliteStatement& out);
  // Runs fixed SQL text (no outside input) to the end and collects the first column of every
  // row as text; pragmas answer this way.
  SqliteStatus Query(const char* sql, std::vector<std::string>& firstColumn);
  // Status for a result code returned by a call on this connection.
  SqliteStatus StatusOf(int resultCode) const;
  // After a failed statement SQLite may leave a transaction open; close it so the next
  // statement starts clean.
  void RollBackIfOpen();
  // True when SQLite opened the main file read-only although read-write was asked for.
  bool IsReadOnly() const;

 private:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  sqlite3* db_;
};

}  // namespace qf
