/*
 * Engine time here is a running sum of frame steps, measured on the monotonic clock or given by
 * the caller; local date and time come separately from the system clock.
 */
#include "platform/RealClock.h"

#include <algorithm>
#include <ctime>

#include "engine/DateTime.h"

namespace qf {

namespace {
constexpr Ticks kLongestFrame = kTicksPerSecond / 10;
}

RealClock::RealClock() : last_(std::chrono::steady_clock::now()) {}

void RealClock::BeginFrame() {
  const auto t = std::chrono::steady_clock::now();
  const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(t - last_).count();
  // Moves on even when the step below is cut: a 3 s stall adds 0.1 s, and the rest is never caught
  // up.
  last_ = t;
  frameDuration_ = std::clamp<Ticks>(ns / 100, 0, kLongestFrame);
  now_ += frameDuration_;
}

void RealClock::BeginFixedFrame(Ticks duration) {
  // Without this, the next measured frame would also count the real time spent in fixed ones.
  last_ = std::chrono::steady_clock::now();
  frameDuration_ = duration;
  now_ += duration;
}

std::int64_t RealClock::LocalNowTicks() const { return SystemLocalNowTicks(); }

std::int64_t SystemLocalNowTicks() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t secs = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&secs, &local);
  const auto sub = std::chrono::duration_cast<std::chrono::nanoseconds>(
                       now - std::chrono::system_clock::from_time_t(secs)).count();
  // A leap second arrives as 60 and is held at 59.
  CivilTime c{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
              std::min(local.tm_sec, 59), static_cast<int>(std::clamp<long long>(sub / 100, 0, 9'999'999))};
  return IsValidCivilTime(c) ? CivilToTicks(c) : 0;
}

}  // namespace qf
