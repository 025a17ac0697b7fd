// What building one frame's draw list costs on the screens with the most text: the game screen
// at rest and the menu. Every text is laid out (wrapped, shrunk, cut to its card) each frame.
#include <benchmark/benchmark.h>

#include "cli/Driver.h"
#include "engine/DrawList.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

namespace {

void BuildFrames(benchmark::State& state, const char* start, const char* then) {
  qf::Driver driver;
  driver.Handle(start);
  driver.Handle(then);
  if (!driver.app()) {
    state.SkipWithError("the game did not start");
    return;
  }
  qf::DrawList list;
  for (auto _ : state) {
    qf::BuildFrameDrawList(driver.app()->engine(), list);
    benchmark::DoNotOptimize(list.size());
  }
  state.counters["commands"] = static_cast<double>(list.size());
}

void BM_GameScreenFrame(benchmark::State& state) {
  BuildFrames(state, R"({"cmd":"start","prefs":{"bestScore":1250}})", R"({"cmd":"advance","seconds":1.5})");
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_MenuFrame(benchmark::State& state) {
  BuildFrames(state, R"({"cmd":"start","entry":"loader","prefs":{"bestScore":1250},"language":40})",
              R"({"cmd":"advance","seconds":2.5})");
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
