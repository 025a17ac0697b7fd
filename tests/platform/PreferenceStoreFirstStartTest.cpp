// A new player's first start: the records the app writes while it builds itself are held and
// reach the file as one transaction, and a store this process created is on disk, layout and
// all, once the next write returns. A kill at any moment of a first start leaves a store that
// opens cleanly with all of the held records or none of them.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

constexpr int kDefaults = 12;

PreferenceBatch Defaults() {
  PreferenceBatch batch;
  for (int i = 0; i < kDefaults; ++i) batch.SetInt("d" + std::to_string(i), i);
  return batch;
}

// A first start as the desktop makes it: the defaults written while held, then released.
std::unique_ptr<SqlitePreferenceStore> Started(const std::string& path, Log& log) {
  auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
  store->HoldWrites();
  store->Write(Defaults());
  store->ReleaseWrites();
  return store;
}

// What another process would read from the file now.
std::unique_ptr<SqlitePreferenceStore> Reader(const std::string& path, Log& log) {
  return SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
}

TEST(PreferenceStoreFirstStart, HeldWritesReachTheFileTogetherAtTheRelease) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Log log;
  auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
  ASSERT_TRUE(store->IsPersistent());
  store->HoldWrites();
  store->Write(Defaults());
  store->SetString("language", "10");
  store->SetInt("gone", 1);
  store->DeleteKey("gone");
  // Held: readable in this process, not yet in the file.
  EXPECT_EQ(store->GetInt("d3", -1), 3);
  {
    Log readerLog;
    auto before = Reader(path, readerLog);
    EXPECT_FALSE(before->HasKey("d0"));
    EXPECT_FALSE(before->HasKey("language"));
  }
  store->ReleaseWrites();
  Log readerLog;
  auto after = Reader(path, readerLog);
  for (int i = 0; i < kDefaults; ++i) EXPECT_EQ(after->GetInt("d" + std::to_string(i), -1), i);
  EXPECT_EQ(after->GetString("language", ""), "10");
  EXPECT_FALSE(after->HasKey("gone"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(readerLog.Lines().empty());
}

TEST(PreferenceStoreFirstStart, AfterTheHoldEveryWriteGoesStraightToTheFile) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Log log;
  auto store = Started(path, log);
  store->SetInt("played", 1);
  Log readerLog;
  EXPECT_EQ(Reader(path, readerLog)->GetInt("played", 0), 1);
}

TEST(PreferenceStoreFirstStart, AStoreClosedWhileHoldingWritesWhatItHeld) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Log log;
  {
    auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
    store->HoldWrites();
    store->Write(Defaults());
  }
  auto reopened = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
  EXPECT_EQ(reopened->GetInt("d11", -1), 11);
  EXPECT_TRUE(log.Lines().empty());
}

// The write after the defaults syncs the creation: the main file by itself, without its log,
// then holds the layout, the defaults and that write, as it would after a power cut.
TEST(PreferenceStoreFirstStart, TheNextWriteLeavesTheNewStoreWholeInItsMainFile) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Log log;
  auto store = Started(path, log);
  store->SetInt("played", 1);

  test::ScratchFolder copy;
  const std::string alone = copy.File("prefs.sqlite");
  test::WriteBytes(alone, test::ReadBytes(path));
  Log copyLog;
  auto copied = SqlitePreferenceStore::Open(alone, copyLog, test::kLeapDayTicks);
  EXPECT_TRUE(copyLog.Lines().empty()) << (copyLog.Lines().empty() ? "" : copyLog.Lines().front().text);
  EXPECT_EQ(copied->GetInt("d5", -1), 5);
  EXPECT_EQ(copied->GetInt("played", 0), 1);
}

// Runs in the child until killed: a first start (defaults held and released, then the player's
// first write), then writes on, reporting each write that returned.
[[noreturn]] void FirstStart(const std::string& path, int fd) {
  Log log;
  auto store = Started(path, log);
  for (int i = 1;; ++i) {
    store->SetInt("played", i);
    if (log.ErrorCount() != 0) _exit(3);
    if (write(fd, "w", 1) != 1) _exit(4);
  }
}

TEST(PreferenceStoreFirstStart, AKillDuringAFirstStartLeavesAStoreThatOpensWithAllDefaultsOrNone) {
  std::mt19937 rng(20270103);
  std::uniform_int_distribution<int> microseconds(0, 6000);
  for (int round = 0; round < 16; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::ScratchFolder folder;
    const std::string path = folder.File("prefs.sqlite");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      FirstStart(path, fds[1]);
    }
    close(fds[1]);
    usleep(static_cast<useconds_t>(microseconds(rng)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
    char buf[4096];
    int confirmed = 0;
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) confirmed += static_cast<int>(n);
    close(fds[0]);

    Log log;
    auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
    EXPECT_TRUE(log.Lines().empty()) << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_TRUE(store->IsPersistent());
    int held = 0;
    for (int i = 0; i < kDefaults; ++i) held += store->GetInt("d" + std::to_string(i), -1) == i;
    EXPECT_TRUE(held == 0 || held == kDefaults) << held << " of the defaults";
    EXPECT_GE(store->GetInt("played", 0), confirmed);
    if (confirmed > 0) {
      EXPECT_EQ(held, kDefaults);
    }
  }
}

}  // namespace
}  // namespace qf
