#include "engine/Clock.h"

namespace qf {

ManualClock::ManualClock(std::int64_t wallStartTicks, int framesPerSecond)
    : wallStart_(wallStartTicks), fps_(framesPerSecond > 0 ? framesPerSecond : 60) {}

void ManualClock::BeginFrame() {
  ++frames_;
  const Ticks next = base_ + frames_ * kTicksPerSecond / fps_;
  frameDuration_ = next - now_;
  now_ = next;
}

void ManualClock::BeginFixedFrame(Ticks duration) {
  // Frames of the clock's own length stay on its frame grid; any other length starts a new one.
  if (duration == kTicksPerSecond / fps_) return BeginFrame();
  now_ += duration;
  frameDuration_ = duration;
  base_ = now_;
  frames_ = 0;
}

void ManualClock::SetFramesPerSecond(int fps) {
  if (fps <= 0) return;
  // Without this new base, frames already counted would be re-timed at the new rate.
  base_ = now_;
  frames_ = 0;
  fps_ = fps;
}

}  // namespace qf
