#include "platform/SqliteConnection.h"

#include <utility>

namespace qf {

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

int SqliteStatement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT: SQLite copies the bytes, so the caller's string may go away.
  return sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

int SqliteStatement::Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }

int SqliteStatement::BindNull(int index) { return sqlite3_bind_null(statement_, index); }

int SqliteStatement::Step() { return sqlite3_step(statement_) & 0xff; }

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::ColumnInt64(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::ColumnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // Bytes must be asked for after the text, which may convert the value.
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const std::string& path, SqliteStatus& status) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    status = SqliteStatus{rc & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
    sqlite3_close(db);
    return nullptr;
  }
  status = SqliteStatus{};
  return std::unique_ptr<SqliteConnection>(new SqliteConnection(db));
}

SqliteConnection::~SqliteConnection() {
  // Statements are owned by their holders, which are destroyed first; close_v2 still defers
  // the close safely if one is left.
  sqlite3_close_v2(db_);
}

SqliteStatus SqliteConnection::Prepare(const char* sql, SqliteStatement& out) {
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr);
  out = SqliteStatement(statement);
  return StatusOf(rc);
}

SqliteStatus SqliteConnection::Query(const char* sql, std::vector<std::string>& firstColumn) {
  firstColumn.clear();
  SqliteStatement statement;
  SqliteStatus status = Prepare(sql, statement);
  if (!status.Ok()) return status;
  int rc = SQLITE_OK;
  while ((rc = statement.Step()) == SQLITE_ROW) firstColumn.push_back(statement.ColumnText(0));
  return StatusOf(rc == SQLITE_DONE ? SQLITE_OK : rc);
}

SqliteStatus SqliteConnection::StatusOf(int resultCode) const {
  const int code = resultCode & 0xff;
  if (code == SQLITE_OK) return SqliteStatus{};
  // The connection's message belongs to its latest failure; fall back to the generic text
  // when that was a different one.
  if ((sqlite3_errcode(db_) & 0xff) == code) return SqliteStatus{code, sqlite3_errmsg(db_)};
  return SqliteStatus{code, sqlite3_errstr(code)};
}

void SqliteConnection::RollBackIfOpen() {
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

}  // namespace qf
