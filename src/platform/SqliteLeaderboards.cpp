/*
 * Keeps leaderboard scores, the sign-in state and scores waiting for a sign-in in SQLite tables.
 * Open makes whatever tables are lacking, prepares each statement once and reads the sign-in into
 * memory, so asking for it later costs no query. The other methods reuse those statements: bind,
 * step, then reset, so the next call starts with nothing bound. A write counts as done only on
 * SQLITE_DONE; any other result rolls back a transaction left open on the shared connection.
 */
#include "platform/SqliteLeaderboards.h"

#include <vector>

namespace qf {

std::unique_ptr<SqliteLeaderboardStore> SqliteLeaderboardStore::Open(const std::string& path, SqliteStatus& status) {
  auto db = SqliteConnection::Open(path, status);
  if (!db) return nullptr;
  std::vector<std::string> rows;
  // With all three tables present the count is 3 and a start skips the creation and its write
  // lock.
  status = db->Query(
      "SELECT count(*) FROM sqlite_master WHERE name IN ('leaderboard', 'leaderboard_player', 'leaderboard_waiting')",
      rows);
  if (!status.Ok()) return nullptr;
  if (rows.size() != 1 || rows[0] != "3") {
    // Empty tables need no sync of their own: lost to a power cut, they are made again at the
    // next start, and the first synced commit to the file puts them on disk. All in one
    // transaction, so a new store's first start is not a string of syncs. Only in WAL, where an
    // unsynced commit can be lost but never damage what the file held before.
    std::vector<std::string> mode;
    status = db->Query("PRAGMA journal_mode", mode);
    if (!status.Ok()) return nullptr;
    const bool wal = mode.size() == 1 && mode[0] == "wal";
    // The sync level comes before BEGIN because SQLite does not change it inside a transaction. IF
    // NOT EXISTS lets a file with one or two of the tables gain the rest and keep its rows.
    for (const char* sql : {wal ? "PRAGMA synchronous=OFF" : "PRAGMA synchronous=FULL", "BEGIN IMMEDIATE",
                            "CREATE TABLE IF NOT EXISTS leaderboard(board TEXT NOT NULL, score INTEGER NOT NULL, "
                            "date INTEGER NOT NULL)",
                            "CREATE TABLE IF NOT EXISTS leaderboard_player(id INTEGER PRIMARY KEY CHECK (id = 1), "
                            "signed_in INTEGER NOT NULL)",
                            // No key: an index would be a table of the file the preferences do not know.
                            "CREATE TABLE IF NOT EXISTS leaderboard_waiting(board TEXT NOT NULL, score INTEGER NOT NULL, "
                            "date INTEGER NOT NULL)",
                            "COMMIT"}) {
      status = db->Query(sql, rows);
      if (!status.Ok()) {
        db->RollBackIfOpen();
        return nullptr;
      }
    }
  }
  // Runs on both paths and only after COMMIT: it ends the OFF used for creation, so later scores
  // are synced.
  status = db->Query("PRAGMA synchronous=FULL", rows);
  if (!status.Ok()) return nullptr;
  auto store = std::unique_ptr<SqliteLeaderboardStore>(new SqliteLeaderboardStore(std::move(db)));
  status = store->db_->Prepare("INSERT INTO leaderboard(board, score, date) VALUES(?1, ?2, ?3)", store->add_);
  // Each step runs only if the one before succeeded, so status keeps the first failure.
  if (status.Ok())
    status = store->db_->Prepare(
        "SELECT score, date FROM leaderboard WHERE board = ?1 ORDER BY score DESC, date ASC, rowid ASC LIMIT ?2",
        store->best_);
  if (status.Ok())
    status = store->db_->Prepare("INSERT OR REPLACE INTO leaderboard_player(id, signed_in) VALUES(1, ?1)", store->signIn_);
  if (status.Ok())
    status = store->db_->Prepare("INSERT INTO leaderboard_waiting(board, score, date) VALUES(?1, ?2, ?3)",
                                 store->hold_);
  // Each board's last held row is the one it holds.
  if (status.Ok())
    status = store->db_->Prepare(
        "SELECT board, score, date FROM leaderboard_waiting AS w WHERE rowid = "
        "(SELECT max(rowid) FROM leaderboard_waiting WHERE board = w.board) ORDER BY board",
        store->held_);
  if (status.Ok()) status = store->db_->Prepare("DELETE FROM leaderboard_waiting", store->clearHeld_);
  if (!status.Ok()) return nullptr;
  status = store->db_->Query("SELECT signed_in FROM leaderboard_player WHERE id = 1", rows);
  if (!status.Ok()) return nullptr;
  // No row means the sign-in was never stored, which counts as signed out.
  store->signedIn_ = !rows.empty() && rows[0] == "1";
  return store;
}

bool SqliteLeaderboardStore::Add(const std::string& board, std::int64_t score, std::int64_t date) {
  int rc = add_.Bind(1, board);
  if (rc == SQLITE_OK) rc = add_.Bind(2, score);
  if (rc == SQLITE_OK) rc = add_.Bind(3, date);
  if (rc == SQLITE_OK) rc = add_.Step();
  add_.Reset();
  if (rc != SQLITE_DONE) db_->RollBackIfOpen();
  return rc == SQLITE_DONE;
}

std::vector<LeaderboardEntry> SqliteLeaderboardStore::Best(const std::string& board, int count) const {
  std::vector<LeaderboardEntry> out;
  int rc = best_.Bind(1, board);
  // SQLite reads a negative LIMIT as no limit, so -5 becomes -1 and returns every row of the
  // board; 0 returns none.
  if (rc == SQLITE_OK) rc = best_.Bind(2, static_cast<std::int64_t>(count < 0 ? -1 : count));
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = best_.Step();
    if (rc != SQLITE_ROW) break;
    out.push_back({best_.ColumnInt64(0), best_.ColumnInt64(1)});
  }
  best_.Reset();
  return out;
}

