// One whole player turn through the engine: the drag of a block, its fall, the clear of the two
// rows it completes, the rows above dropping, the owed row rising, and the end of the turn, up
// to the board at rest. Every frame of it runs (1/60 s of simulated time each). Each of these
// turns is the first of a freshly started app; BM_TurnsInOneSession plays them in a row.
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

// Turns one after another in a round that keeps going, as a long game plays them: the app and
// its lookups are warm. Each turn slides some block by one cell, chosen (untimed) from the
// board the driver reports; a round that ends is started again, untimed.
std::string NextDrag(qf::Driver& driver) {
  const qf::Json state = qf::ParseJson(driver.Handle(R"({"cmd":"state"})")).value();
  if (!state.contains("rows") || state.value("isGameOver", false)) return "";
  const qf::Json& rows = state["rows"];
  for (std::size_t y = 0; y < rows.size(); ++y) {
    bool used[8] = {};
    for (const qf::Json& b : rows[y])
      for (int c = b["x"].get<int>(); c < b["x"].get<int>() + b["len"].get<int>() && c < 8; ++c) used[c] = true;
    for (const qf::Json& b : rows[y]) {
      const int x = b["x"].get<int>(), len = b["len"].get<int>();
      const int to = x + len < 8 && !used[x + len] ? x + 1 : x > 0 && !used[x - 1] ? x - 1 : -1;
      if (to >= 0)
        return qf::DumpCompact(qf::Json{{"cmd", "drag"}, {"x", x}, {"y", static_cast<int>(y)}, {"to", to}});
    }
  }
  return "";
}

void BM_TurnsInOneSession(benchmark::State& state) {
  const std::string start =
      qf::DumpCompact(qf::Json{{"cmd", "start"}, {"prefs", qf::Json{{"bestScore", 100}}}, {"now", "12/23/2026 10:00:00"}});
  qf::Driver driver;
  driver.Handle(start);
  std::uint64_t frames = 0, restarts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::string drag = NextDrag(driver);
    while (drag.empty()) {
      driver.Handle(start);
      ++restarts;
      drag = NextDrag(driver);
    }
    const std::uint64_t before = driver.app()->engine().frameCount();
    state.ResumeTiming();

    driver.Handle(drag);
    const std::string settled = driver.Handle(R"({"cmd":"settle"})");

    state.PauseTiming();
    if (settled.find("\"ok\":true") == std::string::npos) {
      state.SkipWithError("the driver refused a turn");
      break;
    }
    frames += driver.app()->engine().frameCount() - before;
    state.ResumeTiming();
  }
  state.counters["frames/turn"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_TurnsInOneSession)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
