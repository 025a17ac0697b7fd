// One whole player turn through the engine: the drag of a block, its fall, the clear of the two
// rows it completes, the rows above dropping, the owed row rising, and the end of the turn, up
// to the board at rest. Every frame of it runs (1/60 s of simulated time each).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "board/Player.h"
#include "cli/Driver.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "scenes/GameApp.h"

namespace {

// Row 0 misses column 7; the 1-block at (5, 1) slid to 7 drops into it, and the 3-block it held
// up in row 2 drops into row 1: two rows cleared at once. Rows 3 and 4 keep the board at its
// fewest rows, so no refill follows.
std::string SavedRound() {
  struct P {
    int y, x, len;
  };
  const P pieces[] = {{4, 0, 4}, {3, 0, 4}, {2, 0, 4}, {2, 5, 3}, {1, 0, 4}, {1, 4, 1}, {1, 5, 1}, {0, 0, 4}, {0, 4, 3}};
  qf::Json mapdict = qf::Json::object();
  for (const P& p : pieces)
    mapdict[std::to_string(p.y)].push_back(qf::Json{{"parenty", p.y},
                                                    {"blockx", p.x},
                                                    {"blocky", p.y},
                                                    {"lenth", p.len},
                                                    {"color", "Blue"},
                                                    {"blockname", std::to_string(p.y) + "_" + std::to_string(p.x) + "_" + std::to_string(p.y)},
                                                    {"gitfactive", false}});
  return qf::DumpCompact(
      qf::Json{{"totalscore", 1}, {"baselevelscore", 10}, {"comboCount", 0}, {"level", 1}, {"mapdict", mapdict}});
}

void BM_PlayerTurnWithClear(benchmark::State& state) {
  const std::string start =
      qf::DumpCompact(qf::Json{{"cmd", "start"}, {"prefs", qf::Json{{"bestScore", 100}, {"classicProgress", SavedRound()}}}});
  std::uint64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto driver = std::make_unique<qf::Driver>();
    driver->Handle(start);
    qf::Player& player = *driver->app()->game().player;
    player.nexrow = {0, 4, 3};  // an owed row nothing falls into
    const std::uint64_t before = driver->app()->engine().frameCount();
    state.ResumeTiming();

    driver->Handle(R"({"cmd":"drag","x":5,"y":1,"to":7})");
    const std::string settled = driver->Handle(R"({"cmd":"settle"})");

    state.PauseTiming();
    if (player.totalscore != 1 + 32 || settled.find("\"idle\":true") == std::string::npos) {
      state.SkipWithError("the turn did not clear its two rows and come to rest");
      break;
    }
    frames += driver->app()->engine().frameCount() - before;
    driver.reset();
    state.ResumeTiming();
  }
  state.counters["frames/turn"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayerTurnWithClear)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
