/*
 * Drives delayed calls, repeating calls and coroutines through frames of 1/60 s and checks which
 * of them run, in what order and when. Components do the scheduling and the callbacks run as
 * frames are processed, so a test schedules first, then steps time, then reads a trace or a
 * counter. Cancelling is done from inside a callback, destroying between frames.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace qf::test {

struct Host : ComponentT<Host> {};

using SchedulerTest = EngineFixture;

TEST_F(SchedulerTest, CallsDueTogetherRunInSchedulingOrderNotDueOrder) {
  auto& h = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<std::string> order;
  // Three calls that all fall due by the same processing, scheduled with different delays.
  h.Invoke("c", [&] { order.push_back("c:0.03"); }, 0.03);
  h.Invoke("a", [&] { order.push_back("a:0.01"); }, 0.01);
  h.Invoke("b", [&] { order.push_back("b:0.0"); }, 0.0);
  Frames(1);  // 1/60 s: only b and a are due
  // a comes before b although b was due earlier: within one processing the order of the Invoke
  // calls decides.
  EXPECT_EQ(order, (std::vector<std::string>{"a:0.01", "b:0.0"}));
  Frames(1);
  EXPECT_EQ(order.back(), "c:0.03");
}

TEST_F(SchedulerTest, RepeatingCallStartsAtNextProcessingThenEveryPeriod) {
  auto& h = scene.CreateObject("h")->AddComponent<Host>();
  int calls = 0;
  h.InvokeRepeating("poll", [&] { ++calls; }, 0, 0.02);
  EXPECT_EQ(calls, 0) << "never inside the scheduling call";
  Frames(1);
  EXPECT_EQ(calls, 1);
  // Each due time is the previous due time plus 0.02, not the frame's time plus 0.02. By frame 61
  // (1.0167 s) the calls due at 0, 0.02 and so on up to 1.0 have run, which makes 51. Counting
  // from the frame would round the period up to two frames and give 31.
  Seconds(1);  // 0.02 s period over 60 frames: one call per frame at most, 50 a second
  EXPECT_EQ(calls, 51);
}

TEST_F(SchedulerTest, RepeatingCallCancelledFromItsOwnCallbackStopsAndLetsOthersRun) {
  auto& h = scene.CreateObject("h")->AddComponent<Host>();
  auto& other = scene.CreateObject("o")->AddComponent<Host>();
  int first = 0, second = 0, foreign = 0;
  h.InvokeRepeating("first", [&] {
    ++first;
    if (first == 3) h.CancelInvoke();  // also cancels "second", which is due in this processing
  }, 0, 0.02);
  h.InvokeRepeating("second", [&] { ++second; }, 0, 0.02);
  other.InvokeRepeating("foreign", [&] { ++foreign; }, 0, 0.02);
  Seconds(1);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(second, 2) << "cancelled before its turn in the third processing";
  EXPECT_GT(foreign, 40);
  EXPECT_FALSE(h.IsInvoking());
  EXPECT_TRUE(other.IsInvoking("foreign"));
}

TEST_F(SchedulerTest, PollerStartedFirstRunsFirstWhenBothAreDue) {
  auto& h = scene.CreateObject("h")->AddComponent<Host>();
  std::vector<std::string> order;
  // Each callback cancels both calls on h, so only the one that runs first can leave a trace.
  h.InvokeRepeating("older", [&] { order.push_back("older"); h.CancelInvoke(); }, 0, 0.02);
  h.InvokeRepeating("newer", [&] { order.push_back("newer"); h.CancelInvoke(); }, 0, 0.02);
  Seconds(0.5);
  EXPECT_EQ(order, (std::vector<std::string>{"older"}));
}

struct Waiter : ComponentT<Waiter> {
  std::vector<std::string>* trace = nullptr;
  Routine Run() {
    trace->push_back("begin");
    co_await Wait(0.5);
    trace->push_back("after 0.5");
    co_await NextFrame();
    trace->push_back("next frame");
  }
};

TEST_F(SchedulerTest, RoutineRunsToItsFirstWaitAtOnceThenResumesOnTime) {
  std::vector<std::string> trace;
  auto& w = scene.CreateObject("w")->AddComponent<Waiter>();
  // Must be set before StartCoroutine, which runs the body up to its first co_await at once and so
  // writes to the trace straight away.
  w.trace = &trace;
  w.StartCoroutine(w.Run());
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  Frames(29);  // 0.483 s
  EXPECT_EQ(trace.size(), 1u);
  Frames(1);  // exactly 0.5 s
  EXPECT_EQ(trace.back(), "after 0.5");
  Frames(1);
  EXPECT_EQ(trace.back(), "next frame");
  EXPECT_EQ(engine.scheduler().RoutineCount(w.id()), 0);
}

TEST_F(SchedulerTest, RoutineWhoseObjectIsDestroyedWhileWaitingNeverResumes) {
  std::vector<std::string> trace;
  GameObject* o = scene.CreateObject("w");
  auto& w = o->AddComponent<Waiter>();
  w.trace = &trace;
  w.StartCoroutine(w.Run());
  // Copied now because w goes away with its object, while the counts are read afterwards.
  const auto id = w.id();
  engine.Destroy(o);
  Seconds(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(engine.scheduler().RoutineCount(id), 0);
  EXPECT_EQ(engine.scheduler().PendingCount(), 0u);
}

struct SelfStopper : ComponentT<SelfStopper> {
  int steps = 0;
  Routine Run() {
    ++steps;
    StopAllCoroutines();  // stopping itself while running must not tear its own frame down
    co_await NextFrame();
    ++steps;
  }
};

TEST_F(SchedulerTest, RoutineThatStopsItselfEndsAtItsNextWait) {
  auto& s = scene.CreateObject("s")->AddComponent<SelfStopper>();
  s.StartCoroutine(s.Run());
  Frames(3);
  // The step in progress runs on to the co_await but is not resumed after it, so the second
  // increment is never reached.
  EXPECT_EQ(s.steps, 1);
  EXPECT_EQ(engine.scheduler().RoutineCount(s.id()), 0);
}

TEST_F(SchedulerTest, TwoRunsFromTheSameStartAreIdentical) {
  // Each run builds its own clock, log and engine from the same values, so no state carries over
  // from the first run to the second.
  auto run = [] {
    ManualClock c(123456789, 60);
    Log l;
    Engine e(c, l);
    Scene& s = e.LoadScene("s");
    auto& h = s.CreateObject("h")->AddComponent<Host>();
    std::vector<std::pair<std::uint64_t, std::string>> trace;
    h.InvokeRepeating("r", [&] { trace.emplace_back(e.frameCount(), "r"); }, 0.1, 0.07);
    h.Invoke("d", [&] { trace.emplace_back(e.frameCount(), "d"); }, 0.35);
    for (int i = 0; i < 120; ++i) e.RunFrame();
    return trace;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace qf::test
