#pragma once
// Haptic feedback in one call per kind. Only the selection tick (the combo feedback) obeys the
// player's vibration switch; the other kinds are for screen elements that ask for them
// explicitly. The triggers are virtual so a screen can swap in its own pattern.
#include "data/Settings.h"
#include "platform/Platform.h"

namespace qf {

class VibrationManager {
 public:
  // Prepares the platform's feedback generators; destruction releases them.
  VibrationManager(Haptics& haptics, const Settings& settings);
  virtual ~VibrationManager();
  VibrationManager(const VibrationManager&) = delete;
  VibrationManager& operator=(const VibrationManager&) = delete;

  virtual void TriggerDefault();
  virtual void TriggerVibrate();
  virtual void TriggerSelection();  // nothing while Settings.turnOnVibration is off
  virtual void TriggerSuccess();
  virtual void TriggerWarning();
  virtual void TriggerFailure();
  virtual void TriggerLightImpact();
  virtual void TriggerMediumImpact();
  virtual void TriggerHeavyImpact();

 private:
  Haptics& haptics_;
  const Settings& settings_;
};

}  // namespace qf
