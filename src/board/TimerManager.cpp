#include "board/TimerManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "board/GameScreen.h"
#include "board/Player.h"
#include "engine/Engine.h"

namespace qf {

void TimerManager::Start() {
  _timeLimit = (static_cast<Ticks>(durationMin) * 60 + durationSec) * kTicksPerSecond;
}

void TimerManager::Count() {
  _startTime = engine().LocalNowTicks();
  lastNow_ = _startTime;
}

void TimerManager::FixedUpdate() {
  if (_startTime != 0 && !stopped_ && player && !player->isGameOver) UpdateDisplay();
}

void TimerManager::UpdateDisplay() {
  const std::int64_t now = engine().LocalNowTicks();
  // A wall clock set back (by the player, or at the end of summer time) must not hand the
  // round the hour back: the start moves with it, so the countdown goes on from where it was.
  if (lastNow_ != 0 && now < lastNow_) _startTime -= lastNow_ - now;
  lastNow_ = now;
  _timeLeft = _timeLimit - (now - _startTime);
  if (_timeLeft < 0) {
    // Unlike the other ends of a round, the countdown can run out in the middle of anything.
    // Ended there, a turn being resolved would go on under the flying rows (refilling the board
    // of an ended round, or dying with the board busy for good), and the gauge's clearing would
    // reopen the round and pay its score into the coins a second time. So the round ends at
    // the first step after zero at which the board is at rest; until then the clock stands
    // just past zero, so that the time used never reads more than the round's length.
    _timeLeft = -1;
    if (player && !player->IsBusy()) player->EndGame();
    return;
  }
  if (_timeLeft <= 15 * kTicksPerSecond && classicUiController && !classicUiController->IsFrameRed())
    classicUiController->SetFrame(FrameState::Red);
  const std::int64_t secs = _timeLeft / kTicksPerSecond;
  displayText = fmt::format("{} : {}", secs / 60, secs % 60);
}

std::string TimerManager::GetTimeUsed() const {
  // Whatever the wall clock did, a round used no less than nothing and no more than its length.
  const std::int64_t used = std::clamp<std::int64_t>(_timeLimit - _timeLeft, 0, _timeLimit) / kTicksPerSecond;
  return fmt::format("{:02}:{:02}", used / 60, used % 60);
}

}  // namespace qf
