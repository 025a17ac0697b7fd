#pragma once
#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace qf::test {

// An engine on simulated time at 60 frames a second with an empty scene.
struct EngineFixture : ::testing::Test {
  ManualClock clock{0, 60};
  Log log;
  Engine engine{clock, log};
  Scene& scene = engine.LoadScene("test");

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
};

// Records every lifecycle call it sees, in order, into a shared trace.
struct Probe : ComponentT<Probe> {
  explicit Probe(std::vector<std::string>* trace = nullptr, std::string tag = "p") : trace(trace), tag(std::move(tag)) {}
  std::vector<std::string>* trace;
  std::string tag;
  int updates = 0, fixedUpdates = 0;
  void Note(const char* what) {
    if (trace) trace->push_back(tag + ":" + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { ++updates; }
  void FixedUpdate() override { ++fixedUpdates; }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

}  // namespace qf::test
