#pragma once
// Real time for the desktop. Engine time advances by the measured frame time, clamped so that a
// stall (a breakpoint, a dragged window) arrives as one long frame instead of a burst of catch-up.
#include <chrono>

#include "engine/Clock.h"

namespace qf {

class RealClock final : public Clock {
 public:
  RealClock();
  void BeginFrame() override;
  void BeginFixedFrame(Ticks duration) override;
  Ticks Now() const override { return now_; }
  Ticks FrameDuration() const override { return frameDuration_; }
  std::int64_t LocalNowTicks() const override;

  // The front end stops time while the window is minimised: the next frame then measures from
  // the resume, not from the last frame before the pause.
  void Resume() { last_ = std::chrono::steady_clock::now(); }

 private:
  std::chrono::steady_clock::time_point last_;
  Ticks now_ = 0;
  Ticks frameDuration_ = 0;
};

// Local date and time of this machine in 100 ns ticks since 0001-01-01.
std::int64_t SystemLocalNowTicks();

}  // namespace qf
