// A store that SQLite can only read is as good as lost: every later write would fail. It is
// found at open by a write that is rolled back, then replaced like a damaged one; where not even
// a fresh store can be made, the game runs in memory. A write that fails later is told to the
// player once.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/PreferenceStoreTestSupport.h"

namespace qf {
namespace {

using test::kLeapDayStamp;
using test::kLeapDayTicks;

// Permissions do not bind root, so the cases run in a child that gives up root first; the
// folder is handed to that account beforehand.
constexpr uid_t kNobody = 65534;

std::string DropRoot() {
  if (geteuid() != 0) return "";
  if (setgid(kNobody) != 0 || setuid(kNobody) != 0) return "could not give up root";
  return "";
}

void HandOver(const test::ScratchFolder& folder) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNobody), 0);
  }
}

enum class Outcome { kReplaced, kInMemory };

struct ReadOnlyCase {
  const char* name;
  // Makes the store at `path` one SQLite opens read-only; returns what went wrong, or "".
  std::string (*spoil)(const std::string& path);
  Outcome outcome;
};

void PrintTo(const ReadOnlyCase& c, std::ostream* out) { *out << c.name; }

const ReadOnlyCase kCases[] = {
    // Byte 18 is the file format's write version; SQLite reads a file with a higher one but
    // will not write it.
    {"WriteVersionAboveTwo",
     [](const std::string& path) {
       std::string bytes = test::ReadBytes(path);
       if (bytes.size() < 100) return std::string("no header");
       bytes[18] = 3;
       std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
       return std::string();
     },
     Outcome::kReplaced},
    {"ReadOnlyFile",
     [](const std::string& path) {
       return chmod(path.c_str(), 0444) == 0 ? std::string() : std::string("chmod failed");
     },
     Outcome::kReplaced},
    // Nothing can be renamed or created beside the file, so it stays and the game runs in memory.
    {"ReadOnlyFolder",
     [](const std::string& path) {
       const std::string folder = std::filesystem::path(path).parent_path().string();
       return chmod(folder.c_str(), 0555) == 0 ? std::string() : std::string("chmod failed");
     },
     Outcome::kInMemory},
};

class PreferenceStoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(PreferenceStoreReadOnly, IsFoundAtOpenAndNeverSilentlyLosesWrites) {
  test::ScratchFolder folder;
  HandOver(folder);
  const ReadOnlyCase c = GetParam();
  const std::string problems = test::RunInChild([&]() {
    std::string out = DropRoot();
    if (!out.empty()) return out;
    auto check = [&out](bool ok, const std::string& what) {
      if (!ok) out += what + "; ";
    };
    const std::string dir = folder.File("data");
    const std::string path = dir + "/prefs.sqlite";
    {
      Log log;
      auto store = SqlitePreferenceStore::Open(path, log, kLeapDayTicks);
      store->SetInt("coins", 7);
      if (!log.Lines().empty()) return std::string("the healthy store logged: ") + log.Lines()[0].text;
    }
    out += c.spoil(path);
    const std::string original = test::ReadBytes(path);

    Log log;
    auto store = SqlitePreferenceStore::Open(path, log, kLeapDayTicks);
    std::string all;
    for (const auto& l : log.Lines()) all += l.text + " / ";
    check(log.Lines().size() == 1 && log.Lines()[0].error, "one error line at open: " + all);
    const std::string line = log.Lines().empty() ? "" : log.Lines()[0].text;
    const std::string movedTo = path + ".damaged-" + kLeapDayStamp;
    if (c.outcome == Outcome::kReplaced) {
      check(line.find(movedTo) != std::string::npos, "the line names where the file went: " + line);
      check(store->IsPersistent(), "a fresh store on disk");
      check(store->All().empty(), "the fresh store starts empty");
      check(test::ReadBytes(movedTo) == original, "the old file is kept as it was");
      store->SetInt("coins", 12);
      check(!store->TakeSaveFailureNotice(), "the fresh store keeps its writes");
      store.reset();
      Log reopenLog;
      store = SqlitePreferenceStore::Open(path, reopenLog, kLeapDayTicks);
      check(reopenLog.Lines().empty(), "the fresh store reopens without a word");
      check(store->GetInt("coins", 0) == 12, "what was written after the replacement is kept");
    } else {
      check(!store->IsPersistent(), "runs in memory");
      check(test::ReadBytes(path) == original, "the file is left as it was");
      store->SetInt("coins", 12);
      check(store->GetInt("coins", 0) == 12, "the session keeps its values");
      check(store->TakeSaveFailureNotice(), "the player is told that progress is not kept");
      store->SetInt("coins", 13);
      check(!store->TakeSaveFailureNotice(), "and told once");
    }
    return out;
  });
  EXPECT_EQ(problems, "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PreferenceStoreReadOnly, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Another program holding the write lock makes every write of ours fail until it lets go; the
// player hears of it once, the session keeps its values, and the file catches up afterwards.
TEST(PreferenceStoreLaterFailure, IsToldOnceAndTheGameGoesOn) {
  test::ScratchFolder folder;
  const std::string path = folder.File("prefs.sqlite");
  Log log;
  auto store = SqlitePreferenceStore::Open(path, log, kLeapDayTicks);
  store->SetInt("coins", 1);
  EXPECT_FALSE(store->TakeSaveFailureNotice()) << "nothing to tell while writes work";

  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE;", nullptr, nullptr, nullptr), SQLITE_OK);
  store->SetInt("coins", 2);
  EXPECT_EQ(log.ErrorCount(), 1) << "the failed write is logged";
  EXPECT_EQ(store->GetInt("coins", 0), 2);
  EXPECT_TRUE(store->TakeSaveFailureNotice());
  EXPECT_FALSE(store->TakeSaveFailureNotice()) << "asked again: already told";
  store->SetInt("diamond", 5);
  EXPECT_FALSE(store->TakeSaveFailureNotice()) << "a second failure is not told again";
  sqlite3_exec(holder, "ROLLBACK;", nullptr, nullptr, nullptr);
  sqlite3_close(holder);

  store->SetInt("hammer", 3);
  EXPECT_FALSE(store->TakeSaveFailureNotice());
  store.reset();
  Log reopenLog;
  store = SqlitePreferenceStore::Open(path, reopenLog, kLeapDayTicks);
  EXPECT_TRUE(reopenLog.Lines().empty());
  EXPECT_EQ(store->GetInt("coins", 0), 2) << "the missed writes are stored once writing works again";
  EXPECT_EQ(store->GetInt("diamond", 0), 5);
  EXPECT_EQ(store->GetInt("hammer", 0), 3);
}

}  // namespace
}  // namespace qf
