// A batch reaches the file whole or not at all: when the file system refuses a write half-way
// through, and when the process is killed while writing. A Set of the value a key already holds
// must not touch the file at all, since every write costs a disk flush.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

constexpr int kBatchKeys = 24;

std::string BatchKey(int i) { return "b" + std::to_string(i); }

PreferenceBatch AllKeysTo(int value) {
  PreferenceBatch batch;
  for (int i = 0; i < kBatchKeys; ++i) batch.SetInt(BatchKey(i), value);
  return batch;
}

std::uintmax_t SizeOf(const std::string& path) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

TEST(PreferenceStoreBatch, SettingValuesAlreadyHeldWritesNothing) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Log log;
  auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
  ASSERT_TRUE(store->IsPersistent());
  store->Write(AllKeysTo(3));
  store->SetString("name", "Ada");
  // The write-ahead log grows with every commit until the store is closed.
  const std::uintmax_t walBefore = SizeOf(path + "-wal");
  const std::uintmax_t mainBefore = SizeOf(path);
  ASSERT_GT(walBefore, 0u);

  store->Write(AllKeysTo(3));
  store->SetInt(BatchKey(5), 3);
  store->SetString("name", "Ada");
  store->SetBool(BatchKey(0), false);  // 3 is not 0: this one changes
  store->SetInt(BatchKey(0), 3);
  const std::uintmax_t walAfterChange = SizeOf(path + "-wal");
  EXPECT_GT(walAfterChange, walBefore) << "a change must reach the file";
  store->SetInt(BatchKey(0), 3);
  store->DeleteKey("never-set");
  EXPECT_EQ(SizeOf(path + "-wal"), walAfterChange);
  EXPECT_EQ(SizeOf(path), mainBefore);
  EXPECT_TRUE(log.Lines().empty());
}

// The middle value is larger than SQLite's page cache, so the pages spill to the file while
// that statement runs, and the file size limit refuses them there, after the first change of
// the batch has been made and before the last.
TEST(PreferenceStoreBatch, ARefusedWriteHalfWayLeavesTheFileAsBeforeTheBatch) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  const std::string big = "SECRET-" + std::string(3 << 20, 'x');

  const std::string problems = test::RunInChild([&]() {
    std::string out;
    auto check = [&out](bool ok, const char* what) {
      if (!ok) out += std::string(what) + "; ";
    };
    signal(SIGXFSZ, SIG_IGN);
    Log log;
    auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
    store->SetInt("first", 1);
    store->SetInt("last", 1);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 256 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");

    PreferenceBatch batch;
    batch.SetInt("first", 2);
    batch.SetString("save", big);
    batch.SetInt("last", 2);
    store->Write(batch);
    check(log.ErrorCount() == 1, "the refused batch logs one error line");
    const std::string line = log.Lines().empty() ? "" : log.Lines().back().text;
    check(line.find("'first'") != std::string::npos && line.find("'save'") != std::string::npos &&
              line.find("'last'") != std::string::npos,
          "the line names every key of the batch");
    check(line.find("SECRET") == std::string::npos, "the line holds no value");
    check(store->GetInt("first", 0) == 2 && store->GetString("save", "") == big && store->GetInt("last", 0) == 2,
          "the session keeps the new values");

    // Nothing of the refused batch may be in the file: read it from a second connection.
    {
      Log peekLog;
      auto peek = SqlitePreferenceStore::Open(path, peekLog, test::kLeapDayTicks);
      check(peekLog.Lines().empty(), "the file opens without errors after the refusal");
      check(peek->GetInt("first", 0) == 1, "the first change of the batch was undone");
      check(!peek->HasKey("save"), "the refused value is not in the file");
      check(peek->GetInt("last", 0) == 1, "the last change of the batch was not made");
    }

    // Once the disk takes writes again, the next save carries the values that were refused,
    // even though the game saves them unchanged from then on.
    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    store->Write(batch);
    store->SetInt("later", 9);
    check(log.ErrorCount() == 1, "the saves after the refusal succeed");
    store.reset();
    Log reopenLog;
    store = SqlitePreferenceStore::Open(path, reopenLog, test::kLeapDayTicks);
    check(reopenLog.Lines().empty(), "the file reopens without errors");
    check(store->GetInt("first", 0) == 2 && store->GetString("save", "") == big && store->GetInt("last", 0) == 2,
          "the refused batch is saved by the next write");
    check(store->GetInt("later", 0) == 9, "the later Set is in the file");
    return out;
  });
  EXPECT_EQ(problems, "");
}

// The writer saves one batch of every key set to i, over and over, and reports each batch
// that returned. Killed at seeded random moments, the file must hold one whole batch: every
// key equal, and no older than the last batch reported.
TEST(PreferenceStoreBatch, ABatchKilledWhileWritingIsInTheFileWholeOrNotAtAll) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  std::mt19937 rng(20240301);
  std::uniform_int_distribution<int> runMicroseconds(0, 40000);
  int next = 1;
  int torn = 0;
  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Log log;
      auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
      if (!log.Lines().empty() || !store->IsPersistent()) _exit(2);
      for (int i = next;; ++i) {
        store->Write(AllKeysTo(i));
        if (log.ErrorCount() != 0) _exit(3);
        const std::string line = std::to_string(i) + "\n";
        if (write(fds[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
      }
    }
    close(fds[1]);
    // Wait for the first report so each round writes something, then let it run on a while.
    char bytes[4096];
    std::string reports;
    pollfd waitFor{fds[0], POLLIN, 0};
    if (poll(&waitFor, 1, 5000) > 0) {
      const ssize_t n = read(fds[0], bytes, sizeof bytes);
      if (n > 0) reports.append(bytes, static_cast<std::size_t>(n));
    }
    usleep(static_cast<useconds_t>(runMicroseconds(rng)));
    kill(pid, SIGKILL);
    for (ssize_t n; (n = read(fds[0], bytes, sizeof bytes)) > 0;) reports.append(bytes, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself, status " << status;
    int confirmed = 0;
    for (std::size_t start = 0, end; (end = reports.find('\n', start)) != std::string::npos; start = end + 1)
      confirmed = std::stoi(reports.substr(start, end - start));
    ASSERT_GT(confirmed, 0) << "the writer saved nothing before it was killed";

    Log log;
    auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
    ASSERT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    const int held = store->GetInt(BatchKey(0), -1);
    EXPECT_GE(held, confirmed);
    for (int i = 1; i < kBatchKeys; ++i)
      if (store->GetInt(BatchKey(i), -1) != held) ++torn;
    next = held + 1;
  }
  EXPECT_EQ(torn, 0) << "keys of one batch held values of different batches";
}

}  // namespace
}  // namespace qf
