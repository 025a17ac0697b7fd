// Per-frame cost of the engine's scheduler and tweens.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

namespace {

struct Host : qf::ComponentT<Host> {
  int calls = 0;
  qf::Routine Loop() {
    for (;;) {
      co_await qf::Wait(0.05);
      ++calls;
    }
  }
};

// 100 components with a 0.02 s poller each and 100 routines waiting in loops: the scheduler's
// work in one frame, far more than the board ever has running at once.
void BM_SchedulerFrame(benchmark::State& state) {
  qf::ManualClock clock(0, 60);
  qf::Log log;
  qf::Engine engine(clock, log);
  qf::Scene& scene = engine.LoadScene("bench");
  for (int i = 0; i < 100; ++i) {
    Host& h = scene.CreateObject()->AddComponent<Host>();
    h.InvokeRepeating("poll", [&h] { ++h.calls; }, 0, 0.02);
    h.StartCoroutine(h.Loop());
  }
  for (auto _ : state) engine.RunFrame();
  state.SetLabel("100 pollers + 100 routines");
}
BENCHMARK(BM_SchedulerFrame);

// 1,000 live tweens stepped every frame; each is restarted when it completes so the count
// stays at 1,000.
void BM_ThousandTweensFrame(benchmark::State& state) {
  qf::ManualClock clock(0, 60);
  qf::Log log;
  qf::Engine engine(clock, log);
  qf::Scene& scene = engine.LoadScene("bench");
  std::vector<qf::GameObject*> objs;
  std::function<void(qf::GameObject*, int)> start = [&](qf::GameObject* o, int i) {
    engine.tweens().Play(qf::tween::MoveY(*o, static_cast<float>((i * 7) % 10), 0.3 + (i % 5) * 0.1))
        .OnComplete([&start, o, i] { start(o, i + 1); });
  };
  for (int i = 0; i < 1000; ++i) {
    objs.push_back(scene.CreateObject());
    start(objs.back(), i);
  }
  for (auto _ : state) engine.RunFrame();
  state.counters["tweens"] = static_cast<double>(engine.tweens().count());
}
BENCHMARK(BM_ThousandTweensFrame);

}  // namespace

BENCHMARK_MAIN();
