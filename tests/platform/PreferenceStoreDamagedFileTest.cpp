// A store that cannot be read must never stop the game: it is moved aside under a dated name,
// reported once, and a fresh store takes its place.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"
#include "platform/SqliteDamagedFile.h"

namespace qf {
namespace {

using test::kLeapDayStamp;
using test::kLeapDayTicks;

// Builds a database the way another program (or an older, broken build) might have.
void MakeDatabase(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

std::string RandomBytes(std::size_t count, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(count, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

constexpr const char* kStoreTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, sval TEXT);";

struct DamageCase {
  const char* name;
  void (*make)(const std::string& path);
};

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// A table laid out like ours holding one row the game could not have written.
void MakeStoreWithRow(const std::string& path, const std::string& values) {
  MakeDatabase(path, std::string(kStoreTable) + "INSERT INTO prefs VALUES(" + values + ");");
}

void MakeStoreWithCorruptPage(const std::string& path) {
  // Enough rows for several pages, then one page in the middle overwritten.
  std::string sql = std::string(kStoreTable) + "BEGIN;";
  for (int i = 0; i < 400; ++i) {
    sql += "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 1, NULL, '" + std::string(60, 'v') + "');";
  }
  MakeDatabase(path, sql + "COMMIT;");
  std::string bytes = test::ReadBytes(path);
  ASSERT_GT(bytes.size(), 4u * 4096u);
  bytes.replace(2 * 4096, 4096, RandomBytes(4096, 11));
  test::WriteBytes(path, bytes);
}

// The key index names a key the table does not hold, for the row of another: a check that
// skips the index passes it, and a write of that key would replace the other row.
void MakeStoreWithIndexNamingAnotherKey(const std::string& path) {
  MakeStoreWithRow(path, "'language', 0, 40, NULL");
  std::string bytes = test::ReadBytes(path);
  const auto inTable = bytes.find("language");
  const auto inIndex = bytes.rfind("language");
  ASSERT_NE(inTable, inIndex) << "the key must stand in the table and in its index";
  bytes.replace(inIndex, 8, "languagf");
  test::WriteBytes(path, bytes);
}

const DamageCase kDamageCases[] = {
    {"RandomBytes", [](const std::string& path) { test::WriteBytes(path, RandomBytes(5000, 7)); }},
    {"TextFile", [](const std::string& path) { test::WriteBytes(path, "coins=500\nname=Ada\n"); }},
    {"ValidHeaderThenJunk",
     [](const std::string& path) {
       test::WriteBytes(path, std::string("SQLite format 3\0", 16) + RandomBytes(8000, 3));
     }},
    {"OtherProgramsTables",
     [](const std::string& path) { MakeDatabase(path, "CREATE TABLE scores(x); INSERT INTO scores VALUES(1);"); }},
    {"PrefsTableWithOtherColumns",
     [](const std::string& path) {
       MakeDatabase(path, "CREATE TABLE prefs(key TEXT, value TEXT); INSERT INTO prefs VALUES('a', 'b');");
     }},
    {"UnknownKind", [](const std::string& path) { MakeStoreWithRow(path, "'a', 7, 1, NULL"); }},
    {"IntBeyond32Bits", [](const std::string& path) { MakeStoreWithRow(path, "'a', 0, 4294967296, NULL"); }},
    {"IntKindHoldingText", [](const std::string& path) { MakeStoreWithRow(path, "'a', 0, 'ten', NULL"); }},
    {"StringKindHoldingBlob", [](const std::string& path) { MakeStoreWithRow(path, "'a', 1, NULL, x'00ff'"); }},
    {"CorruptPage", MakeStoreWithCorruptPage},
    {"IndexNamingAnotherKey", MakeStoreWithIndexNamingAnotherKey},
};

class PreferenceStoreDamagedFile : public ::testing::TestWithParam<DamageCase> {
 protected:
  test::ScratchFolder folder_;
  std::string path_ = folder_.File("prefs.sqlite");
};

TEST_P(PreferenceStoreDamagedFile, IsMovedAsideOnceAndAFreshStoreTakesItsPlace) {
  GetParam().make(path_);
  ASSERT_FALSE(HasFatalFailure());
  const std::string original = test::ReadBytes(path_);
  const std::string movedTo = path_ + ".damaged-" + kLeapDayStamp;

  Log log;
  auto store = SqlitePreferenceStore::Open(path_, log, kLeapDayTicks);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Lines()[0].error);
  EXPECT_NE(log.Lines()[0].text.find(movedTo), std::string::npos) << log.Lines()[0].text;
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_TRUE(store->All().empty());
  EXPECT_TRUE(test::ReadBytes(movedTo) == original) << "the damaged file must be kept exactly as it was";

  store->SetInt("coins", 12);
  store.reset();
  Log reopenLog;
  store = SqlitePreferenceStore::Open(path_, reopenLog, kLeapDayTicks);
  EXPECT_TRUE(reopenLog.Lines().empty());
  EXPECT_EQ(store->GetInt("coins", 0), 12);
  store.reset();
  EXPECT_EQ(folder_.Names(), (std::vector<std::string>{"prefs.sqlite", "prefs.sqlite.damaged-" + std::string(kLeapDayStamp)}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferenceStoreDamagedFile, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStoreDamagedName, TakesTheFirstFreeNumberedName) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  const std::string base = path + ".damaged-" + kLeapDayStamp;
  test::WriteBytes(base, "older damage");
  test::WriteBytes(base + "-1", "older damage 1");
  test::WriteBytes(path, "not a database at all, just text");

  Log log;
  auto store = SqlitePreferenceStore::Open(path, log, kLeapDayTicks);
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(test::ReadBytes(base), "older damage");
  EXPECT_EQ(test::ReadBytes(base + "-1"), "older damage 1");
  EXPECT_EQ(test::ReadBytes(base + "-2"), "not a database at all, just text");
}

// The rename itself refuses a taken name, so a file that turns up there after any look for a
// free name still survives: the kinds of thing that can stand under a name, each left intact.
TEST(PreferenceStoreDamagedName, RenameNeverReplacesWhatStandsUnderTheName) {
  test::ScratchFolder folder;
  const std::string from = folder.File("prefs.sqlite");
  const std::string file = folder.File("taken-file");
  const std::string dir = folder.File("taken-dir");
  const std::string link = folder.File("taken-dangling-link");
  test::WriteBytes(from, "damaged");
  test::WriteBytes(file, "another file");
  std::filesystem::create_directory(dir);
  std::filesystem::create_symlink(folder.File("nowhere"), link);

  for (const std::string& to : {file, dir, link}) {
    SCOPED_TRACE(to);
    EXPECT_EQ(RenameWithoutReplacing(from, to), RenameResult::kTaken);
    EXPECT_EQ(test::ReadBytes(from), "damaged");
  }
  EXPECT_EQ(test::ReadBytes(file), "another file");
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  EXPECT_TRUE(std::filesystem::is_symlink(link));

  const std::string free = folder.File("free");
  EXPECT_EQ(RenameWithoutReplacing(from, free), RenameResult::kDone);
  EXPECT_EQ(test::ReadBytes(free), "damaged");
  EXPECT_FALSE(std::filesystem::exists(from));
  EXPECT_EQ(RenameWithoutReplacing(from, folder.File("elsewhere")), RenameResult::kFailed) << "nothing left to move";
}

// .NET-style ticks, computed independently, against the stamp they must give.
TEST(PreferenceStoreDamagedName, StampIsTheLocalCivilDateAndTime) {
  struct Case {
    std::int64_t ticks;
    const char* stamp;
  };
  const Case cases[] = {
      {0, "00010101-000000"},
      {621355968000000000, "19700101-000000"},
      {599317056000000000, "19000301-000000"},   // 1900 is not a leap year
      {504646416000000000, "16000229-120000"},   // 1600 is
      {630874655999999999, "20000229-235959"},   // last tick of a day is not rounded up
      {638396639990000000, "20231231-235959"},
      {kLeapDayTicks, kLeapDayStamp},
      {662431648890000000, "21000301-070809"},
      {3155378975999999999, "99991231-235959"},  // the largest .NET date
  };
  for (const Case& c : cases) EXPECT_EQ(DamagedStamp(c.ticks), c.stamp) << c.ticks;
}

TEST(PreferenceStoreFallback, FolderThatCannotBeCreatedRunsInMemory) {
  test::ScratchFolder folder;
  test::WriteBytes(folder.File("plainfile"), "a file where a folder should be");
  Log log;
  auto store = SqlitePreferenceStore::Open(folder.File("plainfile/sub/prefs.sqlite"), log, kLeapDayTicks);
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(log.Lines().size(), 1u);

  store->SetInt("coins", 3);
  store->SetString("name", "Ada");
  store->DeleteKey("name");
  EXPECT_EQ(store->GetInt("coins", 0), 3);
  EXPECT_FALSE(store->HasKey("name"));
  EXPECT_EQ(store->All().size(), 1u);
  EXPECT_EQ(log.Lines().size(), 1u) << "writes in memory are not failures";
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"plainfile"});
}

// A store held by another process is healthy; moving it aside would hide the player's data.
TEST(PreferenceStoreFallback, FileLockedByAnotherConnectionIsLeftAlone) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  {
    Log log;
    SqlitePreferenceStore::Open(path, log, kLeapDayTicks)->SetInt("coins", 9);
    ASSERT_TRUE(log.Lines().empty());
  }
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

  Log log;
  auto store = SqlitePreferenceStore::Open(path, log, kLeapDayTicks);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(log.ErrorCount(), 1);
  EXPECT_EQ(log.Lines().size(), 1u);
  store.reset();
  sqlite3_exec(holder, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  Log reopenLog;
  store = SqlitePreferenceStore::Open(path, reopenLog, kLeapDayTicks);
  EXPECT_TRUE(reopenLog.Lines().empty());
  EXPECT_EQ(store->GetInt("coins", 0), 9);
  store.reset();
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.sqlite"});
}

}  // namespace
}  // namespace qf
