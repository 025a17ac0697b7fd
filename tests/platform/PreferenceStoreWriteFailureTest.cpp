// A write that the file system refuses must be reported by key, never by value, and must not
// take the session's value or the file's previous value with it. The refusal is real: the
// child process lowers its own file size limit below what the write needs.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

TEST(PreferenceStoreWriteFailure, RefusedSetIsLoggedByKeyAndKeptForTheSession) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  const std::string secret = "SECRET-" + std::string(1 << 20, 's');

  const std::string problems = test::RunInChild([&]() {
    std::string out;
    auto check = [&out](bool ok, const char* what) {
      if (!ok) out += std::string(what) + "; ";
    };
    // Past the limit, write() fails with EFBIG instead of killing the process.
    signal(SIGXFSZ, SIG_IGN);
    Log log;
    auto store = SqlitePreferenceStore::Open(path, log, test::kLeapDayTicks);
    store->SetString("save", "previous");
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlim_t unlimited = limit.rlim_cur;
    limit.rlim_cur = 256 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return std::string("setrlimit failed");

    store->SetString("save", secret);
    check(log.ErrorCount() == 1, "the refused Set logs one error line");
    const std::string line = log.Lines().empty() ? "" : log.Lines().back().text;
    check(line.find("'save'") != std::string::npos, "the line names the key");
    check(line.find("SECRET") == std::string::npos && line.find("previous") == std::string::npos,
          "the line holds no value");
    check(store->GetString("save", "") == secret, "the session keeps the new value");
    store->SetInt("after", 5);
    check(log.ErrorCount() == 1, "a small Set after the refusal is saved");

    limit.rlim_cur = unlimited;
    setrlimit(RLIMIT_FSIZE, &limit);
    store.reset();
    Log reopenLog;
    store = SqlitePreferenceStore::Open(path, reopenLog, test::kLeapDayTicks);
    check(reopenLog.Lines().empty(), "the file reopens without errors");
    check(store->GetString("save", "") == "previous", "the file keeps the last value that was saved");
    check(store->GetInt("after", 0) == 5, "the later Set is in the file");
    return out;
  });
  EXPECT_EQ(problems, "");
}

}  // namespace
}  // namespace qf
