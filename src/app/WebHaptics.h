#pragma once
// Haptics in the page: the phone's vibration motor through navigator.vibrate, where the browser
// has it (Android's; Safari has none, and then every trigger does nothing).
#include "platform/Platform.h"

namespace qf {

class WebHaptics final : public Haptics {
 public:
  void Trigger(HapticKind kind) override;
  void Vibrate() override;
  void DefaultVibrate() override;
  void Prepare() override {}  // the browser needs no warming up
  void Release() override {}
};

}  // namespace qf
