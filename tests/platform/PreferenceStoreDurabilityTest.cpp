// A writer process is killed with SIGKILL at seeded random moments while it sets values. Every
// Set it reported as returned must be in the file afterwards, and the file must open cleanly.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

void Report(int fd, char what, int i) {
  // One short write per line: a pipe delivers it whole or not at all.
  const std::string line = std::string(1, what) + " " + std::to_string(i) + "\n";
  if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
}

// Runs in the child until killed. "k <i>" is reported after SetInt("k<i>", i) returned,
// "m <i>" after SetInt("marker", i) returned.
[[noreturn]] void Writer(const std::string& path, int first, int fd) {
  Log log;
  auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
  if (!log.Lines().empty() || !store->IsPersistent()) Report(fd, 'E', 0), _exit(2);
  for (int i = first;; ++i) {
    store->SetInt("k" + std::to_string(i), i);
    if (log.ErrorCount() != 0) Report(fd, 'E', i), _exit(3);
    Report(fd, 'k', i);
    store->SetInt("marker", i);
    if (log.ErrorCount() != 0) Report(fd, 'E', i), _exit(3);
    Report(fd, 'm', i);
  }
}

struct Confirmed {
  std::map<std::string, int> keys;
  int marker = -1;
  int reports = 0;
  int writerErrors = 0;

  void Take(const std::string& line) {
    const int i = std::stoi(line.substr(2));
    ++reports;
    if (line[0] == 'k') keys["k" + std::to_string(i)] = i;
    else if (line[0] == 'm') marker = i;
    else ++writerErrors;
  }
};

TEST(PreferenceStoreDurability, EverySetThatReturnedSurvivesSigkill) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  // The kill moment is drawn as "after this many reports, then this many microseconds", so the
  // writer gets somewhere even on a loaded machine and the kill still lands at any point of a Set.
  std::mt19937 rng(20240229);
  std::uniform_int_distribution<int> killAfterReports(0, 60);
  std::uniform_int_distribution<int> thenMicroseconds(0, 3000);
  Confirmed confirmed;
  int next = 0;

  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Writer(path, next, fds[1]);
    }
    close(fds[1]);

    std::string buffered;
    auto take = [&](const char* bytes, ssize_t count) {
      buffered.append(bytes, static_cast<std::size_t>(count));
      for (std::size_t end; (end = buffered.find('\n')) != std::string::npos; buffered.erase(0, end + 1)) {
        confirmed.Take(buffered.substr(0, end));
      }
    };
    char bytes[4096];
    const int reportsBefore = confirmed.reports;
    const int reportsWanted = killAfterReports(rng);
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (confirmed.reports - reportsBefore < reportsWanted && std::chrono::steady_clock::now() < giveUpAt) {
      pollfd waitFor{fds[0], POLLIN, 0};
      if (poll(&waitFor, 1, 100) <= 0) continue;
      const ssize_t n = read(fds[0], bytes, sizeof bytes);
      if (n <= 0) break;
      take(bytes, n);
    }
    usleep(static_cast<useconds_t>(thenMicroseconds(rng)));
    kill(pid, SIGKILL);
    // Reports written before the kill are still in the pipe.
    for (ssize_t n; (n = read(fds[0], bytes, sizeof bytes)) > 0;) take(bytes, n);
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself, status " << status;
    ASSERT_EQ(confirmed.writerErrors, 0);

    Log log;
    auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
    ASSERT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    ASSERT_TRUE(store->IsPersistent());
    int missing = 0;
    for (const auto& [key, value] : confirmed.keys) {
      if (store->GetInt(key, -1) != value) ++missing;
    }
    EXPECT_EQ(missing, 0) << "of " << confirmed.keys.size() << " confirmed keys";
    const int marker = store->GetInt("marker", -1);
    EXPECT_GE(marker, confirmed.marker);
    // Commits land in order: a marker is only ever written after its key.
    if (marker >= 0) {
      EXPECT_TRUE(store->HasKey("k" + std::to_string(marker))) << marker;
    }
    for (const auto& entry : store->All()) {
      if (entry.key[0] == 'k') next = std::max(next, entry.intValue + 1);
    }
    store.reset();
  }
  EXPECT_GT(confirmed.keys.size(), 20u) << "the writer was killed before it wrote enough to test anything";
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"prefs.sqlite"});
}

}  // namespace
}  // namespace qf
