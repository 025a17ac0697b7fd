#pragma once
// The desktop's haptics: a desktop has no vibration motor, so the calls are accepted and
// dropped. Unlike the headless driver's recording sinks it keeps nothing, so a long session
// does not grow. (Analytics go to the event log file of the data folder.)
#include "platform/Platform.h"

namespace qf {

class DesktopHaptics final : public Haptics {
 public:
  void Trigger(HapticKind) override {}
  void Vibrate() override {}
  void DefaultVibrate() override {}
  void Prepare() override {}
  void Release() override {}
};

}  // namespace qf
