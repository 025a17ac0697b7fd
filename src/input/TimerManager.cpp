/*
 * Runs a round's countdown from the clock rather than by summing frames: while the round is live,
 * a fixed step recomputes the time left from the start stamp, shows it, and ends the game once it
 * drops below zero. Nothing runs until Count has stamped a start.
 */
#include "input/TimerManager.h"

#include <fmt/format.h>

#include "board/Player.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "ui/ClassicUiController.h"

namespace qf {

void TimerManager::Start() {
  _timeLimit = (static_cast<Ticks>(durationMin) * 60 + durationSec) * kTicksPerSecond;
}

void TimerManager::Count() { _startTime = engine().LocalNowTicks(); }

void TimerManager::FixedUpdate() {
  if (_startTime != 0 && player && !player->isGameOver) UpdateDisplay();
}

void TimerManager::UpdateDisplay() {
  _timeLeft = _timeLimit - (engine().LocalNowTicks() - _startTime);
  if (_timeLeft < 0) {
    if (player) player->EndGame();
    return;
  }
  if (_timeLeft <= 15 * kTicksPerSecond && classicUiController && !classicUiController->IsFrameRed() &&
      classicUiController->mapFrame)
    classicUiController->mapFrame->SetTrigger("turn red");
  const std::int64_t secs = _timeLeft / kTicksPerSecond;
  displayText = fmt::format("{} : {}", secs / 60, secs % 60);
}

// Relies on the _timeLeft of the last UpdateDisplay; 185 s used gives "03:05".
std::string TimerManager::GetTimeUsed() const {
  const std::int64_t used = (_timeLimit - _timeLeft) / kTicksPerSecond;
  return fmt::format("{:02}:{:02}", used / 60, used % 60);
}

}  // namespace qf
