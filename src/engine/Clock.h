#pragma once
// The only source of time for the engine and the game. Front ends own the loop and feed time
// in through a Clock; the core never reads a system clock itself.
#include <cstdint>

#include "engine/Time.h"

namespace qf {

class Clock {
 public:
  virtual ~Clock() = default;
  // Called once at the start of every frame; moves engine time on by one frame.
  virtual void BeginFrame() = 0;
  // Begins a frame of exactly `duration` instead: a front end that runs the game forward
  // without drawing (leaving while the board still moves) uses it, and real time measured
  // afterwards starts from the moment it returns.
  virtual void BeginFixedFrame(Ticks duration) = 0;
  // Engine time since the clock started.
  virtual Ticks Now() const = 0;
  // Length of the frame that BeginFrame just began.
  virtual Ticks FrameDuration() const = 0;
  // Local date and time, 100 ns ticks since 0001-01-01 00:00:00, no zone.
  virtual std::int64_t LocalNowTicks() const = 0;
};

// Simulated time for tests and the headless driver: frames of exactly 1/fps second, derived
// from the frame number so that a thousand frames are exactly a thousand / fps seconds.
// The wall clock starts at the given date and runs with engine time.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(std::int64_t wallStartTicks, int framesPerSecond = 60);

  void BeginFrame() override;
  void BeginFixedFrame(Ticks duration) override;
  Ticks Now() const override { return now_; }
  Ticks FrameDuration() const override { return frameDuration_; }
  std::int64_t LocalNowTicks() const override { return wallStart_ + (wallHeld_ ? 0 : now_); }

  // Moves the wall clock without moving engine time (a device clock change, a suspended phone).
  void ShiftWall(Ticks delta) { wallStart_ += delta; }
  // A held wall clock stands still while engine time runs, and moves only by ShiftWall: tools
  // that replay a round elsewhere choose the moment of every draw and countdown step themselves.
  void HoldWall() { wallHeld_ = true; }
  void SetFramesPerSecond(int fps);
  int framesPerSecond() const { return fps_; }

 private:
  std::int64_t wallStart_;
  bool wallHeld_ = false;
  int fps_;
  Ticks base_ = 0;            // engine time when the current rate took effect
  std::int64_t frames_ = 0;   // frames since base_
  Ticks now_ = 0;
  Ticks frameDuration_ = 0;
};

}  // namespace qf
