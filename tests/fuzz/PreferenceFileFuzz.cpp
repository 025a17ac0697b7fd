// Whatever bytes stand in the store's file, opening it must give a working store: an intact
// file is used as it is, a damaged one is kept byte for byte under its dated name with one
// error line, and a value set afterwards survives a reopen.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "ScratchFolder.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SqliteDamagedFile.h"

namespace {

namespace fs = std::filesystem;
using qf::fuzz::Check;

// 29 Feb 2024 12:00:00 in 100 ns ticks since 0001-01-01.
constexpr std::int64_t kNowTicks = 638448048000000000;

// One folder for the whole run: every input rewrites it, and the store syncs on each write.
const fs::path& Folder() {
  static const qf::fuzz::ScratchFolder folder("qf-fuzz-prefs");
  return folder.path();
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& folder = Folder();
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  const fs::path file = folder / "prefs.sqlite";
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::ofstream(file, std::ios::binary) << bytes;

  qf::Log log;
  auto store = qf::SqlitePreferenceStore::Open(file.string(), log, kNowTicks);
  Check(store != nullptr, "Open gave no store");
  Check(store->IsPersistent(), "a file in a writable folder must end up usable", log.Lines().empty() ? "" : log.Lines()[0].text);
  const fs::path aside = folder / ("prefs.sqlite.damaged-" + qf::DamagedStamp(kNowTicks));
  const bool movedAside = fs::exists(aside);
  Check(log.Lines().size() == (movedAside ? 1u : 0u), "one error line exactly when the file was moved aside");
  if (movedAside) {
    Check(ReadAll(aside) == bytes, "the damaged file was not kept as it was");
    Check(store->All().empty(), "a fresh store after damage starts empty");
  }

  // What was read stays readable, and a new value survives the reopen next to the old ones.
  const auto before = store->All();
  store->SetInt("fuzzProbe", 41);
  store->SetString("fuzzText", "t\xc3\xa9xt");
  store.reset();
  qf::Log reopenLog;
  store = qf::SqlitePreferenceStore::Open(file.string(), reopenLog, kNowTicks);
  Check(reopenLog.Lines().empty(), "the store's own file is damaged on reopen",
        reopenLog.Lines().empty() ? "" : reopenLog.Lines()[0].text);
  Check(store->GetInt("fuzzProbe", 0) == 41 && store->GetString("fuzzText", "") == "t\xc3\xa9xt",
        "a value set before the reopen is lost");
  for (const auto& e : before) {
    if (e.key == "fuzzProbe" || e.key == "fuzzText") continue;
    Check(store->HasKey(e.key), "a stored key is lost on reopen", e.key);
    if (e.isInt)
      Check(store->GetInt(e.key, ~e.intValue) == e.intValue, "a stored integer changed on reopen", e.key);
    else
      Check(store->GetString(e.key, e.stringValue + "x") == e.stringValue, "a stored text changed on reopen", e.key);
  }
  return 0;
}
