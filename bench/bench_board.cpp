// The board's two costly paths: one rebuild with its gravity solve on the fullest board the game
// can hold, and the whole settling of a fresh round through the engine, from the scene's start
// to the idle board.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/Player.h"
#include "data/GameConfig.h"
#include "data/SingletonScriptable.h"
#include "engine/DateTime.h"
#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "scenes/GameApp.h"

namespace {

// Everything one game run needs, on simulated time, for a returning player (no tutorial).
struct Run {
  qf::ManualClock clock{*qf::ParseDateTime("12/23/2026 10:00:00"), 60};
  qf::MemoryPreferenceStore prefs;
  qf::Log log;
  qf::RecordingPlatform parts;
  qf::Platform& platform = parts.platform;
  qf::GameConfig config = qf::GameConfig::Defaults();
  std::unique_ptr<qf::GameApp> app;

  Run() {
    prefs.SetInt("bestScore", 100);
    app = std::make_unique<qf::GameApp>(clock, prefs, platform, log, config);
    app->LoadStartup();
  }
  ~Run() {
    app.reset();
    qf::SingletonScriptableLog::SetLog(nullptr);
  }
  qf::Player& player() { return *app->game().player; }
  // Frames until the board is idle; the count of frames it took.
  int SettleFrames() {
    int frames = 0;
    do {
      app->engine().RunFrame();
      ++frames;
    } while (!player().IsIdle() && frames < 60 * 60);
    return frames;
  }
};

// Ten rows (the most before the round ends), each of seven 1-blocks over columns 0 ... 6: 70
// blocks, the most a rebuild can walk. Nothing can fall, so every rebuild does the same work
// and starts no tween.
void BuildFullBoard(Run& run) {
  run.app->EnterGame(qf::Mode::Classic);
  run.SettleFrames();
  qf::Player& p = run.player();
  qf::Engine& engine = run.app->engine();
  std::vector<qf::GameObject*> old;
  for (const auto& r : p.map->children()) old.push_back(r.get());
  for (qf::GameObject* r : old) {
    r->SetParent(nullptr, true);
    engine.Destroy(r);
  }
  for (int y = 9; y >= 0; --y) {
    qf::GameObject* row = engine.scene()->CreateObject();
    row->SetLocalPosition({0, static_cast<float>(y), 0});
    row->SetParent(p.map, true);
    for (int x = 0; x < 7; ++x) {
      qf::GameObject* b = engine.Instantiate(*p.blockTheme.block1[static_cast<std::size_t>((x + y) % 5)], row);
      b->SetLocalPosition({static_cast<float>(x), 0, 0});
    }
  }
  engine.RunFrame();  // the replaced rows go
}

void BM_ResetMapDictFullBoard(benchmark::State& state) {
  Run run;
  BuildFullBoard(run);
  qf::Player& p = run.player();
  for (auto _ : state) {
    p.ResetMapDict();
    benchmark::DoNotOptimize(p.mapdict);
  }
  if (p.needdomoveblockcount != 0 || p.mapdict.size() != 10) state.SkipWithError("the board was not the full one");
  state.counters["rows"] = static_cast<double>(p.mapdict.size());
  state.counters["blocks"] = 70;
}
BENCHMARK(BM_ResetMapDictFullBoard);

// The gravity solver alone on the records of that board (nothing falls, so they stay as the
// rebuild made them): what of the rebuild is the solve, and what is the walk of the hierarchy.
void BM_BlockRefererFullBoard(benchmark::State& state) {
  Run run;
  BuildFullBoard(run);
  qf::Player& p = run.player();
  p.ResetMapDict();
  for (auto _ : state) benchmark::DoNotOptimize(p.BlockReferer());
}
BENCHMARK(BM_BlockRefererFullBoard);

// A fresh Classic round from building the game scene to the idle board: the first row, the
// refill to three rows with their rises and falls, and every poll in between.
void BM_FreshRoundToIdle(benchmark::State& state) {
  Run run;
  double frames = 0;
  for (auto _ : state) {
    run.app->EnterGame(qf::Mode::Classic);
    frames += run.SettleFrames();
    if (!run.player().IsIdle()) state.SkipWithError("the round never came to rest");
  }
  // The wall clock runs on, so every round is drawn from other seeds: frames is the average.
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  state.counters["rows"] = run.player().rowCount();
}
BENCHMARK(BM_FreshRoundToIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
