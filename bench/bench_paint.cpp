// What painting a frame costs with SDL's software renderer: a full Classic board under the
// resurrection card and the level-up banner, at the reference size and at the window's default
// size. "Whole" paints every pixel (a screen change, a resize); "Changes" repaints, in the
// picture kept from the frame before, only where the next frame of the running game differs,
// as the window does.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/BenchScenes.h"
#include "app/FontLocator.h"
#include "app/Offscreen.h"
#include "app/SdlSystem.h"
#include "cli/Driver.h"
#include "engine/Log.h"
#include "scenes/FrameView.h"
#include "scenes/GameApp.h"

namespace {

struct Scene {
  std::shared_ptr<qf::SdlSystem> sdl;
  qf::Driver driver;
  qf::Log log;
  std::unique_ptr<qf::Offscreen> canvas;

  bool Open(int w, int h, bool popups) {
    auto started = qf::SdlSystem::Start(qf::SdlSystem::Display::Headless);
    if (!started.ok()) return false;
    sdl = started.value();
    driver.Handle(qf::FullBoardStart());
    if (!driver.app()) return false;
    if (popups) qf::ShowTwoPopups(driver.app()->engine());
    // The popups' entrance is over, the board settled into its idle life.
    driver.Handle(R"({"cmd":"advance","seconds":1})");
    canvas = qf::Offscreen::Create(w, h, qf::FindGameFonts(), log);
    return canvas != nullptr;
  }
  qf::Engine& engine() { return driver.app()->engine(); }
  float lw() { return static_cast<float>(engine().screenWidth()); }
  float lh() { return static_cast<float>(engine().screenHeight()); }
};

void BM_PaintWhole(benchmark::State& state) {
  Scene s;
  if (!s.Open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0)) {
    state.SkipWithError("the game or its picture could not be made");
    return;
  }
  qf::DrawList list;
  for (auto _ : state) {
    state.PauseTiming();
    s.engine().RunFrame();
    qf::BuildFrameDrawList(s.engine(), list);
    state.ResumeTiming();
    s.canvas->Paint(list, s.lw(), s.lh());
  }
  state.counters["commands"] = static_cast<double>(list.size());
}

void BM_PaintChanges(benchmark::State& state) {
  Scene s;
  if (!s.Open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0)) {
    state.SkipWithError("the game or its picture could not be made");
    return;
  }
  qf::DrawList list, previous;
  qf::BuildFrameDrawList(s.engine(), previous);
  s.canvas->Paint(previous, s.lw(), s.lh());
  double repainted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    s.engine().RunFrame();
    qf::BuildFrameDrawList(s.engine(), list);
    state.ResumeTiming();
    for (const qf::PixelBox& a : s.canvas->PaintChanges(previous, list, s.lw(), s.lh()))
      repainted += static_cast<double>(a.w) * a.h;
    previous.Swap(list);
  }
  state.counters["repainted_share"] = benchmark::Counter(
      repainted / (static_cast<double>(state.range(0)) * static_cast<double>(state.range(1))),
      benchmark::Counter::kAvgIterations);
}

// Width, height, popups up (1) or not (0).
#define QF_PAINT_SIZES ->Args({1080, 1920, 1})->Args({540, 960, 1})->Args({1080, 1920, 0})->Args({540, 960, 0})
BENCHMARK(BM_PaintWhole) QF_PAINT_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintChanges) QF_PAINT_SIZES->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
