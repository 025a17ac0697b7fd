#pragma once
// Routines are C++ coroutines that wait and resume on the main loop:
//
//   Routine Player::createline(float latertime) {
//     co_await Wait(latertime);
//     ...
//   }
//   StartCoroutine(createline(0.5f));
//
// A routine starts suspended; StartCoroutine hands it to the scheduler, which runs it to its
// first wait at once and resumes it in the frame's processing step. It belongs to the component
// that started it and dies with that component or its object.
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/Coro.h"
#include "engine/Time.h"

namespace qf {

class Scheduler;

class Routine {
 public:
  struct promise_type {
    Scheduler* scheduler = nullptr;
    std::uint64_t ownerId = 0;

    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    // Game code does not throw; a throw inside a routine is a programming error.
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  // Gives up ownership; the scheduler destroys the frame when the routine ends or dies.
  Handle Release() { return std::exchange(handle_, {}); }
  bool valid() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// co_await Wait(seconds): resume at the first processing at least that long after now,
// and never in the frame the wait began.
struct Wait {
  explicit Wait(double seconds) : delay(SecondsToTicks(seconds)) {}
  Ticks delay;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// co_await NextFrame(): resume in the next frame's processing.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace qf
