// The local boards on disk: kept across a reopen, best first, and living beside the
// preferences without making the preference file look damaged.
#include <gtest/gtest.h>

#include <fstream>

#include "PreferenceStoreTestSupport.h"
#include "platform/EventLogFile.h"
#include "platform/Leaderboards.h"
#include "platform/SqliteLeaderboards.h"
#include "platform/PreferenceStore.h"

namespace qf {
namespace {

// Data written through one store object is read back through another opened on the same path, so
// the second reading has to come from the file. The in-memory store gets the same scores and must
// rank and hold them as the SQLite one does. Another test puts boards and preferences into one
// database, opened in either order, and the last drives the event log past its size cap.
TEST(LeaderboardStore, KeepsScoresAndTheSignInAcrossAReopenBestFirst) {
  test::ScratchFolder dir;
  const std::string path = dir.File("prefs.sqlite");
  {
    SqliteStatus status;
    auto store = SqliteLeaderboardStore::Open(path, status);
    ASSERT_TRUE(store) << status.message;
    EXPECT_FALSE(store->SignedIn());
    EXPECT_TRUE(store->Add("A", 100, 5));
    EXPECT_TRUE(store->Add("A", 300, 7));
    EXPECT_TRUE(store->Add("A", 300, 6));
    EXPECT_TRUE(store->Add("B", 999, 1));
    store->SetSignedIn(true);
  }
  SqliteStatus status;
  auto store = SqliteLeaderboardStore::Open(path, status);
  ASSERT_TRUE(store) << status.message;
  EXPECT_TRUE(store->SignedIn());
  // Equal scores rank by the smaller second number: {300, 6} was added after {300, 7} and still
  // comes first.
  EXPECT_EQ(store->Best("A", 10), (std::vector<LeaderboardEntry>{{300, 6}, {300, 7}, {100, 5}}));
  EXPECT_EQ(store->Best("A", 1), (std::vector<LeaderboardEntry>{{300, 6}}));
  EXPECT_TRUE(store->Best("C", 10).empty());
  MemoryLeaderboardStore memory;
  for (auto [s, d] : {std::pair{100, 5}, {300, 7}, {300, 6}}) memory.Add("A", s, d);
  EXPECT_EQ(memory.Best("A", 10), store->Best("A", 10)) << "both stores rank alike";
}

TEST(LeaderboardStore, HeldScoresReplaceTheirBoardsOwnAndOutliveAReopenUntilCleared) {
  using Held = std::vector<std::pair<std::string, LeaderboardEntry>>;
  test::ScratchFolder dir;
  const std::string path = dir.File("prefs.sqlite");
  MemoryLeaderboardStore memory;
  {
    SqliteStatus status;
    auto store = SqliteLeaderboardStore::Open(path, status);
    ASSERT_TRUE(store) << status.message;
    // The casts give both pointers the base type, without which they could not share one
    // initializer list.
    for (LeaderboardStore* s : {static_cast<LeaderboardStore*>(store.get()), static_cast<LeaderboardStore*>(&memory)}) {
      EXPECT_TRUE(s->Held().empty());
      EXPECT_TRUE(s->Hold("B", 50, 3));
      EXPECT_TRUE(s->Hold("A", 100, 5));
      EXPECT_TRUE(s->Hold("A", 300, 7));
    }
    // Two holds on A leave one entry, the later {300, 7}, and the list follows the board names
    // although B was held first.
    EXPECT_EQ(memory.Held(), (Held{{"A", {300, 7}}, {"B", {50, 3}}}));
  }
  SqliteStatus status;
  auto store = SqliteLeaderboardStore::Open(path, status);
  ASSERT_TRUE(store) << status.message;
  EXPECT_EQ(store->Held(), (Held{{"A", {300, 7}}, {"B", {50, 3}}})) << "by board";
  EXPECT_TRUE(store->Best("A", 10).empty()) << "held, not on the board";
  store->ClearHeld();
  EXPECT_TRUE(store->Held().empty());
  // Opened while the first store is still alive, so the clearing must already be in the file and
  // not just in that object.
  EXPECT_TRUE(SqliteLeaderboardStore::Open(path, status)->Held().empty());
}

TEST(LeaderboardStore, ItsTablesDoNotMakeThePreferenceFileLookDamaged) {
  // Whichever store opens first creates the file, so each has to accept a database where the
  // other's tables already stand.
  for (bool boardsFirst : {true, false}) {
    SCOPED_TRACE(boardsFirst);
    test::ScratchFolder dir;
    const std::string path = dir.File("prefs.sqlite");
    Log log;
    SqliteStatus status;
    std::unique_ptr<SqliteLeaderboardStore> boards;
    if (boardsFirst) boards = SqliteLeaderboardStore::Open(path, status);
    {
      auto prefs = SqlitePreferenceStore::Open(path, log, 0);
      prefs->SetInt("bestScore", 42);
    }
    if (!boardsFirst) boards = SqliteLeaderboardStore::Open(path, status);
    ASSERT_TRUE(boards) << status.message;
    boards->Add("A", 1, 1);
    boards->Hold("A", 2, 2);
    // The preferences were closed above, so this opens them afresh on a file that now holds filled
    // board tables, with the boards still connected.
    auto prefs = SqlitePreferenceStore::Open(path, log, 0);
    EXPECT_EQ(prefs->GetInt("bestScore", 0), 42);
    // The log is shared by both preference opens, so an error from either one shows here.
    for (const LogLine& l : log.Lines()) EXPECT_FALSE(l.error) << l.text;
  }
}

TEST(EventLogFile, OneJsonLineAnEventRotatedAtItsCapWithoutTheKey) {
  test::ScratchFolder dir;
  const std::string path = dir.File("events.jsonl");
  Log log;
  EventLogFile file(path, [] { return std::int64_t{638'700'000'000'000'000}; }, log, 200);
  file.Start("s3cr3tKey0123456789012");
  file.LogEvent("Enter_Task", {{"Enter_Task", "Enter_Task"}});
  std::ifstream in(path);
  std::string first, second;
  // The log object is still alive, so each line must be readable as soon as its call returns.
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first.find("s3cr3t"), std::string::npos);
  EXPECT_NE(first.find("\"event\":\"launch\""), std::string::npos) << first;
  EXPECT_NE(second.find(R"("event":"Enter_Task","values":{"Enter_Task":"Enter_Task"})"), std::string::npos) << second;
  // Each line takes at least 57 bytes, so ten exceed 570, more than twice the cap of 200: a second
  // rotation comes due and has to replace the old file.
  for (int i = 0; i < 10; ++i) file.LogEvent("Use_Item_1", {{"Use_Item_1", "Use_Item_1"}});
  std::error_code ec;
  // The bound leaves 100 bytes above the cap for a line that crosses it. If the file is missing,
  // file_size returns the largest value and the check fails as well.
  EXPECT_LE(std::filesystem::file_size(path, ec), 300u);
  EXPECT_TRUE(std::filesystem::exists(path + ".1"));
  EXPECT_FALSE(std::filesystem::exists(path + ".2")) << "one old file is kept";
}

}  // namespace
}  // namespace qf
