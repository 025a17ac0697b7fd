// Opening the preference store at start-up, with the write check that finds a store SQLite can
// only read, and that check alone on an open connection.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// A store as a player's looks after some play: about forty keys, one long saved round.
struct StoreFile {
  StoreFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qf-bench-store-XXXXXX").string();
    if (mkdtemp(pattern.data())) folder = pattern;
    path = folder + "/prefs.sqlite";
    qf::Log log;
    auto store = qf::SqlitePreferenceStore::Open(path, log, 0);
    qf::PreferenceBatch batch;
    for (int i = 0; i < 40; ++i) batch.SetInt("key" + std::to_string(i), i);
    batch.SetString("classicProgress", std::string(6000, 'r'));
    store->Write(batch);
  }
  ~StoreFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  std::string folder;
  std::string path;
};

void BM_OpenStore(benchmark::State& state) {
  StoreFile file;
  for (auto _ : state) {
    qf::Log log;
    auto store = qf::SqlitePreferenceStore::Open(file.path, log, 0);
    benchmark::DoNotOptimize(store->IsPersistent());
  }
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMicrosecond);

// What the check adds to an open: a write taken back.
void BM_WriteCheckAlone(benchmark::State& state) {
  StoreFile file;
  sqlite3* db = nullptr;
  sqlite3_open(file.path.c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  for (auto _ : state) {
    sqlite3_exec(db,
                 "BEGIN IMMEDIATE; INSERT OR REPLACE INTO prefs(key, kind, ival, sval) VALUES(' write check', 0, 0, "
                 "NULL); ROLLBACK",
                 nullptr, nullptr, nullptr);
  }
  sqlite3_close(db);
}
BENCHMARK(BM_WriteCheckAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