void SqliteLeaderboardStore::SetSignedIn(bool signedIn) {
  int rc = signIn_.Bind(1, static_cast<std::int64_t>(signedIn ? 1 : 0));
  if (rc == SQLITE_OK) rc = signIn_.Step();
  signIn_.Reset();
  // The flag follows the file: after a failed write SignedIn still gives the old answer.
  if (rc == SQLITE_DONE) signedIn_ = signedIn;
  else db_->RollBackIfOpen();
}

// Adds a row without replacing the board's earlier one. Holding 50 and then 30 leaves two rows,
// and Held returns 30, the latest rather than the highest.
bool SqliteLeaderboardStore::Hold(const std::string& board, std::int64_t score, std::int64_t date) {
  int rc = hold_.Bind(1, board);
  if (rc == SQLITE_OK) rc = hold_.Bind(2, score);
  if (rc == SQLITE_OK) rc = hold_.Bind(3, date);
  if (rc == SQLITE_OK) rc = hold_.Step();
  hold_.Reset();
  if (rc != SQLITE_DONE) db_->RollBackIfOpen();
  return rc == SQLITE_DONE;
}

std::vector<std::pair<std::string, LeaderboardEntry>> SqliteLeaderboardStore::Held() const {
  std::vector<std::pair<std::string, LeaderboardEntry>> out;
  // There is nothing to bind, so SQLITE_OK just lets the loop take its first step.
  int rc = SQLITE_OK;
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = held_.Step();
    if (rc != SQLITE_ROW) break;
    out.push_back({held_.ColumnText(0), {held_.ColumnInt64(1), held_.ColumnInt64(2)}});
  }
  held_.Reset();
  return out;
}

// Removes superseded rows too, not just those Held returns. An empty table also ends in
// SQLITE_DONE.
void SqliteLeaderboardStore::ClearHeld() {
  const int rc = clearHeld_.Step();
  clearHeld_.Reset();
  if (rc != SQLITE_DONE) db_->RollBackIfOpen();
}

}  // namespace qf
