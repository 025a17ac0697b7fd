#pragma once
// Delayed calls, repeating calls and routine resumptions, all owned by a component.
//
// A call becomes due when its time has come, but never in the frame in which it was scheduled:
// a repeating call's first call therefore comes at the next processing, and a call scheduled
// from inside the processing waits for the next one. Calls due in the same processing run in
// the order they were first scheduled, so of two pollers due together the older runs first.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace qf {

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Engine-facing: the frame's time and number, set before any callback of the frame runs.
  void BeginFrame(Ticks now, std::uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }
  // Runs every call that is due, in scheduling order.
  void Process();

  std::uint64_t Invoke(std::uint64_t ownerId, std::string name, std::function<void()> fn, double delaySeconds);
  std::uint64_t InvokeRepeating(std::uint64_t ownerId, std::string name, std::function<void()> fn,
                                double delaySeconds, double periodSeconds);
  void CancelInvoke(std::uint64_t ownerId);                           // every call of the owner
  void CancelInvoke(std::uint64_t ownerId, const std::string& name);  // calls of that name
  bool IsInvoking(std::uint64_t ownerId) const;
  bool IsInvoking(std::uint64_t ownerId, const std::string& name) const;

  void StartRoutine(std::uint64_t ownerId, Routine routine);
  void StopRoutines(std::uint64_t ownerId);
  int RoutineCount(std::uint64_t ownerId) const;

  // The owner died: every call and routine of it stops, without running again.
  void ForgetOwner(std::uint64_t ownerId);

  // Used by the awaitables of Routine.h.
  void ResumeLater(Routine::Handle h, Ticks delay);

  std::size_t PendingCount() const;
  Ticks now() const { return now_; }

 private:
  struct Entry {
    std::uint64_t seq;
    std::uint64_t ownerId;
    std::uint64_t frameScheduled;
    Ticks due;
    Ticks period;  // 0 for a one-shot call
    std::string name;
    std::function<void()> fn;
    Routine::Handle resume;  // set for a routine's resumption
    bool cancelled = false;
  };
  struct LiveRoutine {
    std::uint64_t ownerId;
    Routine::Handle handle;
  };

  void Resume(Routine::Handle h);
  void DestroyRoutine(Routine::Handle h);
  Entry& Add(std::uint64_t ownerId, std::string name, Ticks delay, Ticks period);

  std::vector<Entry> entries_;
  std::vector<LiveRoutine> routines_;
  std::uint64_t nextSeq_ = 1;
  Ticks now_ = 0;
  std::uint64_t frame_ = 0;
  bool processing_ = false;
  std::vector<std::uint64_t> due_;  // reused by Process, which never runs inside itself
  // A routine that stops itself (or its owner) while running is destroyed once it suspends.
  Routine::Handle running_{};
  bool destroyRunning_ = false;
};

}  // namespace qf
