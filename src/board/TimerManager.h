#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Time.h"

namespace qf {

class GameScreen;
class Player;

// The Rush countdown. It runs on the wall clock from Count(), so time spent paused or in a
// popup counts against the player.
class TimerManager : public ComponentT<TimerManager> {
 public:
  GameScreen* classicUiController = nullptr;
  Player* player = nullptr;
  std::string displayText;  // the time left, as the HUD shows it
  int durationMin = 3;
  int durationSec = 0;
  std::int64_t _startTime = 0;  // wall-clock ticks; 0, the minimum date, means not started
  Ticks _timeLimit = 0;
  Ticks _timeLeft = 0;

  void Count();
  void UpdateDisplay();
  int GetTimeLeft() const { return static_cast<int>(_timeLeft / kTicksPerSecond); }  // truncates toward zero
  std::string GetTimeUsed() const;
  bool started() const { return _startTime != 0; }
  // The screen is being left (quit, restart): the countdown stops where it is, so the round
  // cannot end, and pay its score, behind the advert shown on the way out.
  void Stop() { stopped_ = true; }

 protected:
  void Start() override;
  void FixedUpdate() override;

 private:
  std::int64_t lastNow_ = 0;  // the wall clock at the last step, to notice it going back
  bool stopped_ = false;
};

}  // namespace qf
